/*
 * Represents a date and time as one count of ticks from 0001-01-01, and converts it to and from
 * calendar fields, system clock instants and text. Calendar input passes through TryOf, which
 * refuses impossible fields, while tick arithmetic passes through FromTicks, which clamps. Parse
 * walks the text with a small cursor, collects the fields and leaves the final validity check to
 * TryOf.
 */
#include "framework/TKDateTime.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Clocks.h"
#include "engine/core/Engine.h"

namespace {

using namespace std::chrono;

// Day count times ticks per day is the first tick past the range, so one is taken off.
constexpr std::int64_t kMaxTicks = 3'652'059 * TKDateTime::TicksPerDay - 1;  // 9999-12-31 end

// A text reader for Parse.
struct Cursor {
    // The position never passes the end of the text, which keeps the subtraction in TakeWord from
    // wrapping.
    std::string_view s;
    size_t i = 0;
    bool AtEnd() const { return i >= s.size(); }
    bool Take(char c) {
        if (AtEnd() || s[i] != c) return false;
        ++i;
        return true;
    }
    void SkipBlanks() {
        while (!AtEnd() && s[i] == ' ') ++i;
    }
    // Between minDigits and maxDigits decimal digits; `digits` tells how many were read.
    bool Number(int& out, int minDigits, int maxDigits, int* digits = nullptr) {
        // Callers ask for at most 7 digits, so the value fits an int. With too few digits the
        // cursor has still moved, which is harmless because Parse then gives up.
        int n = 0, value = 0;
        while (!AtEnd() && n < maxDigits && std::isdigit(static_cast<unsigned char>(s[i]))) {
            value = value * 10 + (s[i] - '0');
            ++i;
            ++n;
        }
        if (n < minDigits) return false;
        if (digits) *digits = n;
        out = value;
        return true;
    }
};

// Only the text is upper-cased, so `word` must be given in capitals. The cursor stays put on a
// mismatch.
bool TakeWord(Cursor& c, std::string_view word) {
    if (c.s.size() - c.i < word.size()) return false;
    for (size_t k = 0; k < word.size(); ++k)
        if (std::toupper(static_cast<unsigned char>(c.s[c.i + k])) != word[k]) return false;
    c.i += word.size();
    return true;
}

}  // namespace

TKDateTime TKDateTime::MaxValue() {
    return TKDateTime(kMaxTicks);
}

std::optional<TKDateTime> TKDateTime::TryOf(int year, int month, int day, int hour, int minute,
                                            int second, int millisecond) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    if (millisecond < 0 || millisecond > 999) return std::nullopt;
    year_month_day ymd{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                       std::chrono::day(static_cast<unsigned>(day))};
    // Catches days the month lacks, such as 30 February or 29 February outside a leap year.
    if (!ymd.ok()) return std::nullopt;
    std::int64_t days = sys_days(ymd).time_since_epoch().count();
    // The LL suffix makes the sum 64-bit. 01:02:03 becomes (1 * 60 + 2) * 60 + 3 = 3723 seconds
    // before scaling to ticks.
    std::int64_t ticks = UnixEpochTicks + days * TicksPerDay +
                         ((hour * 60LL + minute) * 60 + second) * TicksPerSecond +
                         millisecond * 10'000LL;
    return TKDateTime(ticks);
}

TKDateTime TKDateTime::Of(int year, int month, int day, int hour, int minute, int second,
                          int millisecond) {
    auto date = TryOf(year, month, day, hour, minute, second, millisecond);
    if (!date)
        throw std::out_of_range(fmt::format("no such date: {}-{}-{} {}:{}:{}.{}", year, month, day,
                                            hour, minute, second, millisecond));
    return *date;
}

TKDateTime TKDateTime::FromTicks(std::int64_t ticks) {
    // Out-of-range counts are pinned to the first or last representable tick instead of failing,
    // so arithmetic near the ends saturates.
    return TKDateTime(std::clamp<std::int64_t>(ticks, 0, kMaxTicks));
}

TKDateTime TKDateTime::FromInstant(system_clock::time_point instant) {
    auto sinceEpoch = duration_cast<duration<std::int64_t, std::ratio<1, TicksPerSecond>>>(
        instant.time_since_epoch());
    // floor rounds down before 1970 too: half a second before the epoch belongs to second -1,
    // where truncation would give 0. The offset in force at that second is then added, so the
    // result is local time.
    std::int64_t unixSeconds = floor<seconds>(instant).time_since_epoch().count();
    std::int64_t offset = engine::WallClock::UtcOffsetAt(unixSeconds);
    return FromTicks(UnixEpochTicks + sinceEpoch.count() + offset * TicksPerSecond);
}

