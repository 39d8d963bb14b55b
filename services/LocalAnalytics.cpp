/*
 * Turns each event into a single JSON object and appends it as one line to the SDK's analytics
 * log.
 */
#include "services/LocalAnalytics.h"

#include "engine/serialization/Json.h"
#include "sdk/AnalyticsLog.h"

std::filesystem::path LocalAnalytics::File() {
    return sdk::AnalyticsLog::Get().File();
}

void LocalAnalytics::TrackCustomEvent(const std::string& EventNameMerge,
                                      const std::string& EventName,
                                      const Torvesk::AnalyticsParams& dict) {
    engine::Json line = {{"event", EventNameMerge}};
    if (!EventName.empty()) line["base"] = EventName;
    engine::Json params = engine::Json::object();
    for (auto& [key, value] : dict) std::visit([&](auto& v) { params[key] = v; }, value);
    line["params"] = std::move(params);
    // Indent -1 keeps the object on one line; the replace handler substitutes invalid UTF-8 in a
    // name or value, where the default handler would throw.
    sdk::AnalyticsLog::Get().Append(
        line.dump(-1, ' ', false, engine::Json::error_handler_t::replace));
}
