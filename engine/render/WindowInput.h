#pragma once
// The window's pointer, wheel and key events as an input feed (y flipped to grow upward).
#include <vector>

#include "engine/input/InputEvent.h"

union SDL_Event;

namespace engine {

class WindowInput final : public InputSource {
  public:
    void Drain(std::vector<InputEvent>& out) override;
    // Queues what an SDL event means for input; `height` is the drawable height.
    void Feed(const SDL_Event& event, int height);

  private:
    std::vector<InputEvent> queue_;
};

}  // namespace engine
