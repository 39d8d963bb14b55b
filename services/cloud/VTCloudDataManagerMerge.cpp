// How cloud state joins local state (counters take the larger value, lists unite, a picture
// replaces local progress only when it is further along), the picture index, and the uploads
// that the data layer asks for during play.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "content/TKGameManager.h"
#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/render/ImageConversion.h"
#include "engine/storage/Files.h"
#include "engine/storage/IdValidator.h"
#include "engine/storage/Paths.h"
#include "framework/CWSaveKey.h"
#include "services/cloud/VTCloudDataManager.h"

using Velantrine::GraphMetadata;
using Velantrine::VTDBGraph;
using Velantrine::VTDBUsers;

namespace {

// An absent key gives nullopt rather than 0, so a cloud record that lacks a counter leaves the
// local value alone.
std::optional<int> Counter(const VTDBUsers& user, const std::string& key) {
    auto it = user.DictInt.find(key);
    if (it == user.DictInt.end()) return std::nullopt;
    return it->second;
}

}  // namespace

void VTCloudDataManager::InstallHooks() {
    // The hooks are static members of DataManager and can outlive this component, so they hold a
    // Ref and test it on each call instead of capturing `this`.
    engine::Ref<VTCloudDataManager> self(this);
    DataManager::UploadUserData = [self](const std::string& reason) {
        auto* me = self.Get();
        if (!me || !me->UserData || me->UUID.empty()) return;
        // While SynUserDataToLocal writes the cloud's values, a request is dropped, not queued: it
        // would otherwise mark the record dirty for values that came from the cloud.
        if (me->flag_SyncLocal_UserData) {
            me->Log("flag_SyncLocal_UserData ing stop Upload UserData");
            return;
        }
        me->Log(reason + " Dirty true");
        // The hook sends nothing itself; it just leaves a mark. Requests that come close together
        // therefore cost no upload each at this point.
        me->MarkUserDataDirty();
    };
    DataManager::UploadOneGraph = [self](const std::string& graphID) {
        auto* me = self.Get();
        if (!me || !me->UserData) return;
        // The three seconds let the picture's progress settle. UploadOneGraph makes the sign-in
        // check after the wait, so it isn't needed here.
        me->StartRoutine(me->HandleDelayUpdateOneGraph(graphID, 3));
    };
}

// Hands over a copy, so that the merge reads one fixed record even if something it calls changes
// or resets UserData on the way.
void VTCloudDataManager::SynUserDataToLocal() {
    if (UserData) SynUserDataToLocal(VTDBUsers(*UserData));
}

// Raises local state to the cloud's and saves it. Counters only go up: with 80 tokens here, a
// cloud value of 120 sets 120, while 50 changes nothing. The upload side isn't touched, so a local
// value that is ahead stays ahead until the user record is next saved.
void VTCloudDataManager::SynUserDataToLocal(const VTDBUsers& cloud) {
    flag_SyncLocal_UserData = true;
    if (auto v = Counter(cloud, "Token"); v && *v > DataManager::GetToken())
        DataManager::SetToken(*v);
    const std::pair<const char*, ToolType> tools[] = {{"ToolHint", ToolType::Hint},
                                                      {"ToolBucket", ToolType::Bucket},
                                                      {"ToolDropper", ToolType::Dropper},
                                                      {"ToolBrush", ToolType::Brush}};
    for (auto& [key, tool] : tools)
        if (auto v = Counter(cloud, key); v && *v > DataManager::GetToolCount(tool))
            DataManager::SetToolCount(tool, *v);
    if (auto& gd = DataManager::gameData) {
        // The reward id is taken as the cloud has it, larger or not, whereas the record time below
        // only moves forward.
        if (auto v = Counter(cloud, CWSaveKey::Key_InGameRewardID)) gd->InGameRewardID = *v;
        if (auto v = Counter(cloud, CWSaveKey::Key_InGameRewardRecordTime);
            v && *v > gd->InGameRewardRecordTime)
            gd->InGameRewardRecordTime = *v;
    }
    if (auto v = Counter(cloud, "RecommendGraphCount");
        v && *v > DataManager::GetTodayRecommendGraphCount())
        DataManager::SetTodayRecommendGraphCount(*v);

    if (auto& gd = DataManager::gameData) {
        MergeListString(gd->ListThemeBuyRecord, cloud.ListTheme);
        MergeListString(gd->ListMonthDailyGetReward, cloud.ListMonthDailyGetReward);
        MergeListString(gd->ListRemoveLogoWaterMark, cloud.ListRemoveLogoWaterMark);
    }
    // Both functions are needed: the list is fetched, merged as a local value and handed back
    // whole, so a getter alone would lose the result.
    bool toolGuide = GetToolGuideList && SetToolGuideList;
    if (toolGuide) {
        auto list = GetToolGuideList();
        MergeListString(list, cloud.ListToolGuide);
        SetToolGuideList(list);
    }
    if (auto& am = DataManager::AchievementManager)
        MergeAchinevement(am->ListRecordData, cloud.AchievementRecordDatas);

    // Both saves run before the flag is cleared, so an upload request raised by them is still
    // dropped by the hook.
    DataManager::SaveGameData();
    DataManager::SaveAchievementManager();
    flag_SyncLocal_UserData = false;
    Log("<color=green>Syn User Data To Local Completed</color>");
}

