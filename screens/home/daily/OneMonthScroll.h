#pragma once
// A month's grid of picture cells inside the month list. It has no scroll view of its own: the
// month list hands it the visible window, and each cell is labelled with its day.
#include <unordered_map>

#include "screens/home/MainGraphScroll.h"

class OneMonthScroll : public MainGraphScroll {
  public:
    // Adds a picture with the day its cell shows.
    void AddDay(const CGraphDataPtr& picture, int day);
    void CleanDays();
    // The visibility pass for a window given from the grid content's top edge (y up).
    void OnValueChange(float windowTop, float windowBottom);
    using CWScrollView<CGraphDataPtr>::OnValueChange;
    void Show(Item* cell, const CGraphDataPtr& data) override;
    int DayOf(const CGraphDataPtr& data) const;

  private:
    std::unordered_map<const CGraphData*, int> days_;
};
