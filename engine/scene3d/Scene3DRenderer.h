#pragma once
// Draws the 3D scene under the UI: for every enabled camera, the shadow maps of its shadowed
// spot lights, then the mesh renderers with the lit program (up to 16 point and 2 spot lights
// per draw, the nearest first), then the particles as billboards. A FrameDrawer of the
// renderer, added below every other drawer.
#include <memory>
#include <vector>

#include "engine/core/Matrix4.h"
#include "engine/render/FrameDrawer.h"

namespace engine {

class Camera3D;
class Engine;
class Light;

class Scene3DRenderer final : public FrameDrawer {
  public:
    explicit Scene3DRenderer(Engine& engine);
    ~Scene3DRenderer() override;
    void Draw(RenderDevice& device, const DrawRequest& request) override;
    void ReleaseGpu() override;
    // GL draw calls of the last frame's 3D scene (meshes, shadow maps, particles).
    long drawCalls() const { return lastDrawCalls_; }
    void EndFrame() override;

  private:
    struct Programs;
    struct ShadowMap;
    void DrawCamera(RenderDevice& device, Camera3D& camera, int width, int height);
    void RenderShadow(ShadowMap& map, Light& light, Matrix4& lightViewProj);
    void DrawParticles(Camera3D& camera, const Matrix4& viewProj);
    bool Ready();

    Engine& engine_;
    std::unique_ptr<Programs> gl_;
    long drawCalls_ = 0, lastDrawCalls_ = 0;
};

}  // namespace engine
