#pragma once
// Raw input as a platform feed delivers it. Screen coordinates are pixels with the origin at
// the bottom-left corner and y up; a feed whose y grows downward flips it before queueing.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Key codes: printable keys are their lowercase ASCII code; the rest are named here.
using KeyCode = int;
namespace Keys {
constexpr KeyCode Backspace = 8;
constexpr KeyCode Tab = 9;
constexpr KeyCode Return = 13;
constexpr KeyCode Escape = 27;
constexpr KeyCode Space = 32;
constexpr KeyCode Delete = 127;
constexpr KeyCode Up = 273;
constexpr KeyCode Down = 274;
constexpr KeyCode Right = 275;
constexpr KeyCode Left = 276;
constexpr KeyCode LeftShift = 304;
constexpr KeyCode LeftControl = 306;
}  // namespace Keys

struct InputEvent {
    enum class Kind {
        MouseMove,
        MouseDown,
        MouseUp,
        TouchDown,
        TouchMove,
        TouchUp,
        Wheel,
        Pinch,  // a touchpad pinch: wheel.x is the change of the fingers' spread
        KeyDown,
        KeyUp
    };
    Kind kind = Kind::MouseMove;
    Vector2 position;  // mouse and touch events
    int id = 0;        // mouse button (0 left, 1 right, 2 middle) or finger id
    Vector2 wheel;     // wheel notches, y up positive
    KeyCode key = 0;
};

// Where Input gets its events each frame: the window's event feed, or a script in tests.
class InputSource {
  public:
    virtual ~InputSource() = default;
    // Appends every event that arrived since the last call, oldest first.
    virtual void Drain(std::vector<InputEvent>& out) = 0;
};

}  // namespace engine
