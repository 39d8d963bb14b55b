/*
 * Turns the event's date texts and the current time into a window and a time left, and rectangle
 * sizes into a grid and a picture size. The functions keep no state and take the time as an
 * argument, so equal input gives equal results. Bad date texts throw inside the helpers, and
 * ComputeWindow turns that into its error text.
 */
#include "events/holiday/ChristmasEventRules.h"

#include <algorithm>
#include <cerrno>
#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace ChristmasEventRules {

namespace {

// "12/01" -> (12, 1); throws with the reason when a piece is missing or not a number.
std::pair<int, int> MonthDay(const std::string& text) {
    // Splits at the first slash and drops a second one with what follows: "12/01/2025" gives (12,
    // 1).
    const auto slash = text.find('/');
    if (slash == std::string::npos) throw std::invalid_argument("no '/' in \"" + text + "\"");
    auto number = [&](const std::string& piece) {
        char* endPtr = nullptr;
        // strtol sets errno on overflow but never clears it, so an old ERANGE would reject a good
        // number.
        errno = 0;
        const long v = std::strtol(piece.c_str(), &endPtr, 10);
        while (endPtr && (*endPtr == ' ' || *endPtr == '\t')) ++endPtr;
        // The bounds only keep the cast to int exact; whether a month or day exists is left to
        // Date.
        if (piece.empty() || endPtr == piece.c_str() || *endPtr != '\0' || errno == ERANGE ||
            v < -100000 || v > 100000)
            throw std::invalid_argument("\"" + piece + "\" is not a number");
        return static_cast<int>(v);
    };
    std::string rest = text.substr(slash + 1);
    if (auto second = rest.find('/'); second != std::string::npos) rest = rest.substr(0, second);
    return {number(text.substr(0, slash)), number(rest)};
}

TKDateTime Date(int year, int month, int day, int h, int m, int s) {
    auto d = TKDateTime::TryOf(year, month, day, h, m, s);
    if (!d)
        throw std::out_of_range(std::to_string(year) + "-" + std::to_string(month) + "-" +
                                std::to_string(day) + " is no date");
    return *d;
}

// The same moment a year earlier; 29 February becomes 28 February.
TKDateTime YearBack(const TKDateTime& t) {
    // The year before a leap year has no 29 February, so Date would throw on it.
    int day = t.Day();
    if (t.Month() == 2 && day == 29) day = 28;
    return Date(t.Year() - 1, t.Month(), day, t.Hour(), t.Minute(), t.Second());
}

}  // namespace

// With "12/01" and "01/05", 10 December 2025 gives 1 December 2025 to 5 January 2026. On 3 January
// 2026 the first result starts in December 2026, so it moves back a year and the event is still
// running.
Window ComputeWindow(const std::string& startDateStr, const std::string& endDateStr,
                     const TKDateTime& now) {
    Window w;
    try {
        const int year = now.Year();
        auto [startMonth, startDay] = MonthDay(startDateStr);
        auto [endMonth, endDay] = MonthDay(endDateStr);
        w.start = Date(year, startMonth, startDay, 0, 0, 0);
        w.end = Date(endMonth < startMonth ? year + 1 : year, endMonth, endDay, 23, 59, 59);
        if (now.Month() < startMonth && now < w.start) {
            // Both dates are worked out before either is stored, so a throw cannot leave one moved
            // and the other not.
            TKDateTime start = YearBack(w.start), end = YearBack(w.end);
            w.start = start;
            w.end = end;
        }
    } catch (const std::exception& e) {
        w.error = e.what();
    }
    return w;
}

TimeLeft ComputeTimeLeft(const TKDateTime& end, const TKDateTime& now) {
    TimeLeft t;
    const long long ticks = end.Ticks() - now.Ticks();
    if (ticks <= 0) {
        t.ended = true;
        return t;
    }
    const long long hour = TKDateTime::TicksPerSecond * 3600;
    if (ticks >= TKDateTime::TicksPerDay) {
        t.days = true;
        t.value = ticks / TKDateTime::TicksPerDay;
    } else {
        // Less than a day is left here, so this is 0 to 23; the last 59 minutes give 0 without
        // being ended.
        t.value = ticks / hour % 24;
    }
    return t;
}

// Spacing is a share of the cell, so the width without padding is cell * (cols + ratio * (cols -
// 1)), solved for the cell. For 880 x 880, 12 frames, 4 columns and ratios 0.04 and 0.1, the
// padding is 35 and the cell about 188.4 x 253.1.
std::optional<Grid> ComputeGrid(float w, float h, int total, int columns, float paddingRatio,
                                float spacingRatio) {
    if (w <= 0 || h <= 0 || columns <= 0) return std::nullopt;
    const int rows = (total + columns - 1) / columns;
    // nearbyint rounds with the current mode, which is to nearest, halves to even.
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const float productX = w * paddingRatio, productY = h * paddingRatio;
    Grid g;
    g.padX = static_cast<int>(std::nearbyint(productX));
    g.padY = static_cast<int>(std::nearbyint(productY));
    std::fesetround(saved);
    const float cols = static_cast<float>(columns), rws = static_cast<float>(rows);
    const float cellW =
        (w - 2.0f * static_cast<float>(g.padX)) / (cols + spacingRatio * (cols - 1));
    const float cellH = (h - 2.0f * static_cast<float>(g.padY)) / (rws + spacingRatio * (rws - 1));
    g.cell = {cellW, cellH};
    g.spacing = {spacingRatio * cellW, spacingRatio * cellH};
    return g;
}

// For a 200 x 250 frame, a 400 x 500 sprite with borders of 20 and a 1024 x 1024 artwork, the
// window is 180 x 230 and the side 460. The artwork fills half of that side, 230, which covers
// both directions.
float FittedSide(engine::Vector2 frame, engine::Vector2 frameTexture, float widthThickness,
                 float heightThickness, float svgW, float svgH) {
    const float tw = frameTexture.x > 0 ? frameTexture.x : frame.x;
    const float th = frameTexture.y > 0 ? frameTexture.y : frame.y;
    const float bx = tw > 0 ? widthThickness * frame.x / tw : 0;
    const float by = th > 0 ? heightThickness * frame.y / th : 0;
    const float iw = frame.x - 2 * bx, ih = frame.y - 2 * by;
    const float rx = svgW > 0 ? iw / (svgW / 2) : 0;
    const float ry = svgH > 0 ? ih / (svgH / 2) : 0;
    return std::max(rx, ry) * 1024;
}

}  // namespace ChristmasEventRules
