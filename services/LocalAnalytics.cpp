#include "services/LocalAnalytics.h"

#include <fstream>

#include "engine/log/Log.h"
#include "engine/serialization/Json.h"
#include "engine/storage/Paths.h"

std::filesystem::path LocalAnalytics::File() {
    return engine::Paths::Current().data / "analytics.jsonl";
}

void LocalAnalytics::TrackCustomEvent(const std::string& EventNameMerge,
                                      const std::string& EventName,
                                      const Torvesk::AnalyticsParams& dict) {
    engine::Json line = {{"event", EventNameMerge}};
    if (!EventName.empty()) line["base"] = EventName;
    engine::Json params = engine::Json::object();
    for (auto& [key, value] : dict) std::visit([&](auto& v) { params[key] = v; }, value);
    line["params"] = params;
    // An append-only event log: a line cut short by a crash loses one event, nothing else.
    std::ofstream out(File(), std::ios::app | std::ios::binary);
    out << line.dump() << '\n';
    if (!out) engine::Log::Warning("analytics: cannot append to " + File().string());
}
