/*
 * Queues scripted events in call order and hands them over in one batch when Drain is called.
 * Press, Move and Release also note the position of their id, so that a finger can later be lifted
 * by id alone.
 */
#include "engine/input/InjectedInput.h"

namespace engine {

void InjectedInput::Drain(std::vector<InputEvent>& out) {
    // Appends, because the receiving list may still hold events put off from an earlier frame.
    out.insert(out.end(), queue_.begin(), queue_.end());
    queue_.clear();
}

void InjectedInput::Remember(int id, Vector2 position) {
    for (auto& l : last_)
        if (l.id == id) {
            l.position = position;
            return;
        }
    // Entries stay after a release, one per id.
    last_.push_back({id, position});
}

Vector2 InjectedInput::LastPosition(int id) const {
    for (auto& l : last_)
        if (l.id == id) return l.position;
    return {};
}

void InjectedInput::Press(Vector2 position, int id) {
    Remember(id, position);
    if (id == 0) {
        MouseButton(0, true, position);
        return;
    }
    InputEvent e;
    e.kind = InputEvent::Kind::TouchDown;
    e.id = id;
    e.position = position;
    queue_.push_back(e);
}

void InjectedInput::Move(Vector2 position, int id) {
    Remember(id, position);
    InputEvent e;
    e.kind = id == 0 ? InputEvent::Kind::MouseMove : InputEvent::Kind::TouchMove;
    e.id = id;
    e.position = position;
    queue_.push_back(e);
}

void InjectedInput::Release(Vector2 position, int id) {
    Remember(id, position);
    if (id == 0) {
        MouseButton(0, false, position);
        return;
    }
    InputEvent e;
    e.kind = InputEvent::Kind::TouchUp;
    e.id = id;
    e.position = position;
    queue_.push_back(e);
}

void InjectedInput::Release(int id) {
    // Lifts where the id was last noted: Press at {10, 20} and Move to {30, 20} give a release at
    // {30, 20}.
    Release(LastPosition(id), id);
}

void InjectedInput::Hover(Vector2 position) {
    Move(position, 0);
}

// Leaves last_ alone, so a direct call here does not change what LastPosition reports.
void InjectedInput::MouseButton(int button, bool down, Vector2 position) {
    InputEvent e;
    e.kind = down ? InputEvent::Kind::MouseDown : InputEvent::Kind::MouseUp;
    e.id = button;
    e.position = position;
    queue_.push_back(e);
}

void InjectedInput::Pinch(float delta) {
    InputEvent e;
    e.kind = InputEvent::Kind::Pinch;
    // The pinch amount travels in wheel.x, which is where Input::Apply reads it.
    e.wheel = {delta, 0};
    queue_.push_back(e);
}

void InjectedInput::Wheel(float y, float x) {
    InputEvent e;
    e.kind = InputEvent::Kind::Wheel;
    e.wheel = {x, y};
    queue_.push_back(e);
}

void InjectedInput::KeyDown(KeyCode key) {
    InputEvent e;
    e.kind = InputEvent::Kind::KeyDown;
    e.key = key;
    queue_.push_back(e);
}

void InjectedInput::KeyUp(KeyCode key) {
    InputEvent e;
    e.kind = InputEvent::Kind::KeyUp;
    e.key = key;
    queue_.push_back(e);
}

}  // namespace engine
