#pragma once
// Something that draws into the renderer's frames (the UI's canvases; later the 3D scene).
// The renderer knows nothing of what it draws: it binds a target and asks every drawer.
namespace engine {

class Camera;
class RenderDevice;

struct DrawRequest {
    // Null: whatever draws to the screen (overlays, and cameras without a target of their
    // own). Else only what this camera sees.
    Camera* camera = nullptr;
    int width = 0, height = 0;  // of the bound target, pixels
};

class FrameDrawer {
  public:
    virtual ~FrameDrawer() = default;
    virtual void Draw(RenderDevice& device, const DrawRequest& request) = 0;
    // After every frame, to drop GPU data of what was not drawn.
    virtual void EndFrame() {}
    // Before the GL context closes.
    virtual void ReleaseGpu() {}
};

}  // namespace engine
