#pragma once
// The operating system's busy indicator. On the desktop it is a spinner on its own overlay
// canvas above the game's screens, made on first start; it turns while started.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace sdk {

class SystemActivityIndicator {
  public:
    enum class Style { Small, Large };

    static void SetStyle(Style style);
    static Style style();
    static void Start();
    static void Stop();
    static bool IsRunning();
    // The overlay, once made (tests look at it).
    static engine::GameObject* View();
};

// Turns the overlay's wheel.
class SystemActivitySpinner : public engine::Behaviour {
  public:
    float DegreesPerSecond = 360;
    void Update() override;
};

}  // namespace sdk
