/*
 * Reads a JSON object from disk and hands out its values by key, with the caller's fallback
 * standing in for anything absent or of the wrong type. Load yields an empty object when it cannot
 * use the file, so lookups need no special case for that. The typed getters share Typed for lookup
 * and type check, and one process-wide instance is replaced through SetCurrent.
 */
#include "engine/storage/Config.h"

#include "engine/log/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {
Config& CurrentConfig() {
    static Config config;
    return config;
}
}  // namespace

Config Config::Load(const std::filesystem::path& file) {
    Config config;
    auto text = ReadFile(file);
    if (!text) return config;
    // The false turns exceptions off: malformed text comes back as a discarded value, caught below
    // together with valid JSON such as [1, 2] whose top level is not an object.
    auto parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::Error("config " + file.string() + " is not a JSON object; using defaults");
        return config;
    }
    config.json_ = std::move(parsed);
    return config;
}

bool Config::Has(const std::string& key) const {
    return json_.contains(key);
}

const nlohmann::json* Config::Typed(const std::string& key,
                                    bool (nlohmann::json::*is)() const noexcept,
                                    const char* type) const {
    auto it = json_.find(key);
    if (it == json_.end()) return nullptr;
    // The result points into json_, so it is good only while this Config stays unchanged.
    if ((*it.*is)()) return &*it;
    std::string shown = it->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (shown.size() > 80) shown = shown.substr(0, 80) + "...";
    Log::Warning(fmt::format("config \"{}\" is {}, not a {}; using its default", key, shown, type));
    return nullptr;
}

std::string Config::String(const std::string& key, const std::string& fallback) const {
    auto* v = Typed(key, &nlohmann::json::is_string, "text");
    return v ? v->get<std::string>() : fallback;
}

double Config::Number(const std::string& key, double fallback) const {
    // is_number accepts integers too, so 5 and 5.0 both read as 5.0.
    auto* v = Typed(key, &nlohmann::json::is_number, "number");
    return v ? v->get<double>() : fallback;
}

bool Config::Bool(const std::string& key, bool fallback) const {
    auto* v = Typed(key, &nlohmann::json::is_boolean, "truth value");
    return v ? v->get<bool>() : fallback;
}

const Config& Config::Current() {
    return CurrentConfig();
}
void Config::SetCurrent(Config config) {
    CurrentConfig() = std::move(config);
}

}  // namespace engine
