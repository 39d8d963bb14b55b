/*
 * Restores the game state into static members at start-up and writes single parts back on request.
 * LoadData fixes the order: progress list, player record, catalogue, then the other tables, since
 * flags are read from the player record and region counts are looked up in the tables. Stored text
 * that can't be decoded is set aside, and a backup, a built-in table or an empty object takes its
 * place. The parts go to the settings store under their own keys, while the catalogue goes through
 * ConfigFileManager.
 */
#include "data/DataManager.h"

#include <algorithm>
#include <random>

#include <fmt/format.h>

#include "data/ConfigFileManager.h"
#include "data/LocalFileManager.h"
#include "data/LocalStore.h"
#include "data/Migration.h"
#include "data/ProgressRecovery.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "framework/CWDump.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/CWSaveKey.h"
#include "framework/MsgEvent.h"
#include "framework/StringHelper.h"
#include "framework/UtilityFile.h"

using LocalStore::Prefs;

namespace {

// Seeds a 64-bit generator from two random_device draws, one moved to the upper half, and prints
// two of its outputs as 36 characters in groups of 8, 4, 4, 4 and 12 hex digits.
std::string NewGuid() {
    std::random_device rd;
    std::mt19937_64 gen((static_cast<std::uint64_t>(rd()) << 32) ^ rd());
    std::uint64_t hi = gen(), lo = gen();
    // After both masks the third group starts with 4 and the fourth with 8, 9, a or b.
    hi = (hi & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;  // version 4
    lo = (lo & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;  // RFC 4122 variant
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", hi >> 32, (hi >> 16) & 0xFFFF,
                       hi & 0xFFFF, lo >> 48, lo & 0xFFFFFFFFFFFFull);
}

// A stored table; one that does not read is set aside and the built-in table (when there is
// one) takes its place, so that the screens that show it are not left empty.
template <class T>
std::shared_ptr<T> LoadTable(const std::string& key, const std::string& text,
                             const char* builtin = nullptr) {
    // Empty text means that nothing is stored, so nothing is set aside and the built-in table is
    // tried directly.
    if (!text.empty()) {
        if (auto parsed = T::FromJson(text)) return std::make_shared<T>(std::move(*parsed));
        LocalStore::KeepUnreadable(key, text);
    }
    if (builtin) {
        if (auto fallback = engine::Resources::LoadText(builtin); fallback && !fallback->empty()) {
            if (auto parsed = T::FromJson(*fallback))
                return std::make_shared<T>(std::move(*parsed));
            engine::Log::Error(fmt::format("the built-in table {} is unreadable", builtin));
        }
    }
    // The result is never null: without usable text the caller gets a default-constructed table
    // and can use it unchecked.
    return std::make_shared<T>();
}

}  // namespace

void DataManager::LoadData() {
    CWDump::AddDumpContext("DataManager Start");
    // Taken before the first read, so the comparison near the end covers damage found by any load
    // in between.
    const int damageBefore = LocalStore::DamageCount();
    LoadProgress();
    LoadPlayerRecord();
    LoadCatalogue();

    TData = LoadTable<TopBanner>("tb", LocalStore::ReadText("tb"), "Configure/topbanner");

    // A player with progress records counts as past the guide. This needs both the list and the
    // player record, so it follows their loads.
    if (!data->ListGraphData.empty()) gameData->GuideIndex = UserGuideIndex::Complete;
    if (gameData->ListCategory.empty()) gameData->ListCategory = AllGraphCategories();
    if (MuteSound) MuteSound(!GetKeyValue<bool>(CWSaveKey::Key_Music));

    recommendGraphData =
        LoadTable<RecommendGraphData>("RecommendGraph", LocalStore::ReadText("RecommendGraph"));
    // Until the content server has sent a calendar, the game shows its built-in one.
    MDData = LoadTable<MonthDailyData>(
        "MonthDaily", ConfigFileManager::LoadText("MonthDaily.json", "MonthDaily").value_or(""),
        "Configure/DefaultMonthDaily");
    SMDData = LoadTable<SMonthDaily>("SMonthDaily", LocalStore::ReadText("SMonthDaily"));

    // Read after LoadCatalogue, which may have put 100000 back under this key.
    version = Prefs().GetInt("version", 100000);
    TopBannerVersion = Prefs().GetInt("topbanerversion", 0);

    LoadGuideImage();
    LoadThemeMananger();
    LoadAchievementManager();
    LoadPopupManager();

    ReflashInGameRewardTime();
    // The login count goes into the achievement records, so this has to come after
    // LoadAchievementManager.
    if (gameData->LoginNewDay()) {
        SaveGameData();
        AddRecord_Login();
    }

    RecoverProgress();
    RepareMonthComplete();

    // Only a start that found nothing damaged renews the database's last good copy, so the
    // copy is always one that loads cleanly.
    if (LocalStore::DamageCount() == damageBefore && Prefs().Save()) Prefs().KeepCopy();

    CWDump::AddDumpContext("DataManager End");
    engine::Log::Info(fmt::format("[FATAL CHECK] CData JSON size: {0} bytes",
                                  LocalStore::Dump(CData->ToJson()).size()));
    engine::Log::Info(fmt::format("[FATAL CHECK] data JSON size: {0} bytes",
                                  LocalStore::Dump(data->ToJson()).size()));
}

// The key "Data_Migrated_V2" decides how "s" is read: with it the text is parsed directly, without
// it the text goes through the migration first.
void DataManager::LoadProgress() {
    std::string s = LocalStore::ReadText("s");
    // An empty list is installed first, so data is not null whichever way the reading ends.
    data = std::make_shared<SavaData>();
    progressFromBackup_ = false;
    if (!s.empty()) {
        if (Prefs().HasKey("Data_Migrated_V2")) {
            std::vector<std::string> damage;
            if (auto parsed = SavaData::FromJson(s, &damage)) {
                *data = std::move(*parsed);
                // The list was readable only in part: what could be read is used, and the original
                // text is kept with the notes on the damage.
                if (!damage.empty()) LocalStore::KeepDamaged("s", s, damage);
            } else {
                LocalStore::KeepUnreadable("s", s);
                LoadProgressBackup();
            }
        } else {
            engine::Log::Info("检测到旧版本存档，开始迁移...");
            // SaveAll waits for the key because "s" would otherwise hold the new form without it,
            // and the next start would put that text through the migration again.
            if (auto migrated = Migration::PerformMigration(s, "Data_Migrated_V2")) {
                *data = std::move(*migrated);
                // An unfinished migration leaves the old list in place for the next start.
                if (Prefs().HasKey("Data_Migrated_V2")) SaveAll();
            } else {
                LocalStore::KeepUnreadable("s", s);
            }
        }
    }
    // Caps finished pictures at exactly 1: 1.02 becomes 1, while 0.4 stays.
    for (auto& g : data->ListGraphData)
        if (g->CompletePercent >= 1) g->CompletePercent = 1;
}

// Called when "s" can't be parsed. On success it replaces the empty list and raises
// progressFromBackup_, which RecoverProgress acts on once the tables are loaded. On failure the
// list stays empty and the flag stays false.
void DataManager::LoadProgressBackup() {
    // The old list the migration kept is only ever read: it stays as it is whatever happens.
    const std::string backup = LocalStore::ReadText("bak_savedata");
    std::vector<std::string> damage;
    auto parsed = backup.empty() ? std::nullopt : SavaData::FromJson(backup, &damage);
    if (!parsed) {
        engine::Log::Error(backup.empty() ? "no \"bak_savedata\" to take the progress list from"
                                          : "\"bak_savedata\" is unreadable too");
        return;
    }
    // Damage is only logged here, as the stored backup text itself is not changed.
    for (auto& note : damage) engine::Log::Warning("stored \"bak_savedata\": " + note);
    *data = std::move(*parsed);
    progressFromBackup_ = true;
    engine::Log::Warning(fmt::format(
        "the progress list is taken from \"bak_savedata\" ({} records); their progress is brought "
        "up to date from the fill files",
        data->ListGraphData.size()));
}

void DataManager::RecoverProgress() {
    // After the tables: the region counts come from the catalogue, the themes and the months.
    auto regions = [](const std::string& id) {
        // The first source that knows the id wins: catalogue, months, themes, then guide pictures.
        // An id found in none of them gives 0 regions.
        CGraphDataPtr entry = CData ? CData->Find(id) : nullptr;
        if (!entry && MDData) entry = MDData->GetCGRaphData(id);
        if (!entry) entry = GetCGraphDataFromTheme(id);
        for (auto& guide : ListGuideGraph)
            if (!entry && guide && guide->GraphID == id) entry = guide;
        return entry ? entry->blockCount : 0;
    };
    // Only records taken from the backup are brought up to date one by one; a list read from "s"
    // keeps its stored progress in this step.
    if (progressFromBackup_)
        for (auto& g : data->ListGraphData)
            ProgressRecovery::ProgressFromFillFile(*g, regions(g->GraphID));
    // Runs at every start, whether or not the backup was used. The list is saved only if this
    // returned something or the backup was the source, so an ordinary start writes nothing here.
    auto rebuilt = ProgressRecovery::RebuildFromFillFiles(*data, regions);
    if (progressFromBackup_ || !rebuilt.empty()) SaveAll();
    progressFromBackup_ = false;
}

// Must run before LoadCatalogue, which reads and sets a flag in this record. A missing or
// unreadable "gd" leaves a fresh record, so gameData is not null afterwards.
void DataManager::LoadPlayerRecord() {
    std::string gd = LocalStore::ReadText("gd");
    gameData = std::make_shared<GameData>();
    if (!gd.empty()) {
        std::vector<std::string> replaced;
        if (auto parsed = GameData::FromJson(gd, &replaced)) {
            *gameData = std::move(*parsed);
            if (!replaced.empty()) LocalStore::KeepDamaged("gd", gd, replaced);
        } else {
            LocalStore::KeepUnreadable("gd", gd);
        }
    }
    // Applied to a parsed record and to a fresh one alike, before the id is checked.
    gameData->InitData();
    // A record without an id gets one now and is stored straight away, so that later starts find
    // the same id.
    if (gameData->UUID.empty()) {
        gameData->UUID = NewGuid();
        engine::Log::Info("myGUI" + gameData->UUID);
        SaveGameData();
    }
}

// Leaves CData set on each path: from the stored catalogue, or from the built-in one through
// LoadDefaultConfig. "c" is the older settings key.
void DataManager::LoadCatalogue() {
    ConfigFileManager::LoadReport report;
    auto stored =
        ConfigFileManager::LoadCatalogue(ConfigFileManager::CatalogueConfigName(), "c", &report);
    if (stored) {
        CData = std::make_shared<MainGraphData>(std::move(*stored));
    } else {
        LoadDefaultConfig();
        // The built-in catalogue is the default version's: with the stored version kept, the
        // server's newer entries would never be fetched again.
        if (report.binaryUnreadable) SaveVersion(100000);
    }
    // Turns the list round once: A, B, C becomes C, B, A. The flag in the player record makes
    // later starts skip this; without it the order would flip at each start.
    if (!GetKeyValue<bool>("ReverseMainGraphData")) {
        std::reverse(CData->ListAllData.begin(), CData->ListAllData.end());
        SetKeyValue("ReverseMainGraphData", true);
        SaveCData();
        engine::Log::Info("ResortCDDataFromVersion29");
    }
}

// A missing or unreadable built-in catalogue is logged and gives an empty one. CData is therefore
// never null afterwards, which the reversal in LoadCatalogue and the size log in LoadData rely on.
void DataManager::LoadDefaultConfig() {
    engine::Log::Info("LoadDefaultConfig Configure/DefaultVersion");
    auto text = engine::Resources::LoadText("Configure/DefaultVersion");
    std::optional<MainGraphData> parsed;
    if (text) parsed = MainGraphData::FromJson(*text);
    if (!parsed)
        engine::Log::Error(
            "the built-in catalogue Configure/DefaultVersion is missing or unreadable");
    CData = std::make_shared<MainGraphData>(parsed ? std::move(*parsed) : MainGraphData{});
}

// Reads the id, category, width and height from cells 1 to 4 of each row. ListGuideGraph is
// emptied first, so a table that can't be read leaves no guide pictures.
void DataManager::LoadGuideImage() {
    ListGuideGraph.clear();
    auto rows = Torvesk::UtilityFile::DecodeByTextAsset("Configure/GuideImage");
    if (!rows) return;
    // Rows 0 and 1 are the table's two header rows.
    for (size_t r = 2; r < rows->size(); ++r) {
        const auto& row = (*rows)[r];
        // A row with "///" anywhere in its first cell is passed over before the cell count is
        // checked, so it may be short.
        if (!row.empty() && row[0].find("///") != std::string::npos) continue;
        try {
            if (row.size() < 5)
                throw std::runtime_error("row " + std::to_string(r) + " has too few cells");
            auto category = ParseGraphCategory(row[2]);
            if (!category)
                throw std::runtime_error("row " + std::to_string(r) + ": no category '" + row[2] +
                                         "'");
            auto entry = std::make_shared<CGraphData>();
            entry->GraphID = row[1];
            entry->location = GraphLocation::Local;
            entry->ListCategory = {*category};
            entry->SvgWidth =
                static_cast<float>(Torvesk::StringHelper::ConvertToInt(row[3], 10, 0));
            entry->SvgHeight =
                static_cast<float>(Torvesk::StringHelper::ConvertToInt(row[4], 10, 0));
            // Added only once all cells are read, so a broken row leaves no partial entry. It does
            // end the reading: the rows before it stay and those after it are not read.
            ListGuideGraph.push_back(entry);
        } catch (const std::exception& e) {
            engine::Log::Info(std::string("<color=red> LoadGuideImage ") + e.what() + " </color>");
            break;
        }
    }
}

void DataManager::LoadThemeMananger() {
    ThemeManager = LoadTable<ThemeDataMananger>(
        "theme", ConfigFileManager::LoadText("theme.json", "theme").value_or(""),
        "Configure/DefaultTheme");
}

void DataManager::LoadAchievementManager() {
    AchievementManager =
        LoadTable<AchievementRecordManager>("achievement", LocalStore::ReadText("achievement"));
    // Goes through the whole configuration at each load, so an achievement that the stored table
    // doesn't know yet is passed on too.
    for (auto& configured : AchievmentConfigureManager::ListData)
        AchievementManager->InitRecordData(configured->ID);
}

void DataManager::LoadPopupManager() {
    std::string text = LocalStore::ReadText("popup");
    // Null means that nothing is stored; text that can't be read gives an empty table instead.
    // While it is null, SavePopupManager writes nothing.
    PopupManager = text.empty() ? nullptr : LoadTable<PopupDataManager>("popup", text);
}

void DataManager::SaveAll() {
    if (!data) return;
    Prefs().SetString("s", LocalStore::Dump(data->ToJson()));
    // The other savers here leave their text in the settings store without this call.
    Prefs().Save();
}

void DataManager::SaveGameData() {
    if (gameData) Prefs().SetString("gd", LocalStore::Dump(gameData->ToJson()));
}

// Member and stored value change together, so the next LoadData reads back the same number.
void DataManager::SaveVersion(int v) {
    version = v;
    Prefs().SetInt("version", v);
}

void DataManager::SaveTopBannerVersion(int v) {
    TopBannerVersion = v;
    Prefs().SetInt("topbanerversion", v);
}

void DataManager::SaveTopBanner(std::shared_ptr<TopBanner> banner) {
    TData = std::move(banner);
    // A null banner clears only the member: the text under "tb" stays and is read again at the
    // next start.
    if (TData) Prefs().SetString("tb", LocalStore::Dump(TData->ToJson()));
}

void DataManager::SaveRecommendGraphData() {
    if (recommendGraphData)
        Prefs().SetString("RecommendGraph", LocalStore::Dump(recommendGraphData->ToJson()));
}

void DataManager::SaveAchievementManager() {
    if (AchievementManager)
        Prefs().SetString("achievement", LocalStore::Dump(AchievementManager->ToJson(), 4));
    // The new text is stored before the badge and upload hooks run. Both hooks are optional and
    // are skipped while unset.
    if (RedDotSink) RedDotSink(1, IsUnCollectAchievement());
    if (UploadUserData) UploadUserData("SaveAchievementManager");
}

void DataManager::SavePopupManager() {
    if (PopupManager) Prefs().SetString("popup", LocalStore::Dump(PopupManager->ToJson(), 4));
}

void DataManager::SaveCData() {
    if (CData) ConfigFileManager::SaveCatalogue(ConfigFileManager::CatalogueConfigName(), *CData);
}

// Gives an empty string until the player record has been loaded.
std::string DataManager::GetGuid() {
    return gameData ? gameData->UUID : std::string();
}
