#pragma once
// A floating button that bobs up and down for ever, on unscaled time so it moves while the
// game is paused.
#include "engine/core/Component.h"

class UHolidayFlowButton : public engine::Behaviour {
  public:
    static constexpr float kRise = 40;
    static constexpr float kSeconds = 1;
    void Awake() override;
};
