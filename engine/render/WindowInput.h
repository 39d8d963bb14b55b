#pragma once
// The window's pointer, wheel and key events as an input feed (y flipped to grow upward).
#include <vector>

#include "engine/input/InputEvent.h"

union SDL_Event;

namespace engine {

class WindowInput final : public InputSource {
  public:
    void Drain(std::vector<InputEvent>& out) override;
    // Queues what an SDL event means for input; `width` and `height` are the drawable size.
    // Fingers on a touch screen are touches 1 and up (the mouse is touch 0, and the mouse
    // events SDL makes up from a finger are dropped); a two-finger touchpad pinch is a pinch.
    void Feed(const SDL_Event& event, int width, int height);
    void Feed(const SDL_Event& event, int height) { Feed(event, 0, height); }

  private:
    std::vector<InputEvent> queue_;
};

}  // namespace engine
