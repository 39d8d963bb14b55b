#pragma once
// Helpers every subsystem calls: the app clock and its date conversions, shared routine waits,
// and small maths and scene helpers.
//
// The app clock counts whole seconds from L, the moment 1970-01-01 00:00 UTC read on the local
// clock with the offset in force in 1970: a value is (local reading - L), truncated toward zero.
// It equals Unix time while the current UTC offset equals the 1970 one, and differs by the
// difference of the offsets otherwise (daylight saving time, a zone that moved since 1970).
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "framework/TKDateTime.h"

class TKHelper {
  public:
    // --- App clock and dates. Values outside 32 bits saturate.
    static int GetDateTime();
    static int ConverDateTimeToSecond(const TKDateTime& date);
    static int ConvertDateTimeToLong(const TKDateTime& date) {
        return ConverDateTimeToSecond(date);
    }
    static TKDateTime ConvertLongToDateTime(std::int64_t seconds);
    static int ConvertDateTimeToMillSecond(const TKDateTime& date);
    // The local reading of L, with the zone's offset of 1970-01-01.
    static TKDateTime AppClockOrigin();

    // The date a date text stands for; the minimum date when it is empty or unreadable.
    static TKDateTime GetDateTime(std::string_view text);
    static bool IsSameDay(const TKDateTime& a, const TKDateTime& b);
    // Equal to the tick, despite the name.
    static bool IsDateTimeSameDay(const TKDateTime& a, const TKDateTime& b) { return a == b; }
    // Today as "dd-MM".
    static std::string GetDateString();
    // The short date text of a date text, or the text itself when it cannot be read.
    static std::string ConvertDateTimeToDate(std::string_view text);
    // fh == 1: "hh:mm:ss" (whole hours); else "mm:ss" with the minutes within the hour.
    // A negative count shows as zero.
    static std::string ConvertTime(int seconds, int fh);

    // --- Routine waits. Engine waits are plain values, so sharing them costs nothing per step.
    static engine::WaitAwaiter GetWaitForSeconds(float seconds) {
        return engine::WaitSeconds(seconds);
    }
    static engine::WaitAwaiter Second1() { return engine::WaitSeconds(1.0); }

    // --- Small maths.
    // r cut toward zero to v decimal places.
    static float FloatRound(float r, int v);
    static bool IsPowerOf2(int n) { return n > 0 && (n & (n - 1)) == 0; }
    // One channel of alpha blending on 0..255 values.
    static std::uint8_t ColorOverLayer(int fg, int alpha, int bg);
    // The colour moved by random offsets in HSV space: hue in [-h, h] (wrapped), saturation in
    // [-s, s] and value in [-v, v] (clamped); alpha 1. Draws hue, then saturation, then value.
    static engine::Color GetVariedColor(engine::Color base, float h, float s, float v);
    static engine::Color GetVariedColor(engine::Color base, float h, float s, float v,
                                        std::mt19937& random);
    static void RGBToHSV(engine::Color color, float& h, float& s, float& v);
    static engine::Color HSVToRGB(float h, float s, float v);

    // --- Scene and log helpers.
    // Logs the grid as one entry: each row's values without separators, a newline after each row.
    static void LogMatrix(const std::vector<std::vector<int>>& grid);
    // A direct child of that name, else a depth-first search through the children in order.
    static engine::GameObject* FindDeepChild(engine::GameObject* parent, std::string_view name);

    TKHelper() = delete;
};
