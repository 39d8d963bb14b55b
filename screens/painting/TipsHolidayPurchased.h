#pragma once
// The reward-list frame of the tip panel: one view per reward kind, an optional video that
// multiplies the list, and the hand-over to the fly-in, which credits it. The list is handed
// over once, whichever way the tip goes.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "screens/widgets/HolidayItems.h"
#include "screens/widgets/TipType.h"
#include "screens/widgets/UHUD.h"

class TipPanel;

class TipsHolidayPurchased : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> Frame;
    engine::Ref<engine::GameObject> CommonRewardRoot, DoubleRewardRoot;
    engine::Ref<engine::Text> Text_Multiple;
    engine::Ref<engine::GameObject> BtnAds;
    std::vector<UHolidayItems> ListItems;
    engine::Ref<UHUD> HUD;
    int Multiple = 1;
    engine::Ref<TipPanel> Panel;  // the panel this frame closes

    void OnDestroy() override { Settle(false); }
    void Show(const std::vector<HolidayItems>& TargetListItems, const Hashtable& table);
    void OnClickGetRewards();
    void OnClickAdsGetRewards();

    // Whether a list is shown and not handed over yet.
    bool Owed() const { return owed_; }
    // Hands the list over as it stands: to the fly-in when `show` and there is one, else
    // straight to the player's state. Once only.
    void Settle(bool show);

  private:
    void Multiply();
    void Deliver();
    // The views of the list, and carriers (no icon) for entries with no view of their kind.
    std::vector<UHolidayItems> Handed() const;

    std::vector<UHolidayItems> extra_;
    std::function<void()> onSettled_;
    bool owed_ = false;
    bool videoPending_ = false;
};
