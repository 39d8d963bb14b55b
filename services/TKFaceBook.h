#pragma once
// Starts the social login SDK when its object starts and reports the app's activation. While
// the SDK covers the game (a login dialog), game time stands still.
#include <string>

#include "engine/core/Engine.h"
#include "framework/AnalyticsClient.h"

class TKFaceBook : public engine::Behaviour {
  public:
    static inline engine::Ref<TKFaceBook> _instance;
    static TKFaceBook* SharedInstance() { return _instance.Get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void InitCallback();
    void OnHideGame(bool isGameShown);
    // Sends an app event with the parameter table; nothing in the game calls it.
    void LogAppEvent(const std::string& EventName, const Torvesk::AnalyticsParams& dict);
};
