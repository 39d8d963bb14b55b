#include "framework/GameObjectActiveStateNotifier.h"

using namespace engine;

namespace Kestrovan::UI {

void GameObjectActiveStateNotifier::OnEnable() {
    StopRoutine(notify_);
    notify_ = StartRoutine(Ie_NotifyActive());
}

Routine GameObjectActiveStateNotifier::Ie_NotifyActive() {
    co_await NextFrame();
    OnActiveStateChanged.Invoke(gameObject(), true);
}

void GameObjectActiveStateNotifier::OnDisable() {
    // A pending "active" report is stale once the object is off again.
    StopRoutine(notify_);
    OnActiveStateChanged.Invoke(gameObject(), false);
}

}  // namespace Kestrovan::UI
