/*
 * Opens an SDL window with a GL context and counts contexts so that owners of GL objects can tell
 * whether theirs still exist. The two counters are shared by all instances: one changes on each
 * successful Open and on each Close of a live context, the other holds the number open now. Open
 * begins with Close, so an instance has at most one window, and a failed Open leaves none.
 */
#include "engine/render/RenderContext.h"

#include <SDL2/SDL.h>

#include <cstdlib>

#include "engine/render/GL.h"

namespace engine {

namespace {
long gGeneration = 0;
int gOpen = 0;
}  // namespace

long RenderContext::Generation() {
    return gGeneration;
}
bool RenderContext::AnyCurrent() {
    // The count is tested first, so SDL is not asked when no context is open.
    return gOpen > 0 && SDL_GL_GetCurrentContext() != nullptr;
}

RenderContext::~RenderContext() {
    Close();
}

bool RenderContext::Open(const RenderContextOptions& options) {
    Close();
    offscreen_ = options.offscreen;
    // The hint only matters before video starts; an already running driver is reused.
    if (offscreen_ && !SDL_WasInit(SDL_INIT_VIDEO))
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error_ = std::string("video start failed: ") + SDL_GetError();
            return false;
        }
        ownsVideo_ = true;
    }
    // One extra hold on the GL library keeps the driver loaded between contexts.
    static bool held = SDL_GL_LoadLibrary(nullptr) == 0;
    (void)held;
    // Attributes are read when the window and context are created, so they are set before either.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | (offscreen_ ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    if (options.resizable && !offscreen_) flags |= SDL_WINDOW_RESIZABLE;
    if (!offscreen_) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!window_) {
        // The message is taken before Close, whose SDL calls could replace it.
        error_ = std::string("no window: ") + SDL_GetError();
        Close();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error_ = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        Close();
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    ++gGeneration;
    ++gOpen;
    // The requested size stands for offscreen runs; for a visible window RefreshSize puts the
    // drawable pixels in its place, such as 2160 x 3840 for 1080 x 1920 on a 2x display.
    width_ = options.width;
    height_ = options.height;
    RefreshSize();
    return true;
}

// Can be called repeatedly: the counters move only when a context existed. The context goes before
// the window it draws to.
void RenderContext::Close() {
    if (context_) {
        SDL_GL_DeleteContext(context_);
        context_ = nullptr;
        --gOpen;
        ++gGeneration;
    }
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    // Video stays up once started: quitting it unloads the GL driver, and starting it again
    // for the next context costs a driver load each time.
    ownsVideo_ = false;
}

void RenderContext::SetSize(int width, int height) {
    if (!window_ || width <= 0 || height <= 0) return;
    SDL_SetWindowSize(window_, width, height);
    width_ = width;
    height_ = height;
    if (!offscreen_) RefreshSize();
}

void RenderContext::RefreshSize() {
    if (!window_ || offscreen_) return;
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    // An empty drawable keeps the last size, so width() and height() do not drop to zero.
    if (w > 0 && h > 0) {
        width_ = w;
        height_ = h;
    }
}

void RenderContext::Present() {
    if (window_ && context_) SDL_GL_SwapWindow(window_);
}

}  // namespace engine
