/*
 * Turns a stream of input events into state that holds still for a frame. Poll runs as a frame
 * hook: it clears the last frame's edges, drains the source into pending_ and applies events in
 * order until one has to wait. Waiting keeps a press and a release of the same button, key or
 * finger in separate frames, so a quick tap is seen as both. With mouseAsTouch set, button 0 also
 * drives finger 0. The touch list is rebuilt from the fingers at the end.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace engine {

Input::Input(Engine& engine) : engine_(engine) {
    hook_ = engine_.AddFrameHook(FrameStage::Input, [this] { Poll(); });
}

Input::~Input() {
    // The hook captures this, so it has to be removed before the object goes.
    engine_.RemoveFrameHook(hook_);
}

Input& Input::Get() {
    return Engine::Get().Service<Input>();
}

InjectedInput& Input::UseInjected() {
    // An injected source already in place is reused with its queued events; another kind of source
    // is replaced.
    auto* injected = dynamic_cast<InjectedInput*>(source_.get());
    if (!injected) {
        auto made = std::make_shared<InjectedInput>();
        injected = made.get();
        source_ = made;
    }
    return *injected;
}

const Touch& Input::GetTouch(int index) const {
    // Static, so the reference returned for a bad index stays valid.
    static const Touch none;
    if (index < 0 || index >= touchCount()) {
        Log::Error("Index out of bounds: touch " + std::to_string(index));
        return none;
    }
    return touches_[index];
}

bool Input::GetMouseButton(int b) const {
    return b >= 0 && b < 3 && buttons_[b];
}
bool Input::GetMouseButtonDown(int b) const {
    return b >= 0 && b < 3 && buttonsDown_[b];
}
bool Input::GetMouseButtonUp(int b) const {
    return b >= 0 && b < 3 && buttonsUp_[b];
}

float Input::GetAxis(std::string_view name) const {
    // A scroll of 3 reads as 0.3; the mouse axes scale the same way.
    if (name == "Mouse ScrollWheel") return scrollDelta_.y * 0.1f;
    if (name == "Mouse X") return mouseDelta_.x * 0.1f;
    if (name == "Mouse Y") return mouseDelta_.y * 0.1f;
    Log::Error("Input axis " + std::string(name) + " is not set up");
    return 0;
}

Input::Finger* Input::FindFinger(int id) {
    for (auto& f : fingers_)
        if (f.id == id) return &f;
    return nullptr;
}

void Input::FingerDown(int id, Vector2 p) {
    if (FindFinger(id)) return;
    fingers_.push_back({id, p, p, true, false, false});
}

void Input::FingerMove(int id, Vector2 p) {
    // A lifted finger stays listed until the next Poll, but further moves no longer affect it.
    if (Finger* f = FindFinger(id); f && !f->ended) {
        if (!(f->position == p)) f->moved = true;
        f->position = p;
    }
}

void Input::FingerUp(int id, Vector2 p) {
    if (Finger* f = FindFinger(id)) {
        if (!(f->position == p)) f->moved = true;
        f->position = p;
        f->ended = true;
    }
}

// Returns true when the event is used up, even if it changed nothing, and false to hold it and
// everything behind it for the next frame.
bool Input::Apply(const InputEvent& e) {
    using K = InputEvent::Kind;
    switch (e.kind) {
        case K::MouseMove:
            mousePosition_ = e.position;
            if (mouseAsTouch && buttons_[0]) FingerMove(0, e.position);
            return true;
        case K::MouseDown:
        case K::MouseUp: {
            if (e.id < 0 || e.id >= 3) return true;
            bool down = e.kind == K::MouseDown;
            if (buttons_[e.id] == down) return true;
            // One change per button and frame: a down, up and down queued together take three
            // frames to play out.
            if (buttonsDown_[e.id] || buttonsUp_[e.id]) return false;
            // A press on a finger lifted this frame waits for the next one, state untouched.
            bool asTouch = mouseAsTouch && e.id == 0;
            if (asTouch && down)
                if (Finger* f = FindFinger(0); f && f->ended) return false;
            mousePosition_ = e.position;
            buttons_[e.id] = down;
            (down ? buttonsDown_ : buttonsUp_)[e.id] = true;
            if (asTouch) {
                if (down) {
                    FingerDown(0, e.position);
                } else {
                    FingerUp(0, e.position);
                }
            }
            return true;
        }
        case K::TouchDown: {
            Finger* f = FindFinger(e.id);
            if (f && f->ended) return false;  // lifted this frame: lands next frame
            if (!f) FingerDown(e.id, e.position);
            return true;
        }
        case K::TouchMove:
            FingerMove(e.id, e.position);
            return true;
        case K::TouchUp: {
            Finger* f = FindFinger(e.id);
            if (!f) return true;
            if (f->began) return false;  // pressed this frame: lifts next frame
            FingerUp(e.id, e.position);
            return true;
        }
        case K::Wheel:
            scrollDelta_ += e.wheel;
            return true;
        case K::Pinch:
            pinchDelta_ += e.wheel.x;
            return true;
        case K::KeyDown:
            // A repeated KeyDown for a held key is used up without a second keysDown_ edge.
            if (keysHeld_.count(e.key)) return true;
            if (keysUp_.count(e.key)) return false;
            keysHeld_.insert(e.key);
            keysDown_.insert(e.key);
            return true;
        case K::KeyUp:
            if (!keysHeld_.count(e.key)) return true;
            if (keysDown_.count(e.key)) return false;
            keysHeld_.erase(e.key);
            keysUp_.insert(e.key);
            return true;
    }
    return true;
}

void Input::Poll() {
    // Lifted fingers were kept for one frame so that their Ended touch could be read. Dropping
    // them before new events are applied lets the same id land again now.
    std::erase_if(fingers_, [](const Finger& f) { return f.ended; });
    for (auto& f : fingers_) {
        f.previous = f.position;
        f.began = false;
        f.moved = false;
    }
    for (int b = 0; b < 3; ++b) buttonsDown_[b] = buttonsUp_[b] = false;
    keysDown_.clear();
    keysUp_.clear();
    scrollDelta_ = {};
    pinchDelta_ = 0;
    mouseFramePrevious_ = mousePosition_;

    // Drained events go behind those held over, which keeps the original order.
    if (source_) source_->Drain(pending_);
    // For a KeyDown and KeyUp of one key in the same batch, used stops at 1 and the KeyUp stays at
    // the front for the next Poll.
    size_t used = 0;
    while (used < pending_.size() && Apply(pending_[used])) ++used;
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<long>(used));

    mouseDelta_ = mousePosition_ - mouseFramePrevious_;
    BuildTouches();
}

void Input::BuildTouches() {
    touches_.clear();
    for (auto& f : fingers_) {
        Touch t;
        t.fingerId = f.id;
        t.position = t.rawPosition = f.position;
        // Covers the whole frame: a finger going from {10, 0} through {14, 0} to {20, 0} gets {10,
        // 0}.
        t.deltaPosition = f.began ? Vector2{} : f.position - f.previous;
        // Began comes first, so a finger that lands and moves in one frame reports Began at its
        // latest position with no delta.
        t.phase = f.began   ? TouchPhase::Began
                  : f.ended ? TouchPhase::Ended
                  : f.moved ? TouchPhase::Moved
                            : TouchPhase::Stationary;
        touches_.push_back(t);
    }
}

}  // namespace engine
