#include "sdk/LoginSdk.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace sdk {

LoginSdk& LoginSdk::Get() {
    return engine::Engine::Get().Service<LoginSdk>();
}

void LoginSdk::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideUnity) {
    if (onHideUnity) onHide_ = std::move(onHideUnity);
    engine_.Delayed().Add(
        initSeconds,
        [this, onInitComplete = std::move(onInitComplete)] {
            if (initSucceeds) initialized_ = true;
            if (onInitComplete) onInitComplete();
        },
        true);
}

void LoginSdk::ActivateApp() {
    if (!initialized_) {
        engine::Log::Warning("login sdk: app activation before initialisation is dropped");
        return;
    }
    ++activations_;
    engine::Log::Info("login sdk: app activated");
}

void LoginSdk::LogAppEvent(const std::string& name,
                           const std::vector<std::pair<std::string, std::string>>&) {
    if (!initialized_) return;
    appEvents_.push_back(name);
}

void LoginSdk::SetCoveringGame(bool covering) {
    if (onHide_) onHide_(!covering);
}

}  // namespace sdk
