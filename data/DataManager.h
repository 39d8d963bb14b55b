#pragma once
// The facade over all local game state: the progress list, the player record and the
// content tables, loaded once at start-up and saved by the operation that changes them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/CGraphData.h"
#include "data/ContentTables.h"
#include "data/GameData.h"
#include "data/GraphData.h"

class DataManager {
public:
    static inline std::shared_ptr<SavaData> data;
    static inline std::shared_ptr<GameData> gameData;
    static inline std::shared_ptr<MainGraphData> CData;
    static inline std::shared_ptr<RecommendGraphData> recommendGraphData;
    static inline std::shared_ptr<MonthDailyData> MDData;
    static inline std::shared_ptr<SMonthDaily> SMDData;
    static inline std::shared_ptr<TopBanner> TData;
    static inline std::shared_ptr<ThemeDataMananger> ThemeManager;
    static inline std::shared_ptr<AchievementRecordManager> AchievementManager;
    static inline std::shared_ptr<PopupDataManager> PopupManager;  // null: no pop-up table
    static inline int version = 100000;
    static inline int TopBannerVersion = 0;
    static inline std::vector<CGraphDataPtr> ListGuideGraph;

    // Set by the cloud layer; called only when set.
    static inline std::function<void(const std::string& reason)> UploadUserData;
    static inline std::function<void(const std::string& graphID)> UploadOneGraph;

    static void LoadData();

    static void SaveAll();
    static void SaveGameData();
    static void SaveGraphData() { SaveAll(); }
    static void SaveVersion(int v);
    static void SaveTopBannerVersion(int v);
    static void SaveTopBanner(std::shared_ptr<TopBanner> banner);
    static void SaveRecommendGraphData();
    static void SaveAchievementManager();
    static void SavePopupManager();
    static void SaveCData();
    static void LoadDefaultConfig();
    static std::string GetGuid();

    template <class T>
    static T GetKeyValue(const std::string& key) {
        return gameData ? gameData->GetKeyValue<T>(key) : T{};
    }
    // Writes the player record and saves it at once.
    template <class T>
    static void SetKeyValue(const std::string& key, const T& value) {
        if (!gameData) return;
        gameData->SetKeyValue<T>(key, value);
        SaveGameData();
    }

    // Settings switches: "Vibrate", "Music", "AutoColor", "LayerColor".
    static bool GetGameData(const std::string& key);
    static void SetGameData(const std::string& key, bool flag);
    static bool CanVibrate();
    static bool GetMusic();  // true: muted
    static bool GetAgreePrivacy();
    static void AgreePrivacy();

    static void SetGuide(int index);
    static int GetGuideIndex();
    static bool IsCompleteGameGuide();
    static void CompleteGameGuide();
    static bool IsInGuideImage();

    static int GetMskID();
    static int SetMskID(int id);

    static std::vector<GraphCategory>& GetGraphCategories();
    static void SetCategorySort(const std::vector<GraphCategory>& list);

    // Progress records.
    static GraphDataPtr LoadGraphData(const std::string& GraphID, bool needBlockData);
    static GraphDataPtr CreateGraphData(const std::string& GraphID);
    static void SortToHead(const GraphDataPtr& record);
    static void DeleteGraphData(const std::string& GraphID, bool syn);
    // False when the fill file could not be written (the previous one stays).
    static bool SaveSinglePainting(const GraphDataPtr& record);
    static void LoadingSinglePainting(const GraphDataPtr& record);
    static void UploadGraphData(const std::string& graphID);
    static int GetGraphDataLength();
    static int GetCompleteGraphCount();
    // Listeners of a reset picture; added and removed by id.
    static int AddOnDeleteChanged(std::function<void(const std::string&)> listener);
    static void RemoveOnDeleteChanged(int id);

    // Analytics collections.
    static std::string GetAnalyticsSuffix(const std::string& id);
    static int AddGraphAnalytices(AnalyticsGraphType graphType, const std::string& GraphID);
    static int GetGraphAnalyticsSumCount(AnalyticsGraphType graphType);

    // --- Economy, rewards, achievements, daily gift, compensation.

    // --- Catalogue, daily pictures, themes, banners and pop-ups.

private:
    static void LoadProgress();
    static void LoadPlayerRecord();
    static void LoadCatalogue();
    static void LoadGuideImage();
    static void LoadThemeMananger();
    static void LoadAchievementManager();
    static void LoadPopupManager();
    static inline std::vector<std::pair<int, std::function<void(const std::string&)>>> onDeleteChanged_;
    static inline int nextListener_ = 1;
};
