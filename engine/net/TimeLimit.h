#pragma once
// Every time limit of a network exchange passes through here before it is used: a setting of
// 1e300, infinity, a negative number or NaN must neither overflow a conversion nor leave a
// request that never ends.
#include <string>

namespace engine {

class Config;

constexpr double kMinTimeLimitSeconds = 0.01;
constexpr double kMaxTimeLimitSeconds = 600;

// `seconds` within [kMinTimeLimitSeconds, kMaxTimeLimitSeconds]; NaN and anything below the
// minimum give the minimum.
double ClampTimeLimit(double seconds);

// The config's time limit `key` in seconds (`fallback` when it has none), clamped; a value
// out of range is logged with its key.
double TimeLimitSetting(const Config& config, const std::string& key, double fallback);

}  // namespace engine
