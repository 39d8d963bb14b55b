#pragma once
// A reading of the device's local clock: a calendar date and time with no zone attached, kept
// to the tick (100 ns) because stored dates are compared that finely. The default value is the
// minimum date, 0001-01-01 00:00:00, which also stands for "no date".
#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class TKDateTime {
  public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = TicksPerSecond * 86'400;
    // Ticks of 1970-01-01 00:00 counted from 0001-01-01 00:00.
    static constexpr std::int64_t UnixEpochTicks = 719'162 * TicksPerDay;

    constexpr TKDateTime() = default;
    static constexpr TKDateTime MinValue() { return {}; }
    static TKDateTime MaxValue();
    // Throws std::out_of_range for fields that make no date (month 13, 30 February...).
    static TKDateTime Of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                         int millisecond = 0);
    static std::optional<TKDateTime> TryOf(int year, int month, int day, int hour = 0,
                                           int minute = 0, int second = 0, int millisecond = 0);
    // Clamped to the representable range.
    static TKDateTime FromTicks(std::int64_t ticks);

    // The local reading of an instant, in the process's time zone (TZ).
    static TKDateTime FromInstant(std::chrono::system_clock::time_point instant);
    // The local reading now, by the running engine's wall clock (the system clock without one).
    static TKDateTime Now();

    std::int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(TimeOfDayTicks() / (TicksPerSecond * 3600)); }
    int Minute() const { return static_cast<int>(TimeOfDayTicks() / (TicksPerSecond * 60) % 60); }
    int Second() const { return static_cast<int>(TimeOfDayTicks() / TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(TimeOfDayTicks() / 10'000 % 1000); }
    // Midnight of the same day.
    TKDateTime Date() const { return TKDateTime(ticks_ - TimeOfDayTicks()); }

    TKDateTime AddTicks(std::int64_t ticks) const;
    TKDateTime AddSeconds(std::int64_t seconds) const;

    // The default date text, "MM/dd/yyyy HH:mm:ss", and the short one, "MM/dd/yyyy". Fixed
    // formats, so a stored text reads back the same on any machine.
    std::string ToString() const;
    std::string ToShortDateString() const;
    // Reads "M/d/yyyy", "yyyy/M/d" or "yyyy-MM-dd", optionally followed by a time "H:mm",
    // "H:mm:ss" or "H:mm:ss.fffffff" (after a blank, or a 'T' for the dashed form) and "AM"/"PM".
    static std::optional<TKDateTime> Parse(std::string_view text);

    auto operator<=>(const TKDateTime&) const = default;

  private:
    explicit constexpr TKDateTime(std::int64_t ticks) : ticks_(ticks) {}
    std::int64_t TimeOfDayTicks() const { return ticks_ % TicksPerDay; }
    std::chrono::year_month_day Civil() const;

    std::int64_t ticks_ = 0;
};
