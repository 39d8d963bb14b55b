/*
 * Converts between clock readings and app-clock counts, formats dates and durations, and does
 * small colour, rounding and scene-tree work. The conversions to and from counts measure from
 * AppClockOrigin, which is worked out afresh on each call, so results on either side of a zone
 * change can differ. Colour variation goes from RGB to HSV, shifts the three values and goes back,
 * drawing from one shared generator unless the caller passes its own.
 */
#include "framework/TKHelper.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/Clocks.h"
#include "engine/log/Log.h"

namespace {

int Saturate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

std::mt19937& SharedRandom() {
    static std::mt19937 random{std::random_device{}()};
    return random;
}

// A zero extent returns without drawing, so it leaves the generator's sequence untouched for the
// next call. A negative extent means the same range as its positive twin, because the distribution
// needs its lower bound first.
float Range(std::mt19937& random, float extent) {
    if (extent == 0) return 0;
    float lo = std::min(-extent, extent), hi = std::max(-extent, extent);
    return std::uniform_real_distribution<float>(lo, hi)(random);
}

}  // namespace

TKDateTime TKHelper::AppClockOrigin() {
    // Asked every time: the zone may change while the game runs.
    return TKDateTime::FromTicks(TKDateTime::UnixEpochTicks +
                                 engine::WallClock::UtcOffsetAt(0) * TKDateTime::TicksPerSecond);
}

int TKHelper::GetDateTime() {
    return ConverDateTimeToSecond(TKDateTime::Now());
}

// In a zone that stood at +1 hour in 1970 and stands at +2 now, the result runs 3600 ahead of Unix
// time. A date 1.5 s before the origin gives -1, not -2.
int TKHelper::ConverDateTimeToSecond(const TKDateTime& date) {
    // Integer division truncates toward zero, as the clock wants for dates before L too.
    return Saturate((date.Ticks() - AppClockOrigin().Ticks()) / TKDateTime::TicksPerSecond);
}

TKDateTime TKHelper::ConvertLongToDateTime(std::int64_t seconds) {
    return AppClockOrigin().AddSeconds(seconds);
}

