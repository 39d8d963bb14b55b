#pragma once
// The binary table files of the large content tables in the data folder: the catalogue (an
// object graph) and the theme and daily tables (one JSON text each). A table of an older
// version, kept as a JSON file of the same name or under a stored-settings key, is moved into
// the binary file the first time it is read.
#include <filesystem>
#include <optional>
#include <string>

#include "data/CGraphData.h"

class ConfigFileManager {
  public:
    // What a load found, beyond the table itself.
    struct LoadReport {
        // A binary file was there but could not be decoded (it has been set aside, see
        // LocalStore); the older sources were not tried and the result is null.
        bool binaryUnreadable = false;
    };

    static std::filesystem::path BasePath();
    // "<configName>.bin" in the data folder; a full path is used as it is.
    static std::filesystem::path BinaryPath(const std::string& configName);
    // "<configName>.json", the older plain file.
    static std::filesystem::path JsonPath(const std::string& configName);
    // The catalogue's configuration name: a full path in the data folder.
    static std::string CatalogueConfigName();

    // The binary file; else the older JSON file; else the older stored-settings key (when
    // prefsKey is not empty); else null.
    static std::optional<MainGraphData> LoadCatalogue(const std::string& configName,
                                                      const std::string& prefsKey,
                                                      LoadReport* report = nullptr);
    static bool SaveCatalogue(const std::string& configName, const MainGraphData& data);
    // The theme and daily tables: one JSON text each.
    static std::optional<std::string> LoadText(const std::string& configName,
                                               const std::string& prefsKey,
                                               LoadReport* report = nullptr);
    static bool SaveText(const std::string& configName, const std::string& text);

    // The plain JSON file "<configName>.json".
    static std::optional<std::string> LoadConfig_Json(const std::string& configName,
                                                      const std::string& prefsKey);
    static bool SaveConfig_Json(const std::string& configName, const std::string& text);
    static void DeleteConfig(const std::string& configName);
};
