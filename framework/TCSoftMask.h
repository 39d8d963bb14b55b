#pragma once
// A polygon shape given by its vertices, drawn as a fan. The engine has no mesh filter, so the
// component draws the mesh it builds itself, as a maskable UI graphic (it can shape a Mask).
#include <vector>

#include "engine/render/MeshData.h"
#include "engine/ui/Graphic.h"

class TCSoftMask : public engine::MaskableGraphic {
  public:
    std::vector<engine::Vector3> Vertexes;  // in the rect's local space

    void Start() override;
    void Refresh();
    const engine::MeshData& builtMesh() const { return mesh_; }

  protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;

  private:
    engine::MeshData mesh_;
};
