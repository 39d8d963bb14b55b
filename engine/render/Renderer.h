#pragma once
// The engine's renderer (a per-engine service). Once started it opens the GL context (a window,
// or SDL's offscreen driver), and at FrameStage::Render asks its drawers to draw: first what
// each camera with a CameraTarget sees, into that target, then the screen's frame, which a
// window then shows. The frame is drawn into a framebuffer of the screen's size, so offscreen
// runs and windows read back the same way. Window events are pumped at FrameStage::Input; the
// window's minimise, restore and focus reach the components as pause and focus (WindowState).
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/FrameDrawer.h"
#include "engine/render/FrameFences.h"
#include "engine/render/MeshData.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/WindowState.h"

namespace engine {

class Camera;
class Engine;
class Sprite;
class WindowInput;

struct RendererOptions {
    bool headless = true;
    int width = 1080;
    int height = 1920;
    std::string title = "Tessera";
};

class Renderer {
  public:
    explicit Renderer(Engine& engine);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    // The running engine's renderer when it has been started, else null.
    static Renderer* Active();

    // Opens the context and sets the screen size; false with a log line when it cannot.
    bool Start(const RendererOptions& options);
    void Stop();
    bool started() const { return context_.isOpen(); }
    const RenderContext& context() const { return context_; }
    RenderDevice& device() { return device_; }
    // Drawers are asked in the order they were added (`under`: before all others, as a 3D
    // scene drawn below the UI); each removes itself before it goes.
    void AddDrawer(FrameDrawer* drawer, bool under = false);
    void RemoveDrawer(FrameDrawer* drawer);

    Color clearColor{0, 0, 0, 1};
    // Draws a frame now (what the frame hook does).
    void RenderFrame();
    long framesRendered() const { return frames_; }
    // The last frame drawn, bottom row first; null before the first frame.
    std::shared_ptr<Texture2D> CaptureFrame();
    // Writes the last frame as PNG (atomically); false with a log line on failure.
    bool SaveScreenshot(const std::filesystem::path& file);
    // Resizes the window (or the offscreen frame) and the screen the UI lays out for.
    void SetSize(int width, int height);
    // Pointer and key events of the window, for Input::SetSource.
    std::shared_ptr<WindowInput> windowInput() const { return input_; }

    // Draws what `camera` sees into its CameraTarget's target now, at the target's size (a
    // snapshot can be taken in the same frame as the screen shows it); false (logged) when the
    // camera has no target or there is no context.
    bool RenderCamera(Camera& camera);

    // Draws a sprite's geometry into `target`, the sprite's bounds filling it; for snapshots.
    bool DrawSprite(RenderTexture& target, const Sprite& sprite, const Material* material = nullptr,
                    bool clear = true, Color background = {0, 0, 0, 0});
    // Draws a mesh in world units into `target`, `view` (world rect) filling it.
    bool DrawMesh(RenderTexture& target, const MeshData& mesh, Texture* texture, Rect view,
                  const Material* material = nullptr, bool clear = true,
                  Color background = {0, 0, 0, 0});

  private:
    void PumpEvents();
    void Bind(RenderTexture& target, bool clear, Color background);
    void DrawInto(RenderTexture& target, Camera* camera);

    Engine& engine_;
    RenderContext context_;
    RenderDevice device_;
    FrameFences fences_;  // a frame ends by waiting for the one before to be drawn
    std::vector<FrameDrawer*> drawers_;
    RenderTexture frame_{1, 1, "Frame"};
    std::shared_ptr<WindowInput> input_;
    WindowState window_;  // pause and focus from the window's events
    int renderHook_ = 0, inputHook_ = 0;
    long frames_ = 0;
    std::uint64_t oneOffStamp_ = 0;
};

}  // namespace engine
