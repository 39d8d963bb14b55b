#pragma once
// A scripted input source: calls queue events that Input reads at the next frame. The mouse
// is touch 0, so Press/Move/Release with id 0 drive the left mouse button; other ids are
// extra fingers.
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

class InjectedInput final : public InputSource {
  public:
    void Drain(std::vector<InputEvent>& out) override;

    void Press(Vector2 position, int id = 0);
    void Move(Vector2 position, int id = 0);
    void Release(Vector2 position, int id = 0);
    void Release(int id = 0);
    // Moves the mouse without a button (hover).
    void Hover(Vector2 position);
    void MouseButton(int button, bool down, Vector2 position);
    void Wheel(float y, float x = 0);
    // A touchpad pinch changing the fingers' spread by `delta` (a fraction of the pad).
    void Pinch(float delta);
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    void Push(InputEvent event) { queue_.push_back(event); }

    // Last position queued for a finger (the mouse for id 0).
    Vector2 LastPosition(int id = 0) const;

  private:
    struct Last {
        int id;
        Vector2 position;
    };
    void Remember(int id, Vector2 position);
    std::vector<InputEvent> queue_;
    std::vector<Last> last_;
};

}  // namespace engine