// A union that keeps the local order and appends what is new: {a, b} with {b, c, c} gives {a, b,
// c}, the second c being found by then. Nothing is removed, so an item deleted on this device
// comes back if the cloud still lists it.
void VTCloudDataManager::MergeListString(std::vector<std::string>& local,
                                         const std::vector<std::string>& cloud) {
    for (const std::string& item : cloud)
        if (std::find(local.begin(), local.end(), item) == local.end()) local.push_back(item);
}

// Joins achievement records by ID. Null local entries are passed over by the search and left in
// place.
void VTCloudDataManager::MergeAchinevement(std::vector<AchievementRecordDataPtr>& local,
                                           const std::vector<AchievementRecordData>& cloud) {
    for (const AchievementRecordData& c : cloud) {
        auto it = std::find_if(local.begin(), local.end(), [&](const AchievementRecordDataPtr& l) {
            return l && l->ID == c.ID;
        });
        if (it == local.end()) {
            // The cloud's record is copied into a new object, so the local list owns it and later
            // changes don't reach the cloud record.
            local.push_back(std::make_shared<AchievementRecordData>(c));
            continue;
        }
        AchievementRecordData& l = **it;
        // The fields are raised independently, so the result can mix both sides: local index 2
        // with value 30 and cloud index 1 with value 45 give index 2 with value 45.
        l.RewardIndex = std::max(l.RewardIndex, c.RewardIndex);
        l.ValueData = std::max(l.ValueData, c.ValueData);
        MergeListString(l.ListData, c.ListData);
    }
}

// Works on the loaded record alone; unlike AddOrUpdateMeta it doesn't write the local copy, which
// is left to the caller. An entry at 0.4 here and 0.7 in the cloud becomes 0.7, and the reverse
// stays at 0.7.
void VTCloudDataManager::MergeGraphMeta(const std::vector<GraphMetadata>& cloud) {
    if (!UserData) return;
    auto& index = UserData->GraphMetaList;
    for (const GraphMetadata& c : cloud) {
        // Written as a negated comparison so that NaN is skipped too, along with zero and negative
        // progress.
        if (c.ID.empty() || !(c.Percent > 0)) continue;
        auto it = std::find_if(index.begin(), index.end(),
                               [&](const GraphMetadata& m) { return m.ID == c.ID; });
        if (it == index.end())
            index.push_back(c);
        else
            it->Percent = std::max(it->Percent, c.Percent);
    }
}

// Records progress for one picture in the index. It never lowers a value, and it writes to storage
// only when the index changed, so repeated calls with the same progress cost no write.
void VTCloudDataManager::AddOrUpdateMeta(const std::string& id, float percent) {
    if (!UserData || !(percent > 0)) return;
    auto& index = UserData->GraphMetaList;
    auto count = std::count_if(index.begin(), index.end(),
                               [&](const GraphMetadata& m) { return m.ID == id; });
    // Duplicates are reported but not removed here; the update below then goes to the first match.
    if (count > 1)
        engine::Log::Error(
            fmt::format("[数据异常] 发现 ID 为 {0} 的重复条目共 {1} 个！", id, count) +
            fmt::format("\n当前 Percent: {0}", percent));
    auto it = std::find_if(index.begin(), index.end(),
                           [&](const GraphMetadata& m) { return m.ID == id; });
    if (it == index.end()) {
        index.push_back({id, percent});
        SaveUserDataToStorage();
    } else if (percent > it->Percent) {
        it->Percent = percent;
        SaveUserDataToStorage();
    }
}

