/*
 * Publishes the live object in `_instance`, then has `Start` report activation at once or
 * initialise the SDK with two callbacks, which lead to `InitCallback` and `OnHideGame`.
 */
#include "services/TKFaceBook.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "sdk/LoginSdk.h"

void TKFaceBook::Awake() {
    _instance = this;
}

void TKFaceBook::OnDestroy() {
    // A newer object may have taken the slot, so only the current one clears it.
    if (_instance == this) _instance.Reset();
}

void TKFaceBook::Start() {
    auto& login = sdk::LoginSdk::Get();
    // The sign-in provider may have started the SDK already.
    if (login.IsInitialized()) {
        login.ActivateApp();
        return;
    }
    // The SDK may call back after this object is gone, so the callbacks test a `Ref` instead of
    // using `this`.
    engine::Ref<TKFaceBook> self(this);
    login.Init(
        [self] {
            if (self) self->InitCallback();
        },
        [self](bool shown) {
            if (self) self->OnHideGame(shown);
        });
}

void TKFaceBook::InitCallback() {
    auto& login = sdk::LoginSdk::Get();
    if (login.IsInitialized())
        login.ActivateApp();
    else
        engine::Log::Info("Failed to Initialize the Facebook SDK");
}

void TKFaceBook::OnHideGame(bool isGameShown) {
    engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f);
}

void TKFaceBook::LogAppEvent(const std::string& EventName, const Torvesk::AnalyticsParams& dict) {
    // Whatever type a value holds, it is sent as text.
    std::vector<std::pair<std::string, std::string>> parameters;
    for (auto& [key, value] : dict)
        parameters.emplace_back(key,
                                std::visit([](auto& v) { return fmt::format("{}", v); }, value));
    sdk::LoginSdk::Get().LogAppEvent(EventName, parameters);
}
