#pragma once
// The facade over all local game state: the progress list, the player record and the
// content tables, loaded once at start-up and saved by the operation that changes them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/AchievementConfigure.h"
#include "data/AchievementRecordManager.h"
#include "data/CGraphData.h"
#include "data/DailyGiftData.h"
#include "data/GameData.h"
#include "data/GraphData.h"
#include "data/MonthDailyData.h"
#include "data/ThemeData.h"
#include "data/ToolType.h"
#include "framework/TKDateTime.h"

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

    // Settings switches: "Vibrate", "Music", "AutoColor", "LayerColor". Setting one reaches
    // the hooks below and saves the record.
    static bool GetGameData(const std::string& key);
    static void SetGameData(const std::string& key, bool flag);
    // The audio player's sound-effect mute (true mutes); set by the audio player when it
    // exists. Also applied from "Music" at load.
    static inline std::function<void(bool mute)> MuteSound;
    // The open painting engine's automatic next-colour switch; set while an engine exists.
    static inline std::function<void(bool flag)> AutoColorSink;
    // The analytics events of the switches (key, new state) and of the chosen mask; installed
    // by the analytics service.
    static inline std::function<void(const std::string& key, bool flag)> SwitchEvent;
    static inline std::function<void(int id)> MskEvent;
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
    // Tokens and tool counters, within their limits; each change saves "gd".
    static int GetToolCount(ToolType tool);
    static void SetToolCount(ToolType tool, int value);
    static int ChangeToolCount(ToolType tool, int delta);  // 0..9999
    static int GetToken();
    static void SetToken(int value);
    static int ChangeToken(int delta);  // 0..1,000,000
    static void RecordToolUse(ToolType tool);
    // The analytics tool-use event; installed by the analytics service.
    static inline std::function<void(ToolType)> ToolUseEvent;

    static bool IsGetCompleteGraphReward(const std::string& id);
    static void SetCompleteGraphReward(const std::string& id);
    static bool HasRemoveWaterMark(const std::string& id);
    static void AddRemoveWaterMark(const std::string& id);
    static void DeleteRemoveWaterMark(const std::string& id);

    // The in-game token ladder.
    static int GetInGameRewardIndex();
    static void RecordInGameRewardIndex(int v);
    static void SetInGameRewardIndex(int v);
    static void RecordInGameRewardTime();
    static int RecordInGameRewawrdTime_Get();
    static bool RecordInGameRewardTimeOffset(int cd);
    static bool ReflashInGameRewardTime();

    // Achievements; each count saves "achievement".
    static AchievementRecordDataPtr GetRecordData(const std::string& id);
    static void AddRecord_CompleteGraph(const std::string& GraphID);
    static void AddRecord_MonthComplete(const std::string& MonthID);
    static void AddRecord_ShareGraph(const std::string& GraphID);
    static void AddRecord_UseToolHint();
    static void AddRecord_UseToolColor();
    static void AddRecord_UseToolDropper();
    static void AddRecord_UseToolBrush();
    static void AddRecord_Login();
    static int GetCompleteAchievementCount();
    static void DumpAchievement() {}

    // Daily gift tracks.
    static int DailyGiftCount(DailyGiftType giftType);
    static bool DailyGiftTodayIsComplete(DailyGiftType giftType);
    static void DailyGiftGet(DailyGiftType giftType);
    static void DailyGiftCleanTime();

    // Compensations granted by the server.
    static bool HasCompensata(int id);
    static void AddCompensata(const CompensateData& data);
    static bool CanGetCompensata(const CompensateData& data);

    // True when some achievement record has reached the threshold of its next reward step.
    static bool IsUnCollectAchievement();

    // --- Catalogue, daily pictures, themes, banners and pop-ups.
    static void AddCData(const MainGraphData& graphData);
    static void CleanOldNewFlag();
    static int GetRecommendGraphVersion();
    static void SetRecommendGraphVersion(int v);
    static int GetRecommendRecordTime();
    static void ReplaceRecommendGraphData(std::shared_ptr<RecommendGraphData> graphData);
    static ListGraphDataPtr GetRecommendGraphData(int index);
    static int GetTodayRecommendGraphCount();
    static void SetTodayRecommendGraphCount(int v);
    static ListGraphDataPtr GetTodayRecommendGraphData();
    static bool AddRecommendGraphToCDTata();
    static std::vector<GraphDataPtr> GetCompletedGraphsInDateRange(const TKDateTime& dtStartTime,
                                                                   const TKDateTime& dtEndTime);
    static std::vector<GraphDataPtr> GetLastCompletedGraphsFallback(
        int count, const std::vector<std::string>* excludeIDs);

    // The configuration's debug date, when it is switched on.
    static std::optional<CalendarDate> DebugDate();
    static bool MonthDaily_RequestServerData(const std::string& Json);
    static void SaveMonthDaily();
    static DMonthDailyPtr IsMonthDailyGraph(const std::string& id);
    static int GetMonthComplete(const DMonthDaily* month);
    static int AddMonthDailyComplete(const DMonthDaily& dMonth, const std::string& id);
    static bool CanUnderCurrentMonth(const DMonthDaily& monthDaily);
    static DMonthDailyPtr GetTodayMonthDaily();
    static bool IsGetMonthDailyReward(const std::string& id);
    static void RecordMonthDailyReward(const std::string& id);
    static bool IsThisMonthDailyCompleteNotGetReward(const DMonthDaily& monthDaily);
    static bool IsMonthDailyCompleteNotGetReward();
    static bool IsMonthDailyImageNeedAds(const std::string& id);
    static void RepareMonthComplete();

    static int GetThemeVersion();
    static int SetThemeVersion(int version);
    static void SaveThemeManager();
    static void ChangeThemeManager(std::shared_ptr<ThemeDataMananger> NewManager);
    static ThemeDataPtr GetThemeData(const std::string& ThemeID);
    static ThemeDataPtr GetLatestTheme();
    static ThemeDataPtr IsGraphInTheme(const std::string& GraphID);
    static CGraphDataPtr GetCGraphDataFromTheme(const std::string& GraphID);
    static bool IsUnLockTheme(const std::string& ThemeID);
    static bool IsUnLockThemeInData(const std::string& themeID);
    static void UnlockTheme(const std::string& themeID);
    static int ThemeCompleteGraphCount(const ThemeData& themeData);
    static void RecordThemeShowNew(const std::string& themeID);
    static bool HasThemeShowNewBefore(const std::string& themeID);
    static void RecordThemeRedDot(const std::string& themeID);
    static bool HasThemeNeedRedDot(const std::string& themeID);
    static bool DoesThemeHasRedDot();
    // Pushes the three badge states (1 achievement, 2 month complete, 3 new theme) to the
    // badge owner of the home screens, which sets this when it exists.
    static void ReflashRedDot();
    static inline std::function<void(int target, bool flag)> RedDotSink;
    static void DumpTheme() {}

    static void ChangePopupManager(std::shared_ptr<PopupDataManager> Manager);
    static void ClearPopupThemeCount();

    static void SetVersionController(const VersionControll& data);
    static VersionResult CheckVersionController();
    // The running build's version text ("1.0"); set by the shell at start, empty before.
    static inline std::string AppVersion;

  private:
    static void LoadProgress();
    static void LoadProgressBackup();
    static void RecoverProgress();
    static void LoadPlayerRecord();
    static void LoadCatalogue();
    static void LoadGuideImage();
    static void LoadThemeMananger();
    static void LoadAchievementManager();
    static void LoadPopupManager();
    static inline std::vector<std::pair<int, std::function<void(const std::string&)>>>
        onDeleteChanged_;
    static inline int nextListener_ = 1;
    static inline bool progressFromBackup_ = false;
};
