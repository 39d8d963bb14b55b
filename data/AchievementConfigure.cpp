#include "data/AchievementConfigure.h"

#include <stdexcept>

#include "engine/log/Log.h"
#include "framework/StringHelper.h"
#include "framework/UtilityFile.h"

bool AchievementIdEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
        if (lower(static_cast<unsigned char>(a[i])) != lower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

const AchievementRewardData* AchievementConfigureData::GetAchievementRewardData(int index) const {
    if (index < 0 || index >= static_cast<int>(ListReward.size())) return nullptr;
    return &ListReward[static_cast<size_t>(index)];
}

void AchievmentConfigureManager::LoadAchievementConfigure() {
    auto rows = Torvesk::UtilityFile::DecodeByTextAsset("Configure/AchievementConfigure");
    if (!rows) return;
    for (size_t r = 1; r < rows->size(); ++r) {
        const auto& row = (*rows)[r];
        if (!row.empty() && row[0].find("///") != std::string::npos) continue;
        try {
            auto entry = std::make_shared<AchievementConfigureData>();
            ListData.push_back(entry);
            // Cell by cell: what a short row has stays in its entry.
            auto cell = [&](size_t i) -> const std::string& {
                if (i >= row.size())
                    throw std::runtime_error("row " + std::to_string(r + 1) + " has no cell " +
                                             std::to_string(i));
                return row[i];
            };
            entry->ID = cell(0);
            entry->TextID = cell(1);
            entry->DesID = cell(2);
            for (size_t k = 5; k < row.size(); k += 3) {
                if (row[k].empty()) break;
                if (k + 2 >= row.size())
                    throw std::runtime_error("row " + std::to_string(r + 1) +
                                             ": the step at cell " + std::to_string(k) +
                                             " has no reward cell");
                AchievementRewardData step;
                step.Value = Torvesk::StringHelper::ConvertToInt(row[k], 10, 0);
                step.Reward = Torvesk::StringHelper::ConvertToInt(row[k + 2], 10, 0);
                entry->ListReward.push_back(step);
            }
        } catch (const std::exception& e) {
            engine::Log::Info(std::string("<color=red> LoadAchievementConfigure ") + e.what() +
                              " </color>");
            break;
        }
    }
}

AchievementConfigureDataPtr AchievmentConfigureManager::GetAchievementConfigureData(
    const std::string& id) {
    for (auto& entry : ListData)
        if (AchievementIdEquals(entry->ID, id)) return entry;
    return nullptr;
}
