#pragma once
// The command line's clock settings: the instant the wall clock starts at (--now) and the
// calendar's stand-in date (--debug-date).
#include <cstdint>
#include <optional>
#include <string_view>

#include "data/MonthDailyData.h"

// "2025-12-15T09:00:00Z" as Unix seconds; nothing for any other text, or fields that make no
// time (month 13, 30 February, hour 24).
std::optional<std::int64_t> ParseUtcInstant(std::string_view text);
// "2025-12-15" as a calendar date; nothing for any other text or a date that does not exist.
std::optional<CalendarDate> ParseCalendarDate(std::string_view text);
