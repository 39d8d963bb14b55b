// Themes and their unlock rule, the badge refresh, the pop-up table and the update check.
#include <algorithm>

#include "data/ConfigFileManager.h"
#include "data/DataManager.h"
#include "data/LocalStore.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"
#include "framework/StringHelper.h"

namespace {
// Manages the themes, their unlocking and their new marks, and also refreshes the badges, swaps
// the pop-up table and checks the app's version. ThemeManager holds the themes from the server,
// while gameData holds what the player bought or has seen, so replacing the first leaves the
// second intact. The record lists take each id once, which the badge check relies on when it
// compares sizes. Changes to themes end in ReflashRedDot, which works out the three badges afresh.
bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}
}  // namespace

int DataManager::GetThemeVersion() {
    return ThemeManager ? ThemeManager->Version : 0;
}

int DataManager::SetThemeVersion(int version) {
    if (ThemeManager) ThemeManager->Version = version;
    SaveThemeManager();
    return version;
}

void DataManager::SaveThemeManager() {
    if (ThemeManager)
        ConfigFileManager::SaveText("theme.json", LocalStore::Dump(ThemeManager->ToJson()));
}

void DataManager::ChangeThemeManager(std::shared_ptr<ThemeDataMananger> NewManager) {
    if (!ThemeManager) {
        engine::Log::Error("ChangeThemeManager ThemeManager is null");
        return;
    }
    if (!NewManager) {
        engine::Log::Error("ChangeThemeManager NewManager is null");
        return;
    }
    // Only a strictly higher version is taken, so receiving the same table again costs no save and
    // no refresh.
    if (ThemeManager->Version >= NewManager->Version) return;
    // Must run before the swap: it marks the themes the player already had, so that
    // HasThemeShowNewBefore is false just for ids not recorded until now.
    for (auto& theme : ThemeManager->ListTheme) RecordThemeShowNew(theme->ID);
    ThemeManager = std::move(NewManager);
    SaveThemeManager();
    ReflashRedDot();
}

ThemeDataPtr DataManager::GetThemeData(const std::string& ThemeID) {
    if (!ThemeManager) return nullptr;
    for (auto& theme : ThemeManager->ListTheme)
        if (theme->ID == ThemeID) return theme;
    return nullptr;
}

ThemeDataPtr DataManager::GetLatestTheme() {
    if (!ThemeManager || ThemeManager->ListTheme.empty()) return nullptr;
    // Latest means last in the list, so this relies on the order in which the themes arrive.
    return ThemeManager->ListTheme.back();
}

ThemeDataPtr DataManager::IsGraphInTheme(const std::string& GraphID) {
    if (!ThemeManager) return nullptr;
    for (auto& theme : ThemeManager->ListTheme)
        for (auto& graph : theme->ListGraph)
            if (graph.GraphData && graph.GraphData->GraphID == GraphID) return theme;
    return nullptr;
}

CGraphDataPtr DataManager::GetCGraphDataFromTheme(const std::string& GraphID) {
    // The first loop finds the theme and the second finds the picture in it. Both use the same
    // test, so once a theme is found the picture is found too.
    if (auto theme = IsGraphInTheme(GraphID))
        for (auto& graph : theme->ListGraph)
            if (graph.GraphData && graph.GraphData->GraphID == GraphID) return graph.GraphData;
    return nullptr;
}

bool DataManager::IsUnLockTheme(const std::string& ThemeID) {
    ThemeDataPtr theme = GetThemeData(ThemeID);
    if (!theme) return false;
    // Only themes with the cost type Token need a purchase record; the other types are open to
    // everyone. An unknown id was answered with false above.
    if (theme->CostType == ThemeCostType::Token) return IsUnLockThemeInData(ThemeID);
    return true;
}

bool DataManager::IsUnLockThemeInData(const std::string& themeID) {
    return gameData && Contains(gameData->ListThemeBuyRecord, themeID);
}

