#pragma once
// The home pop-up queue, the theme advert counter and the red badge dots.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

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

enum class ERedTips { Achievement = 1, MonthComplete = 2, ThemeNew = 3 };

class RedDotTips : public engine::Behaviour {
  public:
    std::vector<ERedTips> Targets;
    void Awake() override;
    void OnDestroy() override;
    bool Covers(ERedTips t) const;
};

class RedDotTipsManager {
  public:
    struct RedDotRecord {
        ERedTips Target;
        bool Flag;
    };
    static inline std::vector<engine::Ref<RedDotTips>> ListRedDotTips;
    static inline std::vector<RedDotRecord> ListRecord;
    static void ReflashRedDot(ERedTips target, bool flag);
    static bool State(ERedTips target);
    RedDotTipsManager() = delete;
};