// Works in two stages: refusals for what can't be trusted, repairs for what can be mended.
// Progress of 1.2 is cut to 1 and repeated regions are folded, while NaN, negative progress or a
// negative region id refuses the whole picture. On refusal the argument may already have its
// progress cut, but its list is unchanged.
bool VTCloudDataManager::CheckCloudGraph(VTDBGraph& graph) {
    if (!engine::IdValidator::Check(graph.GraphID, "cloud picture")) return false;
    if (!std::isfinite(graph.CompletePercent) || graph.CompletePercent < 0) {
        engine::Log::Warning("Cloud picture " + graph.GraphID + ": progress out of range; refused");
        return false;
    }
    graph.CompletePercent = std::min(graph.CompletePercent, 1.0f);
    // The catalogue's block count tightens the limit when the picture is known there with a count
    // above zero; otherwise the general limit stands.
    size_t bound = kMaxFillCount;
    if (DataManager::CData)
        if (auto entry = DataManager::CData->Find(graph.GraphID); entry && entry->blockCount > 0)
            bound = std::min(bound, static_cast<size_t>(entry->blockCount));
    std::vector<int> distinct;
    std::set<int> seen;
    for (int id : graph.ListBlock) {
        if (id < 0) {
            engine::Log::Warning("Cloud picture " + graph.GraphID +
                                 ": a negative region id; refused");
            return false;
        }
        // Keeps the first occurrence, so the fill order survives. With a block count of 3, {4, 4,
        // 7, 2} becomes {4, 7, 2} and passes, because the count is checked after folding.
        if (seen.insert(id).second) distinct.push_back(id);
    }
    if (distinct.size() > bound) {
        engine::Log::Warning(fmt::format("Cloud picture {}: {} regions, more than its {}; refused",
                                         graph.GraphID, distinct.size(), bound));
        return false;
    }
    graph.ListBlock = std::move(distinct);
    return true;
}

bool VTCloudDataManager::SaveOneGraphToLocal(VTDBGraph cloudGraph) {
    if (!CheckCloudGraph(cloudGraph)) return false;
    const std::string id = cloudGraph.GraphID;
    // The index learns the cloud's progress even if the local picture is kept below, so it shows
    // the furthest known state. Zero progress gets no entry.
    if (cloudGraph.CompletePercent > 0) AddOrUpdateMeta(id, cloudGraph.CompletePercent);
    GraphDataPtr local = DataManager::LoadGraphData(id, false);
    // Equal progress keeps the local picture: 0.6 against 0.6 returns false. Without a local
    // picture the cloud's is taken whatever its progress.
    if (local && !(cloudGraph.CompletePercent > local->CompletePercent)) {
        Log("SaveOneGraphToLocal " + id + ": local progress is as far along; kept");
        return false;
    }
    if (!DataManager::data) return false;
    auto record = std::make_shared<GraphData>();
    record->GraphID = id;
    record->AdsGet = cloudGraph.AdsGet;
    record->CompletePercent = cloudGraph.CompletePercent;
    record->ListBlock = cloudGraph.ListBlock;
    if (local) {
        // What only this device knows of the picture stays with it.
        record->LikeFlag = local->LikeFlag;
        record->completionTimestamp = local->completionTimestamp;
        // The cloud already holds what replaces it: no upload of the reset.
        DataManager::DeleteGraphData(id, false);
    }
    // The fill file is written before the record joins the list, so the list gains no picture
    // whose fills aren't on disk.
    if (!DataManager::SaveSinglePainting(record)) {
        engine::Log::Error("SaveOneGraphToLocal " + id + ": the fill file cannot be written");
        return false;
    }
    DataManager::data->AddGraph(record);
    DataManager::SaveGraphData();

    // The cloud's thumbnail becomes the picture's snapshot, so its cells show the player's
    // colours; a snapshot drawn from the fill order replaces it where the painting layer can.
    if (RenderSnapshot) {
        RenderSnapshot(id, record->ListBlock);
    } else if (const std::string& thumbnail = cloudGraph.Thumbnail(); !thumbnail.empty()) {
        auto* content = TKGameManager::ShareInstance.Get();
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(thumbnail.data());
        if (!content)
            Log("SaveOneGraphToLocal " + LogId(id) + ": no content layer for the thumbnail");
        else
            content->SaveByteToLocalCSprite(id, {bytes, bytes + thumbnail.size()});
    }
    // Also true when no snapshot could be made, since the progress itself is stored.
    return true;
}