// Records the purchase only; no tokens are taken here, so the caller has to charge for the theme.
void DataManager::UnlockTheme(const std::string& themeID) {
    if (!gameData) return;
    // A theme is bought once: a second unlock would list it twice in the record and the cloud.
    if (Contains(gameData->ListThemeBuyRecord, themeID)) {
        engine::Log::Warning("UnlockTheme: " + themeID + " is already bought");
        return;
    }
    gameData->ListThemeBuyRecord.push_back(themeID);
    // Sent after the id is in the list, so a listener that asks IsUnLockTheme already sees the
    // theme as bought.
    Torvesk::CWNotificationDelegateCenter::dispatchEvent(
        MsgEvent::Msg_ThemeUnlock, Torvesk::MakeNotificationData({{"id", themeID}}));
    SaveGameData();
    if (UploadUserData) UploadUserData("UnlockTheme");
}

int DataManager::ThemeCompleteGraphCount(const ThemeData& themeData) {
    int count = 0;
    for (auto& graph : themeData.ListGraph) {
        if (!graph.GraphData) continue;
        // Passing false leaves the fill files unread, as only the completion value is needed.
        auto record = LoadGraphData(graph.GraphData->GraphID, false);
        if (record && record->CompletePercent >= 1) ++count;
    }
    return count;
}

void DataManager::RecordThemeShowNew(const std::string& themeID) {
    if (!gameData || Contains(gameData->ListThemeShowNew, themeID)) return;
    gameData->ListThemeShowNew.push_back(themeID);
    SaveGameData();
}

bool DataManager::HasThemeShowNewBefore(const std::string& themeID) {
    return gameData && Contains(gameData->ListThemeShowNew, themeID);
}

void DataManager::RecordThemeRedDot(const std::string& themeID) {
    if (!gameData || Contains(gameData->ListThemeRedTips, themeID)) return;
    gameData->ListThemeRedTips.push_back(themeID);
    SaveGameData();
    ReflashRedDot();
}

bool DataManager::HasThemeNeedRedDot(const std::string& themeID) {
    // True once RecordThemeRedDot has stored this id, so it tells that the theme was recorded, not
    // that a badge is due.
    return gameData && Contains(gameData->ListThemeRedTips, themeID);
}

bool DataManager::DoesThemeHasRedDot() {
    if (!gameData || !ThemeManager) return false;
    // Compares sizes, not ids: with four themes and three recorded ids the badge shows, and with
    // four it goes. RecordThemeRedDot must therefore keep the list free of duplicates.
    return gameData->ListThemeRedTips.size() < ThemeManager->ListTheme.size();
}

void DataManager::ReflashRedDot() {
    // Without a receiver the checks below are skipped, since they scan the achievements and the
    // months.
    if (!RedDotSink) return;
    RedDotSink(1, IsUnCollectAchievement());
    RedDotSink(2, IsMonthDailyCompleteNotGetReward());
    RedDotSink(3, DoesThemeHasRedDot());
}

void DataManager::ChangePopupManager(std::shared_ptr<PopupDataManager> Manager) {
    PopupManager = std::move(Manager);
    SavePopupManager();
    // Must follow the assignment, because the key of the count contains the version of the new
    // manager.
    ClearPopupThemeCount();
}

void DataManager::ClearPopupThemeCount() {
    if (PopupManager)
        LocalStore::Prefs().SetInt("ppthemecount_" + std::to_string(PopupManager->Version), 0);
}

void DataManager::SetVersionController(const VersionControll& data) {
    if (!gameData) return;
    // Rules with the same CurrentVersion are taken as well, so a changed SupportVersion still gets
    // through; only older rules are turned away.
    if (!gameData->vc || !(gameData->vc->CurrentVersion > data.CurrentVersion)) {
        gameData->vc = data;
        SaveGameData();
    }
}

VersionResult DataManager::CheckVersionController() {
    if (!gameData || !gameData->vc) return VersionResult::None;
    // The app's version is parsed the same way on every machine, whatever its locale.
    float x = Torvesk::StringHelper::TryParseFloat(AppVersion).value_or(0);
    // With CurrentVersion 1.5 and SupportVersion 1.25, an app at 1.5 gets None, one at 1.3 gets
    // SuggestTips and one at 1.0 gets ForceUpdate. A version text that cannot be parsed counts as
    // 0.
    if (x >= gameData->vc->CurrentVersion) return VersionResult::None;
    if (x >= gameData->vc->SupportVersion) return VersionResult::SuggestTips;
    return VersionResult::ForceUpdate;
}
