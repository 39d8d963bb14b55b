#pragma once
// The cloud save's records. Each knows its table, its keys and how its fields map to item
// attributes and back: the small object mapper that the table client saves and loads through.
// Readers keep a field's default when the item lacks it, so items written by earlier versions
// (without `IsMigrated` or `FileByte`, with a `JpgByte` thumbnail) load.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/AchievementRecordManager.h"
#include "data/GraphData.h"
#include "services/cloud/AttributeValue.h"

namespace Velantrine {

enum class LoginPlatform { None = 0, iOS = 1, Android = 2, Editor = 100 };
enum class LoginType { None = 0, Facebook = 1, Google = 2, Apple = 3, Editor = 100 };
const char* ToString(LoginPlatform platform);
const char* ToString(LoginType type);

struct GraphMetadata {
    std::string ID;
    float Percent = 0;
};

class VTDBUsers {
  public:
    static constexpr const char* TableName = "VelantrineUsers";
    static constexpr const char* HashKeyName = "UUID";
    static constexpr const char* RangeKeyName = nullptr;

    std::string UUID;
    std::string Last_SyncTime;
    std::string LoginWay;
    std::string LoginPlatform;
    std::map<std::string, int> DictInt;
    std::vector<std::string> ListTheme;
    std::vector<std::string> ListMonthDailyGetReward;
    std::vector<std::string> ListRemoveLogoWaterMark;
    std::vector<AchievementRecordData> AchievementRecordDatas;
    std::vector<std::string> ListToolGuide;
    bool IsMigrated = false;
    std::vector<GraphMetadata> GraphMetaList;

    cloud::Item ToItem() const;
    static VTDBUsers FromItem(const cloud::Item& item);
    cloud::Item Key() const;

    // The local copy: indented JSON of the stored fields (no counters, no sync time).
    std::string ToLocalJson() const;
    // None when the text is not JSON of the record.
    static std::optional<VTDBUsers> FromLocalJson(const std::string& text);
};

class VTDBGraph {
  public:
    static constexpr const char* TableName = "VelantrineGraphs";
    static constexpr const char* HashKeyName = "UUID";
    static constexpr const char* RangeKeyName = "GraphID";

    std::string UUID;
    std::string GraphID;
    bool AdsGet = false;
    float CompletePercent = 0;
    std::vector<int> ListBlock;
    std::string JpgByte;   // thumbnail of earlier versions; never written by this one
    std::string FileByte;  // PNG thumbnail; empty: none

    void ConvertGraphData(const GraphData& data);
    // The thumbnail to show: `FileByte`, else an earlier version's `JpgByte`.
    const std::string& Thumbnail() const { return FileByte.empty() ? JpgByte : FileByte; }

    cloud::Item ToItem() const;
    static VTDBGraph FromItem(const cloud::Item& item);
    cloud::Item Key() const;
    // The record as JSON text, for log lines (thumbnails by size only); the player id only
    // when the log is meant to show ids.
    std::string ToJsonText(bool withUuid) const;
};

class VTDBGraphList {
  public:
    std::vector<VTDBGraph> ListGraph;
    void AddDBGraph(const VTDBGraph& graph) { ListGraph.push_back(graph); }
    // The first record of that id (exact comparison), or null.
    const VTDBGraph* FindGraph(const std::string& graphID) const;
};

class DumpTable {
  public:
    static constexpr const char* TableName = "VTDumpTable";
    static constexpr const char* HashKeyName = "DumpID";
    static constexpr const char* RangeKeyName = nullptr;

    std::string DumpID;
    std::string Context;

    cloud::Item ToItem() const;
    static DumpTable FromItem(const cloud::Item& item);
    cloud::Item Key() const;
};

}  // namespace Velantrine