TKDateTime TKDateTime::Now() {
    // A running engine's clock takes precedence over the system's, so dates follow whatever time
    // the engine reports.
    if (auto* running = engine::Engine::Current()) return FromInstant(running->Wall().Now());
    return FromInstant(system_clock::now());
}

year_month_day TKDateTime::Civil() const {
    // Ticks never go below 0001-01-01, so plain division counts whole days.
    return year_month_day(sys_days(days(ticks_ / TicksPerDay - UnixEpochTicks / TicksPerDay)));
}

int TKDateTime::Year() const {
    return static_cast<int>(Civil().year());
}
int TKDateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Civil().month()));
}
int TKDateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Civil().day()));
}

TKDateTime TKDateTime::AddTicks(std::int64_t ticks) const {
    return FromTicks(ticks_ + ticks);
}

TKDateTime TKDateTime::AddSeconds(std::int64_t seconds) const {
    return AddTicks(seconds * TicksPerSecond);
}

// Month comes before day and the hour runs from 00 to 23; Parse reads this form back, without any
// fraction of a second.
std::string TKDateTime::ToString() const {
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", Month(), Day(), Year(), Hour(),
                       Minute(), Second());
}

std::string TKDateTime::ToShortDateString() const {
    return fmt::format("{:02}/{:02}/{:04}", Month(), Day(), Year());
}

// Accepts year-first dates with dashes or slashes and month-first dates with slashes, each with an
// optional time. Anything else gives an empty result, not an exception.
std::optional<TKDateTime> TKDateTime::Parse(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    Cursor c{text};
    int first = 0, second = 0, third = 0, firstDigits = 0, thirdDigits = 0;
    int year = 0, month = 0, day = 0;
    // Reads four digits at most, so an unseparated "20240131" fails on the missing separator.
    if (!c.Number(first, 1, 4, &firstDigits)) return std::nullopt;
    bool dashed = false;
    if (firstDigits == 4 && c.Take('-')) {
        dashed = true;
        if (!c.Number(month, 1, 2) || !c.Take('-') || !c.Number(day, 1, 2)) return std::nullopt;
        year = first;
    } else if (c.Take('/')) {
        if (!c.Number(second, 1, 2) || !c.Take('/') || !c.Number(third, 1, 4, &thirdDigits))
            return std::nullopt;
        // The digit count of the first field settles the order: "2024/3/4" and "3/4/2024" both
        // mean 4 March 2024.
        if (firstDigits == 4) {
            year = first, month = second, day = third;
            if (thirdDigits > 2) return std::nullopt;
        } else {
            if (firstDigits > 2 || thirdDigits != 4) return std::nullopt;
            month = first, day = second, year = third;
        }
    } else {
        return std::nullopt;
    }

    int hour = 0, minute = 0, sec = 0, fractionTicks = 0;
    if (!c.AtEnd()) {
        // 'T' is accepted only after a dashed date; otherwise at least one space must come before
        // the time.
        if (!(dashed && c.Take('T'))) {
            if (c.s[c.i] != ' ') return std::nullopt;
            c.SkipBlanks();
        }
        if (!c.Number(hour, 1, 2) || !c.Take(':') || !c.Number(minute, 2, 2)) return std::nullopt;
        if (c.Take(':')) {
            if (!c.Number(sec, 2, 2)) return std::nullopt;
            if (c.Take('.')) {
                int digits = 0;
                if (!c.Number(fractionTicks, 1, 7, &digits)) return std::nullopt;
                // Pads the fraction to seven digits, which makes it a tick count: ".5" reads as 5
                // and grows to 5000000, half a second.
                for (; digits < 7; ++digits) fractionTicks *= 10;
            }
        }
        c.SkipBlanks();
        bool am = TakeWord(c, "AM"), pm = !am && TakeWord(c, "PM");
        if (am || pm) {
            if (hour < 1 || hour > 12) return std::nullopt;
            // The remainder turns 12 into 0 first, so 12 AM is hour 0, 12 PM is 12 and 1 PM is 13.
            hour = hour % 12 + (pm ? 12 : 0);
        }
        // Leftover text, such as a zone suffix, makes the whole parse fail.
        if (!c.AtEnd()) return std::nullopt;
    }
    auto date = TryOf(year, month, day, hour, minute, sec);
    if (!date) return std::nullopt;
    // Added afterwards because TryOf takes milliseconds at the finest. Even 9999-12-31
    // 23:59:59.9999999 lands exactly on the maximum, so nothing is clamped.
    return date->AddTicks(fractionTicks);
}
