#pragma once
// Per-frame input state: touches, mouse, wheel and keys, read from an InputSource at the
// start of every frame (FrameStage::Input). The left mouse button is also finger 0, so code
// that reads touches works with a mouse.
//
// Each button or finger changes state at most once per frame: a press and a release queued
// for the same frame are seen on two frames, so a tap always has a frame with it held.
#include <memory>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/input/InjectedInput.h"
#include "engine/input/InputEvent.h"

namespace engine {

class Engine;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 rawPosition;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

class Input {
  public:
    explicit Input(Engine& engine);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // The running engine's input.
    static Input& Get();

    void SetSource(std::shared_ptr<InputSource> source) { source_ = std::move(source); }
    InputSource* Source() const { return source_.get(); }
    // Installs (once) and returns a scripted source.
    InjectedInput& UseInjected();

    // Reads the source and advances the state; the frame hook calls it.
    void Poll();

    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const;
    const std::vector<Touch>& touches() const { return touches_; }
    bool mouseAsTouch = true;  // the left button is finger 0

    Vector2 mousePosition() const { return mousePosition_; }
    Vector2 mouseDelta() const { return mouseDelta_; }
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    // Wheel notches this frame, y up positive.
    Vector2 mouseScrollDelta() const { return scrollDelta_; }
    // A touchpad pinch this frame: the change of the fingers' spread as a fraction of the pad
    // (positive apart); 0 when none.
    float pinchDelta() const { return pinchDelta_; }
    bool mousePresent = true;

    bool GetKey(KeyCode key) const { return keysHeld_.count(key) > 0; }
    bool GetKeyDown(KeyCode key) const { return keysDown_.count(key) > 0; }
    bool GetKeyUp(KeyCode key) const { return keysUp_.count(key) > 0; }
    bool anyKey() const { return !keysHeld_.empty(); }
    bool anyKeyDown() const { return !keysDown_.empty(); }

    // "Mouse ScrollWheel" (0.1 a wheel notch), "Mouse X", "Mouse Y" (0.1 a pixel).
    float GetAxis(std::string_view name) const;

  private:
    struct Finger {
        int id;
        Vector2 position;
        Vector2 previous;
        bool began = false;
        bool ended = false;
        bool moved = false;
    };
    Finger* FindFinger(int id);
    bool Apply(const InputEvent& e);  // false: the event belongs to the next frame
    void FingerDown(int id, Vector2 p);
    void FingerMove(int id, Vector2 p);
    void FingerUp(int id, Vector2 p);
    void BuildTouches();

    Engine& engine_;
    int hook_ = 0;
    std::shared_ptr<InputSource> source_;
    std::vector<InputEvent> pending_;
    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    Vector2 mousePosition_, mouseDelta_, mouseFramePrevious_, scrollDelta_;
    float pinchDelta_ = 0;
    bool buttons_[3] = {false, false, false};
    bool buttonsDown_[3] = {false, false, false};
    bool buttonsUp_[3] = {false, false, false};
    std::unordered_set<KeyCode> keysHeld_, keysDown_, keysUp_;
};

}  // namespace engine
