/*
 * Translates SDL events into engine input events and holds them until they are drained. Feed fills
 * one event for each SDL event it accepts and queues it at the end; an early return drops the
 * event. Drain hands the queue over in arrival order, behind whatever the caller's vector already
 * holds.
 */
#include "engine/render/WindowInput.h"

#include <SDL2/SDL.h>

#include <cstdint>

namespace engine {

void WindowInput::Drain(std::vector<InputEvent>& out) {
    out.insert(out.end(), queue_.begin(), queue_.end());
    queue_.clear();
}

namespace {
// Returns 0 for a key without a mapping, which Feed takes as a reason to drop the event.
KeyCode ToKey(SDL_Keycode k) {
    switch (k) {
        case SDLK_UP:
            return Keys::Up;
        case SDLK_DOWN:
            return Keys::Down;
        case SDLK_LEFT:
            return Keys::Left;
        case SDLK_RIGHT:
            return Keys::Right;
        case SDLK_LSHIFT:
            return Keys::LeftShift;
        case SDLK_LCTRL:
            return Keys::LeftControl;
        default:
            // SDL gives character keys their character code, so SDLK_a passes through as 97. Its
            // codes for other keys without a character lie far above 128 and become 0.
            return k < 128 ? static_cast<KeyCode>(k) : 0;
    }
}
// SDL counts left, middle and right as 1, 2 and 3; here they are 0, 2 and 1.
int Button(Uint8 b) {
    return b == SDL_BUTTON_RIGHT ? 1 : b == SDL_BUTTON_MIDDLE ? 2 : 0;
}
}  // namespace

void WindowInput::Feed(const SDL_Event& e, int width, int height) {
    InputEvent ev;
    auto at = [&](int x, int y) {
        // In a window 600 high, row 0 becomes 599 and row 599 becomes 0.
        return Vector2{static_cast<float>(x), static_cast<float>(height - 1 - y)};
    };
    // SDL knows its touch devices only while its video is up.
    auto direct = [](SDL_TouchID touch) {
        return SDL_WasInit(SDL_INIT_VIDEO) != 0 &&
               SDL_GetTouchDeviceType(touch) == SDL_TOUCH_DEVICE_DIRECT;
    };
    switch (e.type) {
        // Finger positions are fractions of the window and need a width to scale by. The overload
        // without a width passes 0, so it drops them.
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // A touchpad's fingers move the pointer; only a screen's fingers are touches.
            if (!direct(e.tfinger.touchId) || width <= 0) return;
            ev.kind = e.type == SDL_FINGERDOWN ? InputEvent::Kind::TouchDown
                      : e.type == SDL_FINGERUP ? InputEvent::Kind::TouchUp
                                               : InputEvent::Kind::TouchMove;
            // On 800 x 600, a finger at (0.25, 0.25) lands at (200, 450).
            ev.position = {e.tfinger.x * static_cast<float>(width),
                           (1 - e.tfinger.y) * static_cast<float>(height)};
            // The cast to unsigned comes before the remainder because SDL's finger ids are signed,
            // and a negative remainder could reach 0, the mouse's id.
            ev.id = 1 + static_cast<int>(static_cast<std::uint64_t>(e.tfinger.fingerId) % 1000000);
            break;
        case SDL_MULTIGESTURE:
            // A zero distance change means the fingers moved or turned without pinching.
            if (direct(e.mgesture.touchId) || e.mgesture.numFingers != 2 || e.mgesture.dDist == 0)
                return;
            ev.kind = InputEvent::Kind::Pinch;
            ev.wheel = {e.mgesture.dDist, 0};
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            ev.kind = InputEvent::Kind::MouseMove;
            ev.position = at(e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) return;
            ev.kind = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::MouseDown
                                                    : InputEvent::Kind::MouseUp;
            ev.position = at(e.button.x, e.button.y);
            ev.id = Button(e.button.button);
            break;
        case SDL_MOUSEWHEEL:
            ev.kind = InputEvent::Kind::Wheel;
            ev.wheel = {static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)};
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Key repeats are dropped, so a held key gives one down and one up.
            if (e.key.repeat) return;
            ev.kind = e.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
            ev.key = ToKey(e.key.keysym.sym);
            if (!ev.key) return;
            break;
        default:
            return;
    }
    queue_.push_back(ev);
}

}  // namespace engine