std::optional<VTDBGraph> VTCloudDataManager::LoadGraph(const std::string& graphID) {
    GraphDataPtr local = DataManager::LoadGraphData(graphID, true);
    if (!local) return std::nullopt;
    VTDBGraph graph;
    graph.UUID = UUID;
    graph.ConvertGraphData(*local);
    // Set after the conversion, so the record carries the id that was asked for whatever the
    // conversion put there.
    graph.GraphID = graphID;
    // The id becomes part of a file name below; one that isn't valid never gets that far, and the
    // record goes back without a thumbnail.
    if (!engine::IdValidator::IsValid(graphID)) return graph;
    const auto data = engine::Paths::Current().data;
    if (auto png = engine::ReadFile(data / (graphID + "c.png"))) {
        auto small = TKGameManager::GetCompressedThumbnail(
            std::vector<std::uint8_t>(png->begin(), png->end()));
        graph.FileByte.assign(small.begin(), small.end());
    }
    return graph;
}

// Measures the ids and the region list alone; thumbnail and progress aren't counted. The replace
// handler keeps dump from throwing on text that isn't valid UTF-8.
size_t VTCloudDataManager::GraphJsonBytes(const VTDBGraph& graph) {
    engine::Json j{
        {"_UUID", graph.UUID}, {"_GraphID", graph.GraphID}, {"_listBlock", graph.ListBlock}};
    return j.dump(-1, ' ', false, engine::Json::error_handler_t::replace).size();
}

void VTCloudDataManager::UploadOneGraph(const std::string& graphID) {
    Log("UploadOneGraph " + graphID);
    if (UUID.empty() || !tables_) return;
    auto record = LoadGraph(graphID);
    if (!record) {
        Log("UploadOneGraph LoadGraph " + graphID + " null");
        return;
    }
    // Counts uploads in flight, so overlapping ones share one sync mark. With two running, the
    // first to finish leaves 1 and the mark stays; the second leaves 0 and clears it, unless a
    // sync run is active.
    ++playUploads_;
    SetSynchronizeStatus(true);
    engine::Ref<VTCloudDataManager> self(this);
    // Player and progress are captured as sent. The answer may come after another player has
    // signed in, whose index must not get this picture, or after more fills, which the cloud
    // doesn't hold yet.
    std::string uuid = UUID;
    float percent = record->CompletePercent;
    tables_->UpdateGraph(*record, [self, uuid, graphID, percent](bool ok) {
        auto* me = self.Get();
        if (!me) return;
        if (ok && me->UserData && me->UserData->UUID == uuid) me->AddOrUpdateMeta(graphID, percent);
        // The sync mark goes off whatever the outcome, once no upload and no run is going on.
        if (--me->playUploads_ <= 0 && !me->runActive_) {
            me->playUploads_ = 0;
            me->SetSynchronizeStatus(false);
        }
        if (ok)
            me->Log("UploadOneGraph " + graphID + "  complete:" + me->UserJsonForLog());
        else
            engine::Log::Warning("UploadOneGraph " + graphID +
                                 " failed; it goes up with its next save or the next check");
    });
}

// Takes the id by value because the routine outlives the call that started it; a reference could
// dangle once the wait begins.
engine::Routine VTCloudDataManager::HandleDelayUpdateOneGraph(std::string graphid, float delay) {
    co_await engine::WaitSeconds(delay);
    // Progress is read now, not when the upload was asked for.
    if (UserData) UploadOneGraph(graphid);
}
