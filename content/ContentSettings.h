#pragma once
// Where the content server lives and how the client talks to it: scene defaults, overridden by
// a deployment's --config JSON under the same names. No base path means no content server.
#include <string>

namespace engine {
class Config;
}

struct ContentSettings {
    std::string ServerPath;
    std::string ServerVersionPath;      // full path of the catalogue's version file
    std::string ServerVersionJsonPath;  // base of every table path
    std::string ServerDailyPath;
    bool WLan = false;
    std::string WServerPath;
    std::string WServerVersionPath;
    std::string WServerVersionJsonPath;
    std::string WServerDailyPath;
    bool DownloadRecommendGraph = false;

    // A value above 0 raises the parsed server version to at least that value.
    int DebugVersion = 0;
    int DebugRecommendVersion = 0;
    int DebugMonthVersion = 0;
    int DebugThemeVersion = 0;
    int DebugLanStringVersion = 0;
    int DebugTopBannerVersion = 0;
    int DebugI2Version = 0;
    int DebugPopupVersion = 0;

    int ReflashInterval = 20;      // seconds of app clock between catalogue checks
    double RequestTimeout = 15.0;  // seconds, each request

    // The web pages the game links to (legal pages, store page, social page): deployment
    // settings, empty (nothing opens) until the config sets them.
    std::string CopyRightURL;
    std::string PrivacyPolicyURL;
    std::string TermsOfUseURL;
    std::string StoreURL;
    std::string FollowURL;

    static ContentSettings FromConfig(const engine::Config& config);
    // Swaps in the W* paths when WLan is on.
    void ApplyWLan();
    // Remote bundles live under "Android/" of the bundle base path.
    void AppendBundleFolder() {
        if (!ServerPath.empty()) ServerPath += "Android/";
    }
    // The address of the link setting named `name` ("PrivacyPolicyURL", ...); empty for an
    // unknown name.
    std::string LinkAddress(const std::string& name) const;
};
