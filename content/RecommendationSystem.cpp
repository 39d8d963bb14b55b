/*
 * Builds the display order of a picture list and keeps a saved history of the daily picks behind
 * it. GetMainDisplayList first has RefreshDaily add today's records, then works through the
 * history in steps, where the first step to claim a picture id keeps it. LoadData has to run
 * before that, since a refresh writes the in-memory state over the state file. Catalogue merges
 * reach the live instance through a static hook set in Awake; they restart the one-day window that
 * decides whether real or fostered new pictures lead the list.
 */
#include "content/RecommendationSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <set>
#include <unordered_map>

#include "content/TKGameManager.h"
#include "data/DataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"
#include "framework/TKDateTime.h"

namespace PaitingRecommendationSystem {
namespace {
std::filesystem::path StateFile() {
    return engine::Engine::Get().GetPaths().data / RecommendationSystem::FileName;
}
std::string DateText(const TKDateTime& d) {
    return fmt::format("{:04}-{:02}-{:02}", d.Year(), d.Month(), d.Day());
}
std::string Today() {
    return DateText(TKDateTime::Now());
}
bool IsStarted(const std::string& id) {
    auto record = DataManager::LoadGraphData(id, false);
    return record && record->CompletePercent > 0;
}
// Lists over 3000 entries leave out their oldest 1500 and newest 1000 entries.
bool InWindow(int index, int total) {
    // A list of 3000 passes whole; at 3001 only indexes 1500 to 2001 pass, both ends included.
    if (total <= RecommendationSystem::WINDOW_MIN_TOTAL) return true;
    return index >= RecommendationSystem::EXCLUDE_EARLY_COUNT &&
           index <= total - RecommendationSystem::EXCLUDE_RECENT_COUNT;
}
template <class T>
void Shuffle(std::vector<T>& list) {
    std::shuffle(list.begin(), list.end(), engine::Random::Current().Generator());
}
}  // namespace

void RecommendationSystem::Awake() {
    // A second component removes its own game object and leaves the first one's Instance and hook
    // as they are.
    if (Instance && Instance.Get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    Instance = this;
    TKGameManager::NotifyS3UpdateReceived = [] {
        if (auto* me = Instance.Get()) me->NotifyS3UpdateReceived();
    };
}

void RecommendationSystem::OnDestroy() {
    // A duplicate destroyed by Awake comes through here too and must not clear the live instance's
    // hook.
    if (Instance.Get() != this) return;
    Instance = nullptr;
    TKGameManager::NotifyS3UpdateReceived = nullptr;
}

engine::Routine RecommendationSystem::Initialize(std::function<void(bool)> onComplete) {
    LoadData();
    co_await engine::NextFrame();
    if (onComplete) onComplete(true);
}

void RecommendationSystem::LoadData() {
    const auto file = StateFile();
    if (auto text = engine::ReadFile(file)) {
        if (auto parsed = SaveData::FromJson(*text)) {
            _runtimeData = std::move(*parsed);
            return;
        }
        engine::Log::Error("[RecSystem] " + file.string() + " is unreadable; set aside as " +
                           engine::SetAside(file).string() + ", starting afresh");
    }
    _runtimeData = SaveData{};
    // A fresh state counts as just updated, so the window is open and no fostered pictures are
    // picked for the first day.
    _runtimeData.lastS3UpdateTick = TKDateTime::Now().Ticks();
}

void RecommendationSystem::SaveDataToDisk() {
    auto& history = _runtimeData.history;
    // Records are appended in time order, so the front holds the oldest: with 306 records the
    // first 6 go.
    if (history.size() > HISTORY_MAX_RECORDS)
        history.erase(history.begin(), history.end() - HISTORY_MAX_RECORDS);
    if (!engine::WriteFileAtomic(StateFile(), _runtimeData.ToJson().dump(2)))
        engine::Log::Error("[RecSystem] Save Error: cannot write " + StateFile().string());
}

void RecommendationSystem::NotifyS3UpdateReceived() {
    _runtimeData.lastS3UpdateTick = TKDateTime::Now().Ticks();
    SaveDataToDisk();
    engine::Log::Info("[RecSystem] 检测到S3更新，重置新图活跃期起始时间点。");
}

bool RecommendationSystem::NewWindowOpen() const {
    // Counts elapsed time, not calendar days: an update at 18:00 keeps the window open until just
    // before 18:00 the next day.
    return TKDateTime::Now().Ticks() - _runtimeData.lastS3UpdateTick <
           NEW_EXPIRY_DAYS * TKDateTime::TicksPerDay;
}

void RecommendationSystem::RefreshDaily(const std::vector<CGraphDataPtr>& allConfigs) {
    const std::string today = Today();
    auto& history = _runtimeData.history;
    // One record of today is enough to return, so the first list that yields candidates fixes the
    // picks for the whole day.
    if (std::any_of(history.begin(), history.end(), [&](auto& r) { return r.date == today; }))
        return;
    const int total = static_cast<int>(allConfigs.size());
    std::set<std::string> excluded;
    // The whole kept history is excluded, not just its recent days, so a picture can be picked
    // again only once its record is gone.
    for (auto& r : history) excluded.insert(r.graphID);

    struct Candidate {
        CGraphDataPtr entry;
        int index;
    };
    std::vector<Candidate> candidates;
    for (int i = 0; i < total; ++i) {
        auto& e = allConfigs[static_cast<size_t>(i)];
        if (e && InWindow(i, total) && !excluded.count(e->GraphID) && !IsStarted(e->GraphID))
            candidates.push_back({e, i});
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](auto& a, auto& b) { return a.entry->Score > b.entry->Score; });
    if (candidates.size() > CANDIDATE_POOL_SIZE) candidates.resize(CANDIDATE_POOL_SIZE);
    if (candidates.empty()) return;

    const int n = engine::Random::Current().Range(DAILY_REC_COUNT_MIN, DAILY_REC_COUNT_MAX);
    // Shuffling after the cut to the 20 best scores makes the picks a random draw from those. With
    // 3 candidates and n at 6, all 3 are taken with sortOrder 0 to 2.
    Shuffle(candidates);
    const int picks = std::min(n, static_cast<int>(candidates.size()));
    for (int i = 0; i < picks; ++i)
        history.push_back({candidates[static_cast<size_t>(i)].entry->GraphID, today, i, false});

    if (!NewWindowOpen()) {
        // Adds the picks just made, so that no picture is both recommended and fostered today.
        for (auto& r : history) excluded.insert(r.graphID);
        std::vector<CGraphDataPtr> fostered;
        for (int i = 0; i < total && fostered.size() < 50; ++i) {
            auto& e = allConfigs[static_cast<size_t>(i)];
            if (e && InWindow(i, total) && e->Score >= 5 && e->Score <= 8 &&
                !excluded.count(e->GraphID) && !IsStarted(e->GraphID))
                fostered.push_back(e);
        }
        if (!fostered.empty()) {
            Shuffle(fostered);
            const size_t count = std::min<size_t>(FOSTERED_NEW_COUNT, fostered.size());
            // 99 lies above the order numbers of the regular picks, so on later days fostered
            // pictures follow that day's picks.
            for (size_t i = 0; i < count; ++i)
                history.push_back({fostered[i]->GraphID, today, 99, true});
            engine::Log::Info(
                fmt::format("[RecSystem] S3无更新，额外挑选了 {} 张图作为“伪新图”展示。", count));
        }
    }
    SaveDataToDisk();
    engine::Log::Info(fmt::format("[RecSystem] 成功为今日生成了 {} 张新推荐图。", picks));
}

std::vector<CGraphDataPtr> RecommendationSystem::GetMainDisplayList(
    const std::vector<CGraphDataPtr>& allConfigs) {
    RefreshDaily(allConfigs);
    const bool newWindow = NewWindowOpen();
    std::unordered_map<std::string, CGraphDataPtr> byId;
    for (auto& e : allConfigs) {
        if (!e) continue;
        e->Recommend = false;
        if (!newWindow) e->flag_new = false;
        byId.emplace(e->GraphID, e);
    }
    std::set<std::string> placed;
    std::vector<CGraphDataPtr> result;
    result.reserve(allConfigs.size());
    auto place = [&](const CGraphDataPtr& e) {
        placed.insert(e->GraphID);
        result.push_back(e);
    };
    // The entry of a history record when it is in the list and not placed yet.
    auto unplaced = [&](const RecommendRecord& r) -> CGraphDataPtr {
        auto it = byId.find(r.graphID);
        return it != byId.end() && !placed.count(r.graphID) ? it->second : nullptr;
    };
    const std::string today = Today();
    const auto& history = _runtimeData.history;

    if (newWindow) {
        for (auto it = allConfigs.rbegin(); it != allConfigs.rend(); ++it)
            if (*it && (*it)->flag_new && !placed.count((*it)->GraphID)) place(*it);
    } else {
        for (auto& r : history)
            if (r.date == today && r.isFostered)
                if (auto e = unplaced(r)) {
                    e->flag_new = true;
                    e->Recommend = false;
                    place(e);
                }
    }

    std::vector<const RecommendRecord*> todays, recent;
    for (auto& r : history) {
        if (r.date == today) {
            // A fostered record of today is not a pick; if an update reopened the window since the
            // refresh, its picture falls through to the later steps.
            if (!r.isFostered) todays.push_back(&r);
        } else if (IsWithinDays(r.date, HISTORY_RETAIN_DAYS)) {
            recent.push_back(&r);
        }
    }
    std::stable_sort(todays.begin(), todays.end(),
                     [](auto* a, auto* b) { return a->sortOrder < b->sortOrder; });
    for (auto* r : todays)
        if (auto e = unplaced(*r)) {
            e->Recommend = true;
            place(e);
        }
    std::stable_sort(recent.begin(), recent.end(), [](auto* a, auto* b) {
        // The YYYY-MM-DD text sorts like the dates themselves, so the newest day comes first.
        if (a->date != b->date) return a->date > b->date;
        return a->sortOrder < b->sortOrder;
    });
    for (auto* r : recent)
        if (auto e = unplaced(*r)) {
            e->Recommend = false;
            place(e);
        }

    // What is left goes from the end of the list to its front, and an entry repeating a placed id
    // is dropped.
    for (auto it = allConfigs.rbegin(); it != allConfigs.rend(); ++it)
        if (*it && !placed.count((*it)->GraphID)) {
            (*it)->flag_new = false;
            place(*it);
        }
    return result;
}

bool RecommendationSystem::IsWithinDays(const std::string& dateStr, int days) {
    auto date = TKDateTime::Parse(dateStr);
    if (!date) return false;
    const std::int64_t diff = TKDateTime::Now().Date().Ticks() - date->Ticks();
    // With days at 10 on 20 March, 10 March passes and 9 March does not; a future date also
    // passes.
    return diff / TKDateTime::TicksPerDay <= days;
}

void RecommendationSystem::DebugSimulateNewDay() {
    LoadData();
    if (_runtimeData.history.empty()) {
        engine::Log::Warning("[RecSystem] 没有推荐记录，无法模拟。");
        return;
    }
    // Today's records become yesterday's, so the next RefreshDaily picks again. The update time
    // moves back by the same day, so the new window ages along with them.
    for (auto& r : _runtimeData.history)
        if (auto date = TKDateTime::Parse(r.date))
            r.date = DateText(date->AddTicks(-TKDateTime::TicksPerDay));
    _runtimeData.lastS3UpdateTick -= TKDateTime::TicksPerDay;
    SaveDataToDisk();
    Torvesk::CWNotificationDelegateCenter::dispatchEvent(MsgEvent::Msg_ReflashAllUI);
    engine::Log::Info(
        "[RecSystem] Debug: 已模拟新的一天（历史日期已回拨）。请重新运行 RefreshDaily "
        "以生成新推荐。");
}

void RecommendationSystem::DebugClearAllHistory() {
    // Today's records go too, so the next list request picks again; the update time stays.
    _runtimeData.history.clear();
    SaveDataToDisk();
    engine::Log::Info("[RecSystem] Debug: 已清空所有推荐记录。");
}

}  // namespace PaitingRecommendationSystem
