#pragma once
// The calendar panel's object tree (its years, their month cells) and the month page's.
#include <string>

#include "engine/core/GameObject.h"

class UCalendarDailyPanel;

namespace CalendarTemplates {

inline const std::string kCalendarPanel = "Prefabs/UI/Panel/MonthlyCalendarDisplay";
inline const std::string kYearItem = "Prefabs/UI/Item/CalendarYearItem";

void Register();
// The month page, stretched over `parent` and hidden until it is asked for.
UCalendarDailyPanel* BuildMonthPage(engine::GameObject* parent);

}  // namespace CalendarTemplates
