/*
 * Fills a settings record from the config and resolves what depends on it. FromConfig offers each
 * field's default as the fallback, so a missing key changes nothing. ApplyWLan is a separate step
 * that overwrites the plain paths; it has to run before AppendBundleFolder, or the added folder
 * would be lost with the old ServerPath.
 */
#include "content/ContentSettings.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/net/TimeLimit.h"
#include "engine/storage/Config.h"

ContentSettings ContentSettings::FromConfig(const engine::Config& config) {
    ContentSettings s;
    auto text = [&](const char* key, std::string& field) { field = config.String(key, field); };
    // A fraction is cut off and NaN keeps the default: 2.9 gives 2, and 1e12 gives 2147483647.
    auto number = [&](const char* key, int& field) {
        // Saturated: converting a double outside int's range is undefined.
        double v = config.Number(key, field);
        if (!std::isnan(v))
            field = static_cast<int>(std::clamp<double>(v, std::numeric_limits<int>::min(),
                                                        std::numeric_limits<int>::max()));
    };
    text("ServerPath", s.ServerPath);
    text("ServerVersionPath", s.ServerVersionPath);
    text("ServerVersionJsonPath", s.ServerVersionJsonPath);
    text("ServerDailyPath", s.ServerDailyPath);
    text("WServerPath", s.WServerPath);
    text("WServerVersionPath", s.WServerVersionPath);
    text("WServerVersionJsonPath", s.WServerVersionJsonPath);
    text("WServerDailyPath", s.WServerDailyPath);
    s.WLan = config.Bool("WLan", s.WLan);
    s.DownloadRecommendGraph = config.Bool("DownloadRecommendGraph", s.DownloadRecommendGraph);
    number("DebugVersion", s.DebugVersion);
    number("DebugRecommendVersion", s.DebugRecommendVersion);
    number("DebugMonthVersion", s.DebugMonthVersion);
    number("DebugThemeVersion", s.DebugThemeVersion);
    number("DebugLanStringVersion", s.DebugLanStringVersion);
    number("DebugTopBannerVersion", s.DebugTopBannerVersion);
    number("DebugI2Version", s.DebugI2Version);
    number("DebugPopupVersion", s.DebugPopupVersion);
    number("ReflashInterval", s.ReflashInterval);
    // Goes through the engine's time-limit reader instead of the plain number helper, and stays a
    // double.
    s.RequestTimeout = engine::TimeLimitSetting(config, "RequestTimeout", s.RequestTimeout);
    text("CopyRightURL", s.CopyRightURL);
    text("PrivacyPolicyURL", s.PrivacyPolicyURL);
    text("TermsOfUseURL", s.TermsOfUseURL);
    text("StoreURL", s.StoreURL);
    text("FollowURL", s.FollowURL);
    return s;
}

void ContentSettings::ApplyWLan() {
    // All four paths are copied, even empty ones: with WLan on and no WServerPath, ServerPath ends
    // up empty, which means no content server.
    if (!WLan) return;
    ServerPath = WServerPath;
    ServerVersionPath = WServerVersionPath;
    ServerVersionJsonPath = WServerVersionJsonPath;
    ServerDailyPath = WServerDailyPath;
}

std::string ContentSettings::LinkAddress(const std::string& name) const {
    // The pairs hold pointers to the fields, so only the matching address is copied. The
    // comparison is exact, including case. A known link that is not set gives the same empty
    // string as an unknown name.
    for (auto [key, value] : {std::pair{"CopyRightURL", &CopyRightURL},
                              std::pair{"PrivacyPolicyURL", &PrivacyPolicyURL},
                              std::pair{"TermsOfUseURL", &TermsOfUseURL},
                              std::pair{"StoreURL", &StoreURL}, std::pair{"FollowURL", &FollowURL}})
        if (name == key) return *value;
    return {};
}
