/*
 * Fills the two gift tracks from built-in tables when the component starts, and offers the
 * component through a static reference from Awake until OnDestroy. The column of a row's first
 * non-empty cell gives the kind of gift, and the cell itself gives the amount. The tracks are
 * empty until Start has run.
 */
#include "data/DailyManager.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "framework/StringHelper.h"
#include "framework/UtilityFile.h"

void DailyManager::Awake() {
    ShareInstance = this;
}

void DailyManager::Start() {
    LoadConfigure("Configure/SignCommon", ListOrdinary);
    LoadConfigure("Configure/SignPremuim", ListPremuim);
}

void DailyManager::OnDestroy() {
    // An instance that is no longer the shared one leaves the reference alone, so a newer instance
    // stays reachable.
    if (ShareInstance == this) ShareInstance.Reset();
}

void DailyManager::LoadConfigure(const std::string& path, std::vector<DailyGiftData>& ListData) {
    static constexpr Enum_HolidayItemsType kinds[] = {
        Enum_HolidayItemsType::Diamond, Enum_HolidayItemsType::Hint, Enum_HolidayItemsType::Bucket,
        Enum_HolidayItemsType::Dropper, Enum_HolidayItemsType::Brush};
    // Cleared before decoding, so a table that can't be read leaves an empty track, not the
    // previous entries.
    ListData.clear();
    auto rows = Torvesk::UtilityFile::DecodeByTextAsset(path);
    if (!rows) return;
    // Row 0 is skipped, so Day equals the row index and the entry at index 0 is day 1.
    for (size_t r = 1; r < rows->size(); ++r) {
        const auto& row = (*rows)[r];
        ListData.push_back(DailyGiftData{static_cast<int>(r), Enum_HolidayItemsType::None, 0});
        DailyGiftData& entry = ListData.back();
        try {
            if (row.size() < 6)
                throw std::runtime_error(
                    fmt::format("{} row {} has {} cells, 6 wanted", path, r + 1, row.size()));
            for (size_t c = 1; c <= 5; ++c) {
                // With cells "1", "", "3", "", "", "" column 1 is blank and column 2 gives
                // kinds[1], Hint, with the value 3. Five blank cells leave None and 0.
                if (row[c].empty()) continue;
                int value = Torvesk::StringHelper::ConvertToInt(row[c], 10, 0);
                entry.itemsType = kinds[c - 1];
                entry.Value = value;
                break;
            }
        } catch (const std::exception& e) {
            engine::Log::Info(std::string("DailyManager.LoadConfigure ") + e.what());
            break;
        }
    }
}

void DailyManager::Dump() const {
    engine::Log::Info("ListOrdinary:");
    for (size_t i = 0; i < ListOrdinary.size(); ++i)
        engine::Log::Info(fmt::format(
            "{} {} {}", i, HolidayItemsTypeName(ListOrdinary[i].itemsType), ListOrdinary[i].Value));
    engine::Log::Info("ListPremuim:");
    for (size_t i = 0; i < ListPremuim.size(); ++i)
        engine::Log::Info(fmt::format("{} {} {}", i, HolidayItemsTypeName(ListPremuim[i].itemsType),
                                      ListPremuim[i].Value));
}
