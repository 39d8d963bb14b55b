#pragma once
// One year of the calendar: twelve month cells in a grid. Two frames after its layout, like
// parts of the twelve cells move into shared layers (backgrounds and buttons, day grids, names,
// counts, rings, checks) so that each kind is drawn together.
#include <functional>
#include <vector>

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Text.h"
#include "framework/CWScrollView.h"
#include "screens/home/calendar/UCalendarMonthItem.h"

class UCalendarYearItem : public CWScrollItem<int> {
  public:
    engine::Ref<engine::Text> textYear;
    std::function<engine::GameObject*(engine::GameObject* parent)> monthTemplate;
    engine::Ref<engine::RectTransform> monthParent;
    engine::Ref<engine::GridLayoutGroup> gridLayoutGroupMonth;
    int spacingMonthItem = 10;
    float columnCount = 3;
    engine::Ref<engine::RectTransform> monthTextMonthParent, monthTextProgressParent,
        monthHighLightParent, monthCheckParent, monthDayRootParent, monthBtnParent;
    std::vector<engine::Ref<UCalendarMonthItem>> _monthItems;
    bool flagInit = false;

    void Show() override;
    void Hide(bool flag_Deactive) override;
    void OnDisable() override;
    void InitYearItem(int year);
    UCalendarMonthItem* GetMonthItem();
    // The layer pass has run since the last layout.
    bool Layered() const { return layered_; }
    float Height() const;

  private:
    struct Moved {
        engine::Ref<engine::GameObject> part, parent;
        int sibling = 0;
        engine::Vector2 anchorMin, anchorMax, pivot, position, size;
    };
    void LayerPass();
    void MoveInto(engine::GameObject* part, engine::RectTransform* layer, engine::Vector3 at);
    void PutBack();
    std::vector<Moved> moved_;
    bool layered_ = false;
    int ticket_ = 0;
};

// The calendar's list of years.
class UCalendarScroll : public CWScrollView<int> {
  public:
    float CalcItemHeight(const int& year) override;
};
