#pragma once
// The month page over the daily tab: the month's header, its calendar (weekdays, days, today's
// ring, a check on every completed day), for the current month the today card, and the
// month's pictures below, newest first, each labelled with its day.
#include <vector>

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Text.h"
#include "framework/Notification.h"
#include "screens/home/daily/OneMonthScroll.h"
#include "screens/home/daily/UMonthHead.h"
#include "screens/home/daily/UMonthToday.h"

// The month page's picture grid; a cell shows the day its picture's id ends with.
class UCalendarDailyScroll : public OneMonthScroll {
  public:
    // `position` is the picture's day by its place in the month.
    void AddPicture(const CGraphDataPtr& picture, int position);
};

class UCalendarDailyPanel : public engine::Behaviour {
  public:
    engine::Ref<UCalendarDailyScroll> graphScroll;
    engine::Ref<UMonthToday> monthToday;
    engine::Ref<UMonthHead> monthHead;
    engine::Ref<engine::RectTransform> calendarRoot;
    engine::Ref<engine::GridLayoutGroup> calendarGridLayoutGroup;
    engine::Ref<engine::GameObject> currentDayHightlight;
    engine::Ref<engine::RectTransform> dayParent, checkParent;
    std::function<engine::GameObject*(engine::GameObject*parent)> dayTemplate, checkTemplate;
    std::vector<engine::Ref<engine::Text>> _listDay;
    std::vector<engine::Ref<engine::GameObject>> _listCheck;

    // Listens for the calendar's month taps; called once the panel's fields are set (it may
    // be made inactive, before it wakes).
    void Listen();
    void OnEnable() override;
    void OnDestroy() override;
    void ShowCalendar(int year, int month);
    void DisplayCalendar(int year, int month, int day, bool currentMonth);
    void DoEventShowCalendarDaily(const Torvesk::Notification& n);
    void OnClickBack() { gameObject()->SetActive(false); }
    void CleanCalendar();
    engine::Text* CreateDay();
    engine::GameObject* CreateCheck();
    static int GetWeekDay(int year, int month, int day);

    // The month shown, null before the first.
    DMonthDailyPtr Shown() const { return shown_; }
    int ActiveChecks() const;

  private:
    void PlaceMarks(std::vector<engine::Ref<engine::Text>> done, engine::Ref<engine::Text> today);
    DMonthDailyPtr shown_;
    bool pending_ = false;
    int ticket_ = 0;
};
