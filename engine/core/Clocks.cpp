/*
 * Measures frame time on the steady clock, which calendar changes do not move, or in fixed steps,
 * and converts between Unix seconds and calendar fields.
 */
#include "engine/core/Clocks.h"

namespace engine {

RealFrameClock::RealFrameClock() : start_(std::chrono::steady_clock::now()), last_(start_) {}

double RealFrameClock::NextFrameDelta() {
    auto now = std::chrono::steady_clock::now();
    double dt = std::chrono::duration<double>(now - last_).count();
    // The next delta starts here, so a second call within one frame would split that frame's time.
    last_ = now;
    return dt;
}

double RealFrameClock::RealSinceStart() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

double ManualClock::NextFrameDelta() {
    elapsed_ += delta_;
    return delta_;
}

std::int64_t WallClock::UnixNow() const {
    return std::chrono::duration_cast<std::chrono::seconds>(Now().time_since_epoch()).count();
}

std::tm WallClock::Local(std::int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

std::tm WallClock::Utc(std::int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    return tm;
}

long WallClock::UtcOffsetAt(std::int64_t unixSeconds) {
    return Local(unixSeconds).tm_gmtoff;
}

std::int64_t WallClock::FromLocal(int year, int month, int day, int hour, int minute, int second) {
    std::tm tm{};
    // std::tm counts years from 1900 and months from 0: March 2024 becomes 124 and 2.
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // -1 lets mktime decide whether DST applies on that date.
    tm.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&tm));
}

}  // namespace engine
