#pragma once
// A month's header: its name and year, the completed count over the target with a bar, the
// month gift (closed, closed with a red dot while the reward waits, opened once claimed) and
// the calendar button.
#include "data/MonthDailyData.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Notification.h"

class UMonthHead : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> TextMonth, TextYear, TextComplte;
    engine::Ref<engine::RectTransform> rectBtnCalendar;
    engine::Ref<engine::Image> Bar;
    engine::Ref<engine::GameObject> btnGift, btnOpenGift, Tips;
    DMonthDailyPtr data;

    void Awake() override;
    void OnDestroy() override;
    void InitMonthHead(const DMonthDailyPtr& month) {
        data = month;
        ReflashUI();
    }
    void ReflashUI();
    void OnClickMonthReward();
    void OnClickCalendar();
    void doEventReflash(const Torvesk::Notification&) { ReflashUI(); }
};
