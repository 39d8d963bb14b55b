#pragma once
// On a waiting view: the system's busy indicator turns while the view is shown.
#include "engine/core/Component.h"

class ActivityIndicator : public engine::Behaviour {
  public:
    void OnEnable() override;
    void OnDisable() override;
    void Closed();

  private:
    engine::Routine Ie_Start();
};
