#pragma once
// The daily tab: the months of the daily-picture table, newest first, up to today. The header
// of the month under the top bar stays pinned there until the next month pushes it away.
#include <unordered_map>

#include "data/MonthDailyData.h"
#include "framework/ButtonSpine.h"
#include "framework/CWScrollView.h"
#include "framework/Notification.h"
#include "screens/home/daily/OneMonthItem.h"

class UAMontyDailyScroll : public CWScrollView<DMonthDailyPtr> {
  public:
    engine::Ref<engine::RectTransform> TopFrame, TopFrameBg;
    // The frame under the top bar that holds the pinned header, and the pinned headers' holder.
    engine::Ref<engine::RectTransform> TopHeadFrameRoot, TopHeadDownAnchors, TopHeadContext;
    engine::Ref<ButtonSpine> buttonSpine;
    float HeadHeight = 160;
    bool flag_init_2 = false;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void SetButtonSpine(ButtonSpine* spine);
    void ReflashData();
    void doEventRelfash(const Torvesk::Notification&) { ReflashData(); }
    float CalcItemHeight(const DMonthDailyPtr& month) override;
    void Show(Item* item, const DMonthDailyPtr& month) override;
    void CalcHeadContxtHeight();
    void OnClickTest();
    // The visibility pass with the pinned header.
    void Refresh();
    // The month whose header is pinned, null when none is.
    OneMonthItem* PinnedMonth() const { return pinned_.Get(); }

  private:
    void FirstLayout();
    void PinHead();
    engine::Ref<OneMonthItem> measure_, pinned_;
    std::unordered_map<const DMonthDaily*, float> heights_;
    bool wiredPin_ = false;
};
