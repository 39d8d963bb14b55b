#pragma once
// Hides a finished particle effect: its object is deactivated once the effect on it stops, so
// showing it again (which plays it) is all a caller has to do.
#include "engine/core/Component.h"

class ParticleHelper : public engine::Behaviour {
  public:
    void Start() override;
    void OnDestroy() override;

  private:
    int listener_ = 0;
};
