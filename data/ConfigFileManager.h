#pragma once
// The binary table files of the large content tables in the data folder.
#include <optional>
#include <string>

#include "data/CGraphData.h"

class ConfigFileManager {
public:
    // The catalogue's configuration name: a full path in the data folder.
    static std::string CatalogueConfigName();
    static std::optional<MainGraphData> LoadCatalogue(const std::string& configName,
                                                      const std::string& prefsKey);
    static bool SaveCatalogue(const std::string& configName, const MainGraphData& data);
    // The theme and daily tables: one JSON text each.
    static std::optional<std::string> LoadText(const std::string& configName,
                                               const std::string& prefsKey);
    static bool SaveText(const std::string& configName, const std::string& text);
};
