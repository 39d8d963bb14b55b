/*
 * Turns the settings table into the shared ListData. LoadSettingConfigure decodes the asset,
 * ReadRows filters and walks the rows, and AddData converts one row or throws. Loading appends and
 * nothing here empties the list, so a second load would add the rows again.
 */
#include "screens/account/SettingManager.h"

#include <stdexcept>

#include "engine/log/Log.h"
#include "framework/UtilityFile.h"

namespace {
// Returning data() as a C string works because the names are string literals, which end in a null.
const char* KindName(SettingClickType kind) {
    for (const auto& [name, value] : Torvesk::EnumNames<SettingClickType>::values)
        if (value == kind) return name.data();
    return "?";
}
}  // namespace

void SettingData::Dump() const {
    engine::Log::Info(std::string("<color=red>") + KindName(ClickType) + " " + TitleName + " " +
                      Data + "</color>");
}

void SettingManager::LoadSettingConfigure() {
    auto rows = Torvesk::UtilityFile::DecodeByTextAsset("Configure/setting");
    if (!rows) {
        engine::Log::Error("SettingManager: no table Configure/setting");
        return;
    }
    ReadRows(*rows);
}

void SettingManager::ReadRows(const std::vector<std::vector<std::string>>& rows) {
    for (size_t i = 1; i < rows.size(); ++i) {
        const auto& row = rows[i];
        // A first cell containing "///" anywhere marks the row as a comment; an empty row is not
        // skipped and fails in AddData.
        if (!row.empty() && row[0].find("///") != std::string::npos) continue;
        try {
            AddData(row);
        } catch (const std::exception& e) {
            // A broken row stops the table; the rows before it stay.
            engine::Log::Error("SettingManager.LoadSettingConfigure row " + std::to_string(i) +
                               ": " + e.what());
            return;
        }
    }
}

void SettingManager::AddData(const std::vector<std::string>& row) {
    if (row.size() < 4)
        throw std::runtime_error("expected 4 cells, found " + std::to_string(row.size()));
    SettingData data;
    // The conversion can throw, so it runs on a local: a failing row leaves nothing behind in
    // ListData.
    data.ClickType = Torvesk::StringHelper::ConvertToEnum<SettingClickType>(row[0]);
    data.TitleName = row[1];
    data.Data = row[2];
    data.Tips = row[3];
    ListData.push_back(std::move(data));
}

void SettingManager::Dump() {
    for (const auto& row : ListData) row.Dump();
}
