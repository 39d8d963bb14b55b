#pragma once
// The window and its OpenGL 3.3 core context (with 8 stencil bits for masks). Offscreen runs
// use SDL's offscreen video driver, which gives a hidden window on an EGL context.
#include <string>

struct SDL_Window;

namespace engine {

struct RenderContextOptions {
    bool offscreen = true;
    int width = 1080;
    int height = 1920;
    std::string title = "Tessera";
    bool resizable = true;
    bool vsync = false;
};

class RenderContext {
  public:
    RenderContext() = default;
    ~RenderContext();
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    // False, with the reason in `error()`, when no context could be made.
    bool Open(const RenderContextOptions& options);
    void Close();
    bool isOpen() const { return context_ != nullptr; }
    const std::string& error() const { return error_; }
    bool offscreen() const { return offscreen_; }

    // The drawable size in pixels.
    int width() const { return width_; }
    int height() const { return height_; }
    // Resizes the window (or the offscreen drawable); the window manager may also do it.
    void SetSize(int width, int height);
    // Picks up a size the window manager set.
    void RefreshSize();
    void Present();
    SDL_Window* window() const { return window_; }

    // Bumps each time a context is made; GPU objects made in an older one are gone.
    static long Generation();
    // Whether some context is current on this thread.
    static bool AnyCurrent();

  private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool offscreen_ = true;
    bool ownsVideo_ = false;
    int width_ = 0, height_ = 0;
    std::string error_;
};

}  // namespace engine
