#pragma once
// Tells listeners when its object becomes active (one frame later, once the object's other
// components have set themselves up) and when it is deactivated (at once).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIEvent.h"

namespace Kestrovan::UI {

class GameObjectActiveStateNotifier : public engine::Behaviour {
  public:
    // Add and remove listeners with AddListener / RemoveListener.
    engine::UIEvent<engine::GameObject*, bool> OnActiveStateChanged;

    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine Ie_NotifyActive();
    engine::RoutineHandle notify_;
};

}  // namespace Kestrovan::UI
