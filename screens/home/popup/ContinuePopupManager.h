#pragma once
// The home pop-up queue: walks a configured order of pop-ups once a calendar day, each shown
// 1 s after the previous one closed. Only theme adverts are ever shown.
#include <string>
#include <vector>

#include "engine/core/Engine.h"

class ThemePopUpPanel;

enum class ContinuePopupType { Discount = 1, Theme = 2, Notification = 3 };

struct PopUpData {
    ContinuePopupType PopupType = ContinuePopupType::Theme;
};

class ContinuePopupManager : public engine::Behaviour {
  public:
    static inline engine::Ref<ContinuePopupManager> ShareIntance;
    static inline const std::string SaveKey = "ContinuePopUpDayKey";
    static inline const std::string kThemePopUpPath = "Prefabs/UI/Panel/ThemePopUpPanel";

    std::vector<PopUpData> ListPopupOrder;
    bool TestSwitch = false;  // walks the list again whenever the manager is enabled
    engine::Ref<engine::GameObject> Parent_PopUp;
    engine::Ref<ThemePopUpPanel> ThemePopUpManager;
    int PopUpCount = 3;  // theme adverts per version of the pop-up table
    int Index = 0;
    float LoadTimeout = 5;  // seconds a template load may take

    void Awake() override { ShareIntance = this; }
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Shows the next due pop-up 1 s later; `delay` is handed on along the chain.
    void ShowPopUp(float delay);
    // The next entry to show, stamping the day for each examined one; none when the walk is
    // over or already done today.
    const PopUpData* GetNextPopUp();
    bool MoreOneDay() const;
    void SaveTime();
    void Clean();

  private:
    void ShowTheme(float delay);
    bool loading_ = false;
};
