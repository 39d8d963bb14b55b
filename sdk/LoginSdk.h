#pragma once
// The desktop stand-in of the social login SDK's start-up: initialisation with its
// initialised-callback and hide-callback, the initialised query, app activation and app
// events. Its callbacks come on the main thread, on a later frame, as on a phone. Tests
// script whether initialisation succeeds and how long it takes.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Engine;
}

namespace sdk {

class LoginSdk {
  public:
    explicit LoginSdk(engine::Engine& engine) : engine_(engine) {}
    static LoginSdk& Get();

    // --- Script.
    bool initSucceeds = true;
    double initSeconds = 0;  // unscaled seconds before the initialised-callback

    bool IsInitialized() const { return initialized_; }
    // A second call while one runs, or once initialised, only calls back.
    void Init(std::function<void()> onInitComplete,
              std::function<void(bool isGameShown)> onHideUnity);
    void ActivateApp();
    void LogAppEvent(const std::string& name,
                     const std::vector<std::pair<std::string, std::string>>& parameters);

    // What was reported, for tests.
    int activations() const { return activations_; }
    const std::vector<std::string>& appEvents() const { return appEvents_; }
    // The SDK covers the game (a login dialog) or uncovers it: calls the hide-callback.
    void SetCoveringGame(bool covering);

  private:
    engine::Engine& engine_;
    bool initialized_ = false;
    std::function<void(bool)> onHide_;
    int activations_ = 0;
    std::vector<std::string> appEvents_;
};

}  // namespace sdk
