#pragma once
// One month of the calendar: its name and count, a Sunday-first day grid with today's ring and
// a check on every completed daily picture, a mask over a fully completed month, a red dot
// while its reward waits, and colours by whether it can be opened. A tap on an open month
// shows it on the month page.
#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

enum class MonthItemStatus {
    Unobtainable = 0,
    ObtainableButIncomplete = 1,
    ObtainedAndCompleted = 2
};

struct MonthItemStatusConfigure {
    MonthItemStatus status = MonthItemStatus::Unobtainable;
    engine::Color bgColor, textColor;
};

class UCalendarMonthItem : public engine::Behaviour {
  public:
    using Maker = std::function<engine::GameObject*(engine::GameObject* parent)>;

    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Text> textMonth, textProgress;
    engine::Ref<engine::RectTransform> anchorsTextMonth, anchorsTextProgress;
    engine::Ref<engine::RectTransform> childRoot, dayRoot, checkRoot;
    Maker dayTemplate, checkTemplate, emptyTemplate;
    engine::Ref<engine::RectTransform> anchorsHighLightToday;
    engine::Ref<engine::GameObject> highLightToday, completeMask, Tips;
    engine::Ref<engine::GridLayoutGroup> gridLayoutGroupMonth;
    int spacingDay = 4;
    int paddingDay = 2;
    std::vector<MonthItemStatusConfigure> monthItemStatusConfigures;
    engine::Ref<engine::Button> btnClick;

    int _year = 0, _month = 0;
    float _sizeText = 45;
    bool _completeMonth = true;
    std::vector<engine::Ref<engine::Text>> _listDay;
    std::vector<engine::Ref<engine::GameObject>> _listCheck, _listEmpty;
    float _maxTextWidth = -1;

    // Closes the calendar after a tap; set by the calendar panel.
    static inline std::function<void()> CloseCalendar;

    void InitMonthItem(int year, int month);
    void OnClick();
    void OnDisable() override;
    static int GetWeekDay(int year, int month, int day);
    engine::Text* CreateDay();
    engine::GameObject* CreateCheck();
    engine::GameObject* CreateEmptyCell();

    // Laid out since its last InitMonthItem, and whether it can be opened.
    bool LaidOut() const { return laidOut_; }
    bool IsOpen() const { return open_; }
    // The day texts in grid order (blanks first), and the active check marks.
    std::vector<engine::Text*> ActiveDays() const;
    int ActiveChecks() const;

  private:
    void Layout();
    void PlaceChecks();
    std::vector<engine::Ref<engine::Text>> checkDays_;
    engine::Ref<engine::Text> ringDay_;
    bool laidOut_ = false, open_ = false;
    int layoutTicket_ = 0;
};
