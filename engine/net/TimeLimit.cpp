/*
 * Forces a time limit into the fixed range and warns when a configured value had to change.
 */
#include "engine/net/TimeLimit.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/storage/Config.h"

namespace engine {

double ClampTimeLimit(double seconds) {
    if (!(seconds >= kMinTimeLimitSeconds)) return kMinTimeLimitSeconds;  // NaN included
    return seconds > kMaxTimeLimitSeconds ? kMaxTimeLimitSeconds : seconds;
}

double TimeLimitSetting(const Config& config, const std::string& key, double fallback) {
    double seconds = config.Number(key, fallback);
    double clamped = ClampTimeLimit(seconds);
    // NaN differs from every number, itself included, so a NaN setting is logged here too.
    if (clamped != seconds)
        Log::Warning(
            fmt::format("config {} {:g} s is out of range; using {:g} s", key, seconds, clamped));
    return clamped;
}

}  // namespace engine
