#pragma once
// Today's daily picture.
#include <string>
#include <vector>

#include "data/ThemeData.h"
#include "engine/core/Engine.h"
#include "screens/home/ConverItem.h"
#include "screens/home/UGraphCategoryPageView.h"

class UMonthToday : public engine::Behaviour {
  public:
    std::string DayText, MonthTerm, GraphID;
    engine::Ref<ConverItem> Cell;
    // Installs the calendar's hook that fills this kind of widget (MonthDailyData::SetCurrentDay).
    void Awake() override;
    void Init(const std::string& cdata, const std::string& StrText, const std::string& StrMonth);
};
