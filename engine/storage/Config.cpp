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

std::string Config::String(const std::string& key, const std::string& fallback) const {
    auto it = json_.find(key);
    return it != json_.end() && it->is_string() ? it->get<std::string>() : fallback;
}

double Config::Number(const std::string& key, double fallback) const {
    auto it = json_.find(key);
    return it != json_.end() && it->is_number() ? it->get<double>() : fallback;
}

bool Config::Bool(const std::string& key, bool fallback) const {
    auto it = json_.find(key);
    return it != json_.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

const Config& Config::Current() {
    return CurrentConfig();
}
void Config::SetCurrent(Config config) {
    CurrentConfig() = std::move(config);
}

}  // namespace engine
