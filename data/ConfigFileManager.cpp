#include "data/ConfigFileManager.h"

#include "engine/storage/Paths.h"

// Tables are not kept between runs yet: every start takes the built-in defaults.
std::string ConfigFileManager::CatalogueConfigName() {
    return (engine::Paths::Current().data / "MainGraphData.json").string();
}

std::optional<MainGraphData> ConfigFileManager::LoadCatalogue(const std::string&,
                                                              const std::string&) {
    return std::nullopt;
}

bool ConfigFileManager::SaveCatalogue(const std::string&, const MainGraphData&) { return false; }

std::optional<std::string> ConfigFileManager::LoadText(const std::string&, const std::string&) {
    return std::nullopt;
}

bool ConfigFileManager::SaveText(const std::string&, const std::string&) { return false; }
