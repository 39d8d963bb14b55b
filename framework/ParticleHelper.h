#pragma once
// Hides a finished particle effect: its object is deactivated once the effect on it stops, so
// showing it again (which plays it) is all a caller has to do.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

class ParticleHelper : public engine::Behaviour {
  public:
    void Start() override;
    void OnDestroy() override;

    // Shows the effect on `effect`, playing it afresh when it is showing already (a second use
    // of a tool before the first one's effect has ended). Nothing for none.
    static void Play(engine::GameObject* effect);
    // The same, first moving it to `screenPoint` as the camera of its canvas sees it.
    static void PlayAt(engine::GameObject* effect, engine::Vector2 screenPoint);

  private:
    int listener_ = 0;
};
