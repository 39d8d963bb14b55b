/*
 * Filters window events down to real changes of pause and focus, comparing each with the last
 * state passed to the engine.
 */
#include "engine/render/WindowState.h"

#include <SDL2/SDL.h>

#include "engine/core/Engine.h"

namespace engine {

void WindowState::Feed(std::uint8_t windowEvent) {
    switch (windowEvent) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            if (paused_) return;
            // Stored before the engine is told, so code run by that call already reads the new
            // state.
            paused_ = true;
            engine_.SetApplicationPaused(true);
            return;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (!paused_) return;
            paused_ = false;
            engine_.SetApplicationPaused(false);
            return;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST: {
            bool focused = windowEvent == SDL_WINDOWEVENT_FOCUS_GAINED;
            // An empty optional equals neither true nor false, so the first report gets past this
            // test.
            if (focused == focused_) return;
            focused_ = focused;
            engine_.SetApplicationFocus(focused);
            return;
        }
        default:
            return;
    }
}

}  // namespace engine
