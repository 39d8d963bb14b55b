#pragma once
// Draws a mesh at its object's transform: one shared material per sub-mesh slot, optional
// per-slot property overrides, and whether it casts and receives shadows.
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/scene3d/MaterialPropertyBlock.h"
#include "engine/scene3d/Mesh3D.h"

namespace engine {

class MeshRenderer : public Behaviour {
  public:
    Mesh3DPtr mesh;
    std::vector<MaterialPtr> sharedMaterials;
    bool castShadows = true;
    bool receiveShadows = true;

    MaterialPtr sharedMaterial() const {
        return sharedMaterials.empty() ? nullptr : sharedMaterials[0];
    }
    void SetSharedMaterial(MaterialPtr m);
    // The renderer's own material in slot 0: a copy of the shared one made on first ask.
    MaterialPtr material();
    void SetMaterial(MaterialPtr own) { SetSharedMaterial(std::move(own)), own_ = true; }

    void SetPropertyBlock(const MaterialPropertyBlock& block, int slot = 0) {
        blocks_[slot] = block;
    }
    // Copies the slot's overrides into `block` (empty when it has none).
    void GetPropertyBlock(MaterialPropertyBlock& block, int slot = 0) const;
    const MaterialPropertyBlock* PropertyBlock(int slot) const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    std::map<int, MaterialPropertyBlock> blocks_;
    bool own_ = false;
};

}  // namespace engine
