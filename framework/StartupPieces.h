#pragma once
// Start-up components that only mark their place in the boot scene.
#include "engine/core/Engine.h"

class FirebasePushNotification : public engine::Behaviour {};
class CWGameTool : public engine::Behaviour {};

class CWRemoteConfigure : public engine::Behaviour {
  public:
    static inline engine::Ref<CWRemoteConfigure> ShareInstance;
    void Awake() override { ShareInstance = this; }
};
