/*
 * Sends an event to Firebase in one of two forms: the merged name alone, or the plain name with
 * its parameters converted to text.
 */
#include "services/FireBaseAnalytics.h"

#include <fmt/format.h>

#include "sdk/FirebaseApp.h"
#include "services/CWFirebase.h"

namespace {

std::string Text(const Torvesk::AnalyticsValue& value) {
    return std::visit(
        [](auto& v) -> std::string {
            // Strings pass unchanged; other values are formatted, so the integer 5 becomes "5".
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                return v;
            else
                return fmt::format("{}", v);
        },
        value);
}

}  // namespace

void FireBaseAnalytics::TrackCustomEvent(const std::string& EventNameMerge,
                                         const std::string& EventName,
                                         const Torvesk::AnalyticsParams& dict) {
    // Events raised before the dependency check has passed are dropped, not queued.
    if (!CWFirebase::IsFireBaseInit()) return;
    auto& firebase = sdk::FirebaseApp::Get();
    // Without parameters, or with the switch off, the merged name is sent alone.
    if (dict.empty() || !ParemetesWithDictionary) {
        firebase.LogEvent(EventNameMerge);
        return;
    }
    std::vector<sdk::AnalyticsParameter> parameters;
    parameters.reserve(dict.size());
    // A parameter without a value (no suffix) goes as an empty text.
    for (auto& [key, value] : dict) parameters.emplace_back(key, Text(value));
    firebase.LogEvent(EventName, parameters);
}