// An int holds about 24.8 days of milliseconds, so a date further than that from the origin
// returns the int's limit.
int TKHelper::ConvertDateTimeToMillSecond(const TKDateTime& date) {
    return Saturate((date.Ticks() - AppClockOrigin().Ticks()) / 10'000);
}

// The fallback equals a text that really names the minimum date, so callers cannot tell the two
// apart.
TKDateTime TKHelper::GetDateTime(std::string_view text) {
    return TKDateTime::Parse(text).value_or(TKDateTime::MinValue());
}

bool TKHelper::IsSameDay(const TKDateTime& a, const TKDateTime& b) {
    return a.Date() == b.Date();
}

std::string TKHelper::GetDateString() {
    auto today = TKDateTime::Now();
    return fmt::format("{:02}-{:02}", today.Day(), today.Month());
}

std::string TKHelper::ConvertDateTimeToDate(std::string_view text) {
    auto date = TKDateTime::Parse(text);
    return date ? date->ToShortDateString() : std::string(text);
}

// 3725 seconds read "01:02:05" with fh 1 and "02:05" otherwise, where the hour is dropped rather
// than added to the minutes.
std::string TKHelper::ConvertTime(int seconds, int fh) {
    std::int64_t total = std::max(seconds, 0);
    std::int64_t minutes = total / 60 % 60, rest = total % 60;
    if (fh == 1) return fmt::format("{:02}:{:02}:{:02}", total / 3600, minutes, rest);
    return fmt::format("{:02}:{:02}", minutes, rest);
}

// v has to lie in 0..9: a negative v makes k zero, and 10^10 no longer fits the int cast.
float TKHelper::FloatRound(float r, int v) {
    // In float, as the tables' values are floats: 1.999 to 2 places is 1.99.
    const float k = static_cast<float>(static_cast<int>(std::pow(10.0, v)));
    return std::trunc(r * k) / k;
}

std::uint8_t TKHelper::ColorOverLayer(int fg, int alpha, int bg) {
    const float a = alpha / 255.0f;
    const float blended = engine::Mathf::Clamp01(fg / 255.0f * a + bg / 255.0f * (1 - a));
    // The cast cuts the fraction: fg 100 at alpha 100 over bg 0 comes to 39.2 and returns 39.
    return static_cast<std::uint8_t>(blended * 255.0f);
}

void TKHelper::RGBToHSV(engine::Color c, float& h, float& s, float& v) {
    const float maxC = std::max({c.r, c.g, c.b});
    const float minC = std::min({c.r, c.g, c.b});
    const float delta = maxC - minC;
    v = maxC;
    s = maxC > 0 ? delta / maxC : 0;
    // Grey has no hue and would divide by zero below, so it reports hue 0.
    if (delta <= 0) {
        h = 0;
        return;
    }
    // Hue is counted in sixths of a turn from the strongest channel: red at 0, green at 2, blue at
    // 4. With red strongest and more blue than green it falls below zero: (1, 0, 0.5) gives -0.5,
    // then -0.083, and wraps to 0.917.
    if (maxC == c.r)
        h = (c.g - c.b) / delta;
    else if (maxC == c.g)
        h = 2 + (c.b - c.r) / delta;
    else
        h = 4 + (c.r - c.g) / delta;
    h /= 6;
    if (h < 0) h += 1;
}

engine::Color TKHelper::HSVToRGB(float h, float s, float v) {
    if (s <= 0) return {v, v, v, 1};
    const float sector = (h - std::floor(h)) * 6;
    // The remainder matters when h is a tiny negative number: h minus its floor can round to
    // exactly 1, making the sector 6, which has to land on case 0.
    const int i = static_cast<int>(sector) % 6;
    const float f = sector - std::floor(sector);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
        case 0:
            return {v, t, p, 1};
        case 1:
            return {q, v, p, 1};
        case 2:
            return {p, v, t, 1};
        case 3:
            return {p, q, v, 1};
        case 4:
            return {t, p, v, 1};
        default:
            return {v, p, q, 1};
    }
}

engine::Color TKHelper::GetVariedColor(engine::Color base, float h, float s, float v) {
    return GetVariedColor(base, h, s, v, SharedRandom());
}

engine::Color TKHelper::GetVariedColor(engine::Color base, float h, float s, float v,
                                       std::mt19937& random) {
    float hue = 0, sat = 0, val = 0;
    RGBToHSV(base, hue, sat, val);
    // Separate statements: the draw order is part of the contract.
    const float dh = Range(random, h);
    const float ds = Range(random, s);
    const float dv = Range(random, v);
    // Hue is a circle and wraps, while saturation and value stop at their ends. A grey base enters
    // with hue 0, so a positive saturation offset tints it around red.
    hue += dh;
    hue -= std::floor(hue);
    sat = engine::Mathf::Clamp01(sat + ds);
    val = engine::Mathf::Clamp01(val + dv);
    engine::Color result = HSVToRGB(hue, sat, val);
    result.a = 1;
    return result;
}

void TKHelper::LogMatrix(const std::vector<std::vector<int>>& grid) {
    std::string text;
    for (const auto& row : grid) {
        for (int value : row) text += std::to_string(value);
        text += '\n';
    }
    engine::Log::Info(text);
}

engine::GameObject* TKHelper::FindDeepChild(engine::GameObject* parent, std::string_view name) {
    if (!parent) return nullptr;
    // All direct children are compared before any descent, so a direct child wins over a deeper
    // match under an earlier sibling. The parent itself is never compared.
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (parent->Child(i)->name() == name) return parent->Child(i);
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (auto* found = FindDeepChild(parent->Child(i), name)) return found;
    return nullptr;
}
