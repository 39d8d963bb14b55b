#pragma once
// Deployment settings from the JSON config file (--config, default <data>/config.json):
// values that override the documented defaults of scene objects (server paths, endpoints).
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class Config {
  public:
    // A missing file is an empty config; an unreadable one is logged and ignored.
    static Config Load(const std::filesystem::path& file);

    bool Has(const std::string& key) const;
    std::string String(const std::string& key, const std::string& fallback) const;
    double Number(const std::string& key, double fallback) const;
    bool Bool(const std::string& key, bool fallback) const;
    const nlohmann::json& Json() const { return json_; }

    static const Config& Current();
    static void SetCurrent(Config config);

  private:
    // The value of `key` when it has the wanted type; a value of another type is named in a
    // log line and the caller's default is kept.
    const nlohmann::json* Typed(const std::string& key, bool (nlohmann::json::*is)() const noexcept,
                                const char* type) const;

    nlohmann::json json_ = nlohmann::json::object();
};

}  // namespace engine
