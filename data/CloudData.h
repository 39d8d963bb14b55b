#pragma once
// A snapshot of the player's progress and economy meant for exchange with a cloud copy, and a
// flat list of catalogue entries. Nothing in the running game uses them yet.
#include <memory>
#include <string>
#include <vector>

#include "data/AchievementRecordManager.h"
#include "data/CGraphData.h"
#include "data/GraphData.h"
#include "engine/serialization/Json.h"

class CloudData {
  public:
    std::shared_ptr<SavaData> GraphProgress = std::make_shared<SavaData>();
    int Token = 0;
    int Tool_Hint = 0;
    int Tool_Bucket = 0;
    int Tool_Dropper = 0;
    int Tool_Brush = 0;
    std::vector<std::string> ListThemeBuyRecord;
    std::vector<std::string> ListMonthDailyGetReward;
    std::vector<std::string> ListRemoveLogoWaterMark;
    std::vector<AchievementRecordDataPtr> ListRecordData;

    // Fills the snapshot from the live state, then writes it (TestSave).
    void SerializeData();
    // Writes the snapshot's JSON to "CloudData.json" in the data folder; false when it failed.
    bool TestSave() const;
    // Makes the snapshot the live state (counters through DataManager, which saves).
    void SynchronizeData();

    engine::Json ToJson() const;
};

class CAllSaveData {
  public:
    std::vector<CGraphDataPtr> ListAll;
    // An "add" entry is appended; a "delete" entry removes the first entry of its id.
    void AddData(const CGraphDataPtr& cGraphData);
};
