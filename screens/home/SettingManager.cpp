/*
 * Turns the decoded setting table into the shared rows of ListData, which gets nothing when the
 * table can't be decoded.
 */
#include "screens/home/SettingManager.h"

#include "engine/log/Log.h"
#include "framework/UtilityFile.h"

void SettingManager::LoadSettingConfigure() {
    auto rows = Torvesk::UtilityFile::DecodeByTextAsset("Configure/setting");
    if (!rows) {
        engine::Log::Error("SettingManager: no table Configure/setting");
        return;
    }
    for (size_t i = 1; i < rows->size(); ++i) {
        const auto& row = (*rows)[i];
        if (!row.empty() && row[0].find("///") != std::string::npos) continue;
        // Cells past the fourth are ignored. An empty row ends the load here, since the marker
        // test above lets it through.
        if (row.size() < 4) {
            // A broken row stops the table; the rows before it stay.
            engine::Log::Error("SettingManager.LoadSettingConfigure row " + std::to_string(i) +
                               ": expected 4 columns, found " + std::to_string(row.size()));
            return;
        }
        ListData.push_back({row[0], row[1], row[2], row[3]});
    }
}
