#pragma once
// The home pop-up queue and the theme advert counter.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "screens/widgets/RedDotTips.h"

class ContinuePopupManager : public engine::Behaviour {
  public:
    static inline engine::Ref<ContinuePopupManager> ShareIntance;
    static inline const std::string SaveKey = "ContinuePopUpDayKey";

    // The queue's entries, each a check whether it is due and a way to show it.
    struct PopUp {
        std::function<bool()> Due;
        std::function<void()> Show;
    };
    std::vector<PopUp> Queue;
    int Index = 0;

    void Awake() override { ShareIntance = this; }
    void OnDestroy() override {
        if (ShareIntance == this) ShareIntance.Reset();
    }
    void Clean();
    void ShowPopUp(float delay);
};

class ThemePopUpPanel {
  public:
    static inline std::function<int()> TableVersion;  // the pop-up table's version
    static std::string CountKey(int version) { return "ppthemecount_" + std::to_string(version); }
    static void Clean();
    ThemePopUpPanel() = delete;
};
