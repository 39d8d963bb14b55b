/*
 * Turns date and time texts into numbers by strict, fixed-position parsing. Digits reads one
 * field, Day builds a checked date from three fields, and both public parsers go through Day, so
 * they refuse the same dates.
 */
#include "app/ClockOptions.h"

#include <chrono>

namespace {

// Exactly `digits` decimal digits at `at`.
std::optional<int> Digits(std::string_view text, size_t at, size_t digits) {
    if (at + digits > text.size()) return std::nullopt;
    int value = 0;
    // A sign or a space fails here, so "+5" is no two-digit field.
    for (char c : text.substr(at, digits)) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<std::chrono::sys_days> Day(std::string_view text) {
    // The length test comes first, since the indexing after it needs ten characters.
    if (text.size() < 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    auto y = Digits(text, 0, 4), m = Digits(text, 5, 2), d = Digits(text, 8, 2);
    if (!y || !m || !d) return std::nullopt;
    std::chrono::year_month_day date{std::chrono::year(*y),
                                     std::chrono::month(static_cast<unsigned>(*m)),
                                     std::chrono::day(static_cast<unsigned>(*d))};
    // Converting an unchecked 30 February would roll over into March instead of failing.
    if (!date.ok()) return std::nullopt;
    return std::chrono::sys_days(date);
}

}  // namespace

std::optional<std::int64_t> ParseUtcInstant(std::string_view text) {
    if (text.size() != 20 || text[10] != 'T' || text[13] != ':' || text[16] != ':' ||
        text[19] != 'Z')
        return std::nullopt;
    auto day = Day(text.substr(0, 10));
    auto h = Digits(text, 11, 2), m = Digits(text, 14, 2), s = Digits(text, 17, 2);
    if (!day || !h || !m || !s || *h > 23 || *m > 59 || *s > 59) return std::nullopt;
    // 09:00:00 adds 9 * 3600 = 32400 seconds to the day's midnight.
    return std::chrono::duration_cast<std::chrono::seconds>(day->time_since_epoch()).count() +
           *h * 3600 + *m * 60 + *s;
}

std::optional<CalendarDate> ParseCalendarDate(std::string_view text) {
    if (text.size() != 10) return std::nullopt;
    auto day = Day(text);
    if (!day) return std::nullopt;
    std::chrono::year_month_day date(*day);
    return CalendarDate{static_cast<int>(date.year()), static_cast<int>(unsigned(date.month())),
                        static_cast<int>(unsigned(date.day()))};
}
