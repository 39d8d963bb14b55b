#pragma once
// The update notes: a scrolling text about this version, shown once per version at home
// start. The close button works once the notes were read to the end (at once when they fit
// their view); closing may hand out a one-time reward list through the reward tip.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "screens/widgets/HolidayItems.h"

class UUpdatePanel : public engine::Behaviour {
  public:
    engine::Ref<engine::Button> Btn;
    engine::Ref<engine::ScrollRect> VirsionScorll;
    int Version = 0;  // 0 or less: no notes
    std::vector<HolidayItems> ListItems;
    bool ViewVersionFlag = false;
    std::string Key, RewardKey;

    // The panel with its notes (the terms of `noteTerms`, one paragraph each); hidden.
    static UUpdatePanel* Build(engine::GameObject* parent,
                               const std::vector<std::string>& noteTerms);

    bool NeedShow() const;
    void OnEnable() override;
    void LateUpdate() override;
    void OnValueChange();
    void OnClickClosed();

  private:
    void FormKeys();
    void MarkRead();
    void SetCloseEnabled(bool on);
    bool fitChecked_ = false;
    bool rewardRequested_ = false;
};
