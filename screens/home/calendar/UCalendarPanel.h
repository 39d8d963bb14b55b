#pragma once
// The calendar: a list of years from the daily table's first to now, which slides in from the
// right when shown and out when closed. It is made once and kept for the next opening.
#include "engine/core/Engine.h"
#include "screens/home/calendar/UCalendarYearItem.h"

class UCalendarPanel : public engine::Behaviour {
  public:
    static inline engine::Ref<UCalendarPanel> instance;

    engine::Ref<UCalendarScroll> calendarScroll;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::GameObject> panelMask;
    bool flagClosed = false;
    bool _firstOpen = true;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override { flagClosed = true; }
    void OnDestroy() override;
    void OnClickClosed();

  private:
    void SlideIn();
    bool started_ = false;
};
