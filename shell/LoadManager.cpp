/*
 * Fills the static tables that the first screens read, then answers lookups against them. Init
 * runs the loads one after another in guarded steps and sets flaginit, so that later calls load
 * nothing. The two table readers turn decoded rows into ListMsk and ListDifficult, which
 * GetMskSprite and ConvertDifficultWithBlocks search from the front. Language work goes to hooks
 * that higher layers may set, and Reset empties the lists so that Init can load again without
 * doubling them.
 */
#include "shell/LoadManager.h"

#include <stdexcept>

#include <fmt/format.h>

#include "data/AchievementConfigure.h"
#include "data/DataManager.h"
#include "engine/log/Guard.h"
#include "engine/log/Log.h"
#include "framework/StringHelper.h"
#include "framework/UtilityFile.h"
#include "painting/CWSVGMask.h"
#include "tessera/BuildVersion.h"

namespace {

// The cell of a row, or an error that stops the table.
const std::string& Cell(const Torvesk::UtilityFile::Row& row, size_t i, size_t rowIndex) {
    // A short row becomes an exception with its indices instead of an out-of-range read. The table
    // loaders catch it outside their loops, so the rows read before it stay.
    if (i >= row.size())
        throw std::runtime_error(fmt::format("row {} has no column {}", rowIndex, i));
    return row[i];
}

// A cell read as a base-10 int, 0 when it is no number.
int IntCell(const std::string& cell) {
    return Torvesk::StringHelper::TryParseInt(cell).value_or(0);
}

// A broken row ends its table: the frame it broke in and the reason, on one line.
void LogRowError(const char* where, const std::exception& e) {
    std::string frame = engine::CurrentStackTrace(1);
    if (auto nl = frame.find('\n'); nl != std::string::npos) frame.resize(nl);
    engine::Log::Error(fmt::format("{} {} {}", where, frame, e.what()));
}

// One start-up step; an exception in it is reported and the next step runs, so that the
// first screen is always reached.
template <class F>
void Step(std::string_view name, F&& fn) {
    engine::Guarded(name, std::forward<F>(fn));
}

}  // namespace

void LoadManager::Init() {
    // Before anything can compare versions (compensations, the update check).
    DataManager::AppVersion = TESSERA_VERSION;
    if (flaginit) return;
    engine::Log::Info("LoadManager Start");
    Step("LoadManager atlases", [] {
        for (const auto& name : kAtlasNames)
            ListAtlas.push_back(SpriteAtlas::Load("Atlas/" + name));
    });
    Step("LanaguageConfigure.init", [] {
        if (LanaguageInit) LanaguageInit();
    });
    Step("SettingManager.LoadSettingConfigure", [] {
        if (LoadSettingConfigure) LoadSettingConfigure();
    });
    Step("AchievmentConfigureManager.LoadAchievementConfigure",
         &AchievmentConfigureManager::LoadAchievementConfigure);
    Step("LoadManager.LoadMskTable", &LoadMskTable);
    Step("LoadManager.LoadDifficultTable", &LoadDifficultTable);
    Step("DataManager.LoadData", &DataManager::LoadData);
    engine::Log::Info("BeforeSceneLoad init complete");
    // Set even when a guarded step failed, so a failed load is not tried again until Reset clears
    // the flag.
    flaginit = true;
}

void LoadManager::LoadMskTable() {
    // The painting masks draw the chosen pattern from this table.
    Calderwyn::CWSVGMask::GetMskSprite = &LoadManager::GetMskSprite;
    auto rows = Torvesk::UtilityFile::DecodeByTextAsset("Configure/msksetting");
    if (!rows) return;
    try {
        // Row 0 is skipped whatever it holds; entries start at row 1, with the sprite path in
        // column 0 and the id in column 1.
        for (size_t r = 1; r < rows->size(); ++r) {
            const auto& row = (*rows)[r];
            MskSetting setting;
            const std::string& path = Cell(row, 0, r);
            setting.MskID = IntCell(Cell(row, 1, r));
            setting.Msk = LoadResourceSprite(path);
            if (!setting.Msk) engine::Log::Warning("LoadManager: no pattern sprite " + path);
            ListMsk.push_back(std::move(setting));
        }
    } catch (const std::exception& e) {
        LogRowError("LoadManager.LoadMskTable", e);
    }
}

void LoadManager::LoadDifficultTable() {
    auto rows = Torvesk::UtilityFile::DecodeByTextAsset("Configure/dif");
    if (!rows) return;
    try {
        for (size_t r = 0; r < rows->size(); ++r) {
            const auto& row = (*rows)[r];
            // No fixed heading row here: a row with /// anywhere in its first cell is skipped.
            if (Cell(row, 0, r).find("///") != std::string::npos) continue;
            ListDifficult.push_back(IntCell(Cell(row, 1, r)));
        }
    } catch (const std::exception& e) {
        LogRowError("LoadManager.LoadDifficultTable", e);
    }
}

engine::SpritePtr LoadManager::GetSpriteWithName(const std::string& Name) {
    // Atlases are searched in kAtlasNames order, so a name found in two of them resolves to the
    // earlier one.
    for (const auto& atlas : ListAtlas) {
        if (!atlas) continue;
        if (auto sprite = atlas->GetSprite(Name)) return sprite;
    }
    engine::Log::Info("<color = red> 找不到资源 " + Name + "</color>");
    return nullptr;
}

engine::SpritePtr LoadManager::GetMskSprite(int id) {
    for (const auto& m : ListMsk)
        if (m.MskID == id) return m.Msk;
    return nullptr;
}

void LoadManager::GetSprite(const std::string& id, engine::SpritePtr& target) {
    if (LanaguageLoadSprite) LanaguageLoadSprite(id, target);
}

int LoadManager::GetSystemLanguage() {
    // English until the text tables say otherwise.
    return LanaguageSystemLanguage ? LanaguageSystemLanguage() : 10;
}

// Gives the 1-based position of the first threshold that is at least blocks, which relies on the
// table being in ascending order. With thresholds 100 and 300, 100 blocks give 1, 101 give 2 and
// 301 give 3; an empty table gives 1.
int LoadManager::ConvertDifficultWithBlocks(int blocks) {
    for (size_t i = 0; i < ListDifficult.size(); ++i)
        if (ListDifficult[i] >= blocks) return int(i) + 1;
    return int(ListDifficult.size()) + 1;
}

std::string LoadManager::ConvertLike(long long like) {
    // Two decimals with a suffix: 1500 becomes 1.50k and 2500000 becomes 2.50m. Counts below 1000,
    // negative ones and those from 1000000000 up are printed as plain digits.
    if (like >= 1000 && like <= 999999) return fmt::format("{:.2f}k", double(like) / 1000.0);
    if (like >= 1000000 && like <= 999999999)
        return fmt::format("{:.2f}m", double(like) / 1000000.0);
    return std::to_string(like);
}

void LoadManager::Reset() {
    ListAtlas.clear();
    ListLanaguageManager.clear();
    ListDifficult.clear();
    ListMsk.clear();
    flaginit = false;
}
