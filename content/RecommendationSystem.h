#pragma once
// Orders a category's pictures for the home screen and marks the new and recommended ones.
// Once per local calendar day it picks a few unstarted pictures as the day's recommendations
// and, when the catalogue has not changed for a day, two more as fostered new pictures.
#include <functional>
#include <string>
#include <vector>

#include "content/RecommendState.h"
#include "data/CGraphData.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace PaitingRecommendationSystem {

class RecommendationSystem : public engine::Behaviour {
  public:
    static constexpr int DAILY_REC_COUNT_MIN = 4;
    static constexpr int DAILY_REC_COUNT_MAX = 8;
    static constexpr int CANDIDATE_POOL_SIZE = 20;
    static constexpr int NEW_EXPIRY_DAYS = 1;
    static constexpr int HISTORY_RETAIN_DAYS = 10;
    static constexpr int FOSTERED_NEW_COUNT = 2;
    static constexpr int EXCLUDE_EARLY_COUNT = 1500;
    static constexpr int EXCLUDE_RECENT_COUNT = 1000;
    static constexpr int WINDOW_MIN_TOTAL = 3000;  // the index window only for longer lists
    static constexpr int HISTORY_MAX_RECORDS = 300;
    static constexpr const char* FileName = "painting_rec_v4.json";

    static inline engine::Ref<RecommendationSystem> Instance;

    void Awake() override;
    void OnDestroy() override;

    // The start-up module's step: loads the state file, waits a frame, reports ready.
    engine::Routine Initialize(std::function<void(bool)> onComplete);

    void LoadData();
    void SaveDataToDisk();
    void NotifyS3UpdateReceived();
    void RefreshDaily(const std::vector<CGraphDataPtr>& allConfigs);
    std::vector<CGraphDataPtr> GetMainDisplayList(const std::vector<CGraphDataPtr>& allConfigs);
    static bool IsWithinDays(const std::string& dateStr, int days);
    void DebugSimulateNewDay();
    void DebugClearAllHistory();

    const SaveData& runtimeData() const { return _runtimeData; }

  private:
    bool NewWindowOpen() const;  // within a day of the last catalogue update
    SaveData _runtimeData;
};

}  // namespace PaitingRecommendationSystem
