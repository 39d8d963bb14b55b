/*
 * Pairs each picture of a month's grid with a day number, and runs the grid's visibility pass on a
 * window passed in by the month list.
 */
#include "screens/home/daily/OneMonthScroll.h"

void OneMonthScroll::AddDay(const CGraphDataPtr& picture, int day) {
    if (!picture) return;
    // Keyed by address, so CleanDays must drop these keys together with the pictures.
    days_[picture.get()] = day;
    AddData(picture);
}

void OneMonthScroll::CleanDays() {
    CleanData();
    days_.clear();
}

void OneMonthScroll::OnValueChange(float windowTop, float windowBottom) {
    viewTopPos = windowTop;
    viewBottomPos = windowBottom;
    CWScrollView<CGraphDataPtr>::OnValueChange();
}

void OneMonthScroll::Show(Item* cell, const CGraphDataPtr& data) {
    MainGraphScroll::Show(cell, data);
    if (auto* item = dynamic_cast<MainGraphItem*>(cell)) item->SetMonthDaily(DayOf(data));
}

// 0 stands for a picture that was never added with a day.
int OneMonthScroll::DayOf(const CGraphDataPtr& data) const {
    auto it = days_.find(data.get());
    return it == days_.end() ? 0 : it->second;
}
