#pragma once
// One month of the month list: its header, the today card for the current month and the grid
// of its other pictures, newest day first.
#include "data/MonthDailyData.h"
#include "framework/CWScrollView.h"
#include "screens/home/daily/OneMonthScroll.h"
#include "screens/home/daily/UMonthHead.h"
#include "screens/home/daily/UMonthToday.h"

class OneMonthItem : public CWScrollItem<DMonthDailyPtr> {
  public:
    engine::Ref<OneMonthScroll> Scroll;
    engine::Ref<UMonthHead> ScriptHead;
    engine::Ref<UMonthToday> ScriptToday;
    engine::Ref<engine::RectTransform> TopAnchors;
    engine::Ref<engine::RectTransform> rectTransform;

    // Bumped by every rebuild of the month list.
    static inline int Generation = 0;

    void InitData(DMonthDailyPtr data) override;
    void Reflash();
    float Height() const;
    // The header's place in the month block.
    void TakeBackHead();

  private:
    int builtFor_ = -1;
};
