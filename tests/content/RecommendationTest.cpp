// The day's picks, the fostered new pictures and the home order, on the fixed wall clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

#include "content/RecommendationSystem.h"
#include "content/TKGameManager.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "engine/testing/ScopedTimeZone.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"
#include "tests/data/DataTestSupport.h"

using namespace PaitingRecommendationSystem;
using Strings = std::vector<std::string>;
using List = std::vector<CGraphDataPtr>;

namespace {

using engine::test::ScopedTimeZone;

constexpr std::int64_t kDay = 86400;

// Entries "p0", "p1", ... with the given scores (5 when not given).
List Catalogue(int count, std::function<int(int)> score = nullptr) {
    List list;
    for (int i = 0; i < count; ++i) {
        auto e = std::make_shared<CGraphData>();
        e->GraphID = "p" + std::to_string(i);
        e->Score = score ? score(i) : 5;
        list.push_back(e);
    }
    return list;
}
// Turns an id such as "p17" back into 17, so picks can be checked against catalogue positions.
// std::stoi throws when no number follows the first letter, so this suits Catalogue's ids alone.
int IndexOf(const std::string& id) {
    return std::stoi(id.substr(1));
}
// Gives the picture local progress, which takes it out of the candidates for the day's picks.
void Start(const std::string& id) {
    DataManager::CreateGraphData(id)->CompletePercent = 0.25f;
}

}  // namespace

// Runs the system on a seeded random source and a wall clock that the tests move by hand. History
// lives both in the component and in the state file, so tests that prepare a state write the file
// and then call LoadData.
class RecommendationTest : public ::testing::Test {
  protected:
    // The fixed seed makes the draws repeatable. With no state file yet, LoadData leaves an empty
    // history.
    void SetUp() override {
        engine::Random::Current().Seed(7);
        rec = engine::GameObject::Create("Rec")->AddComponent<RecommendationSystem>();
        rec->LoadData();
    }
    // Listeners sit in a static centre and would outlive the test, along with the locals their
    // delegates refer to.
    void TearDown() override { Torvesk::CWNotificationDelegateCenter::removeAllEventListener(); }
    std::filesystem::path File() const { return h.dataDir() / RecommendationSystem::FileName; }
    // Filters by the `today` member and not by the clock, so a test that moves the date must set
    // `today` as well.
    std::vector<RecommendRecord> Today(bool fostered) const {
        std::vector<RecommendRecord> out;
        for (auto& r : rec->runtimeData().history)
            if (r.date == today && r.isFostered == fostered) out.push_back(r);
        return out;
    }
    void NextDay(int days = 1) { h.wall().Advance(static_cast<double>(days * kDay)); }

    // Declared before the harness, so the zone is in force when the game starts and is restored
    // after the game has gone.
    ScopedTimeZone tz{"UTC0"};
    DataHarness h;
    RecommendationSystem* rec = nullptr;
    std::string today = "2026-01-01";
};

TEST_F(RecommendationTest, TheDaysPicksComeFromTheBestUnstartedPictures) {
    // Scores fall with the index, so the pool is the first 20 unstarted entries.
    List list = Catalogue(60, [](int i) { return 100 - i; });
    // With three started, the best 20 unstarted are p1, p2, p4 to p6 and p8 to p22, hence the
    // index bound of 23 below.
    for (std::string id : {"p0", "p3", "p7"}) Start(id);
    List shown = rec->GetMainDisplayList(list);

    auto picks = Today(false);
    ASSERT_GE(picks.size(), 4u);
    ASSERT_LE(picks.size(), 8u);
    std::set<std::string> ids;
    for (size_t i = 0; i < picks.size(); ++i) {
        // The stored order counts up from 0 without gaps; the home list relies on it to repeat the
        // draw's order.
        EXPECT_EQ(picks[i].sortOrder, static_cast<int>(i));
        int index = IndexOf(picks[i].graphID);
        EXPECT_LT(index, 23) << "inside the pool of 20";
        EXPECT_NE(index, 0);
        EXPECT_NE(index, 3);
        EXPECT_NE(index, 7);
        ids.insert(picks[i].graphID);
    }
    // The set drops repeats, so equal sizes mean no picture was picked twice.
    EXPECT_EQ(ids.size(), picks.size());
    EXPECT_TRUE(Today(true).empty()) << "a fresh state opens the new-picture window";

    // Every entry once: the picks first, in their order, then the rest newest first.
    ASSERT_EQ(shown.size(), list.size());
    for (size_t i = 0; i < picks.size(); ++i) {
        EXPECT_EQ(shown[i]->GraphID, picks[i].graphID);
        EXPECT_TRUE(shown[i]->Recommend);
    }
    // p59 has the lowest score and lies outside the pool, so it cannot be among the picks and must
    // lead the rest.
    EXPECT_EQ(shown[picks.size()]->GraphID, "p59");
    EXPECT_FALSE(shown.back()->Recommend);

    // The same day adds nothing, not even for another category.
    auto saved = engine::ReadFile(File());
    // A different, shorter list on the same date must leave both the history and the file's text
    // untouched.
    rec->GetMainDisplayList(Catalogue(10));
    EXPECT_EQ(rec->runtimeData().history.size(), picks.size());
    EXPECT_EQ(engine::ReadFile(File()), saved);

    // The count is drawn from 4..8, every value possible.
    std::set<size_t> counts;
    for (int seed = 0; seed < 60; ++seed) {
        engine::Random::Current().Seed(static_cast<std::uint32_t>(seed));
        // The day's records would block a second draw on the same date, so each seed starts from
        // an empty history.
        rec->DebugClearAllHistory();
        rec->RefreshDaily(list);
        counts.insert(Today(false).size());
    }
    EXPECT_EQ(counts, (std::set<size_t>{4, 5, 6, 7, 8}));
}

TEST_F(RecommendationTest, FewOrNoCandidates) {
    // Five entries with two started leave three candidates, below the usual minimum of 4.
    List list = Catalogue(5);
    Start("p0");
    Start("p1");
    rec->RefreshDaily(list);
    EXPECT_EQ(Today(false).size(), 3u) << "fewer than 4: every candidate";

    rec->DebugClearAllHistory();
    // The first refresh saved a file; it is removed so that the check below shows whether the
    // empty draw writes one.
    std::filesystem::remove(File());
    for (std::string id : {"p2", "p3", "p4"}) Start(id);
    rec->RefreshDaily(list);
    EXPECT_TRUE(rec->runtimeData().history.empty());
    EXPECT_FALSE(std::filesystem::exists(File())) << "nothing to pick, nothing saved";
    // An empty draw does not use up the day. The longer list adds p5, p6 and p7, which are
    // unstarted.
    rec->RefreshDaily(Catalogue(8));
    EXPECT_FALSE(rec->runtimeData().history.empty()) << "the next call tries again";
}

TEST_F(RecommendationTest, LongListsPickOnlyInsideTheIndexWindow) {
    struct Case {
        int total;
        int lo, hi;  // the indices that may be picked
    };
    // One entry past 3000 switches from the whole list to a window: for 3001 entries, indices 1500
    // to 2001, both included.
    for (Case c : {Case{3000, 0, 2999}, Case{3001, 1500, 2001}}) {
        rec->DebugClearAllHistory();
        // The best scores lie outside the window; the pool must not see them.
        List list = Catalogue(c.total, [&](int i) { return i < 20 || i > c.total - 20 ? 50 : 5; });
        rec->RefreshDaily(list);
        for (auto& r : Today(false)) {
            EXPECT_GE(IndexOf(r.graphID), c.lo) << c.total;
            EXPECT_LE(IndexOf(r.graphID), c.hi) << c.total;
            // At 3000 the whole list counts. Indices 0 to 19 and 2981 to 2999 score 50, which is
            // 39 entries, enough to fill the pool of 20 without any entry of score 5.
            if (c.total == 3000) {
                EXPECT_TRUE(IndexOf(r.graphID) < 20 || IndexOf(r.graphID) > 2980);
            }
        }
    }
    // The window's last index can be picked: the rest of the window was picked before.
    SaveData state;
    // A current update tick keeps fostered pictures out of this draw.
    state.lastS3UpdateTick = TKDateTime::Now().Ticks();
    // Marks 1500 to 2000 as picked the day before. Pictures in this history are not drawn again,
    // so p2001 is the one candidate left in the window.
    for (int i = 1500; i < 2001; ++i)
        state.history.push_back({"p" + std::to_string(i), "2025-12-31", 0, false});
    ASSERT_TRUE(engine::WriteFileAtomic(File(), state.ToJson().dump(2)));
    // Replaces the history left in memory by the loop above with the prepared one.
    rec->LoadData();
    rec->RefreshDaily(Catalogue(3001));
    auto picks = Today(false);
    ASSERT_FALSE(picks.empty());
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0].graphID, "p2001");
}

TEST_F(RecommendationTest, FosteredNewPicturesAfterADayWithoutUpdate) {
    // The 20 odd entries score 9 and fill the pool exactly, while the 20 even ones score 6, inside
    // the fostered band. The two draws therefore take from separate halves.
    List list = Catalogue(40, [](int i) { return i % 2 ? 9 : 6; });
    NextDay();
    // The clock has moved by a day; the filter date has to follow by hand.
    today = "2026-01-02";
    List shown = rec->GetMainDisplayList(list);
    auto picks = Today(false);
    auto fostered = Today(true);
    ASSERT_EQ(fostered.size(), 2u);
    for (auto& f : fostered) {
        // Fostered records carry the fixed order 99, which sorts them behind the day's picks,
        // numbered 0 to 7 at most.
        EXPECT_EQ(f.sortOrder, 99);
        EXPECT_EQ(IndexOf(f.graphID) % 2, 0) << "score 5..8 only";
        for (auto& p : picks) EXPECT_NE(f.graphID, p.graphID);
    }
    // Fostered first with the new badge, then the day's picks.
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(shown[i]->GraphID, fostered[i].graphID);
        EXPECT_TRUE(shown[i]->flag_new);
        EXPECT_FALSE(shown[i]->Recommend);
    }
    EXPECT_EQ(shown[2]->GraphID, picks[0].graphID);
    EXPECT_TRUE(shown[2]->Recommend);

    // A catalogue update reopens the window: real new pictures lead, newest first, and the
    // fostered ones fall back among the rest without their badge.
    rec->NotifyS3UpdateReceived();
    list = Catalogue(40, [](int i) { return i % 2 ? 9 : 6; });  // the catalogue as reloaded
    // p10 and p30 stand for truly new pictures; the higher index counts as newer and so comes
    // first.
    list[10]->flag_new = true;
    list[30]->flag_new = true;
    shown = rec->GetMainDisplayList(list);
    EXPECT_EQ(shown[0]->GraphID, "p30");
    EXPECT_EQ(shown[1]->GraphID, "p10");
    EXPECT_TRUE(shown[0]->flag_new);
    // The day's picks were drawn before the update and are kept, now behind the two new pictures.
    EXPECT_EQ(shown[2]->GraphID, picks[0].graphID);
    for (auto& f : fostered) {
        auto it = std::find_if(shown.begin(), shown.end(),
                               [&](auto& e) { return e->GraphID == f.graphID; });
        ASSERT_NE(it, shown.end());
        // Two new pictures and the day's picks come first, so a fostered one can stand no earlier
        // than index 2 + picks.size().
        EXPECT_GE(it - shown.begin(), static_cast<long>(2 + picks.size()));
        EXPECT_FALSE((*it)->flag_new);
    }
}

TEST_F(RecommendationTest, HistoryKeepsThreeHundredRecordsAndShowsTenDays) {
    // 298 records from long ago, then dated ones 10 and 11 days back.
    SaveData state;
    state.lastS3UpdateTick = TKDateTime::Now().Ticks();
    for (int i = 0; i < 296; ++i)
        state.history.push_back({"old" + std::to_string(i), "2025-01-01", 0, false});
    state.history.push_back({"p1", "2025-12-22", 1, false});  // 10 days back
    state.history.push_back({"p2", "2025-12-22", 0, false});
    state.history.push_back({"p3", "2025-12-21", 0, false});  // 11 days back
    state.history.push_back({"p4", "not a date", 0, false});
    ASSERT_TRUE(engine::WriteFileAtomic(File(), state.ToJson().dump(2)));
    rec->LoadData();
    // The prepared history sits exactly at the cap, so each record added by the next draw must
    // push out one old record.
    ASSERT_EQ(rec->runtimeData().history.size(), 300u);

    // p0 to p4 score 1 against 25 entries scoring 9, so they stay out of the pool of 20. The
    // places of p1 to p4 then depend on their history records alone.
    List list = Catalogue(30, [](int i) { return i < 5 ? 1 : 9; });
    List shown = rec->GetMainDisplayList(list);
    auto picks = Today(false);
    ASSERT_GE(picks.size(), 4u);
    auto stored = SaveData::FromJson(*engine::ReadFile(File()));
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->history.size(), 300u) << "cut to the last 300";
    EXPECT_EQ(stored->history.back().date, today);
    // With 4 picks, for example, old0 to old3 are cut from the front and old4 becomes the first
    // record.
    EXPECT_EQ(stored->history.front().graphID, "old" + std::to_string(picks.size()));

    // After the day's picks: the records of the last 10 days, newest date first, then order.
    Strings after;
    for (size_t i = picks.size(); i < picks.size() + 2; ++i) after.push_back(shown[i]->GraphID);
    // Both records share a date, so sortOrder decides: p2 has 0 and p1 has 1, although p1 was
    // stored first.
    EXPECT_EQ(after, (Strings{"p2", "p1"}));
    EXPECT_EQ(shown[picks.size() + 2]->GraphID, "p29") << "p3 and p4 are not recent";
    // A date that cannot be parsed counts as not recent. The limit itself is included: 2025-12-22
    // is exactly 10 days before 2026-01-01.
    EXPECT_FALSE(RecommendationSystem::IsWithinDays("not a date", 10));
    EXPECT_TRUE(RecommendationSystem::IsWithinDays("2025-12-22", 10));
    EXPECT_FALSE(RecommendationSystem::IsWithinDays("2025-12-21", 10));
}

TEST_F(RecommendationTest, TheDayTurnsAtLocalMidnight) {
    // Overrides the fixture's UTC for this test. POSIX zone strings count west as positive, so
    // "JST-9" is nine hours ahead of UTC.
    ScopedTimeZone tokyo("JST-9");
    // 23:59:59 on 2026-01-01 in Tokyo (14:59:59 UTC): the day turns at local midnight.
    h.wall().SetUnix(1767225600 + 15 * 3600 - 1);
    List list = Catalogue(50);
    // Loads again so that the state is built under the new zone and the moved clock.
    rec->LoadData();
    rec->RefreshDaily(list);
    size_t first = rec->runtimeData().history.size();
    ASSERT_GT(first, 0u);
    EXPECT_EQ(rec->runtimeData().history.front().date, "2026-01-01");
    // Now 23:59:59.5 local time; the next half second lands exactly on midnight, which already
    // belongs to the new day.
    h.wall().Advance(0.5);
    rec->RefreshDaily(list);
    EXPECT_EQ(rec->runtimeData().history.size(), first) << "the same local day";
    h.wall().Advance(0.5);
    rec->RefreshDaily(list);
    ASSERT_GT(rec->runtimeData().history.size(), first);
    EXPECT_EQ(rec->runtimeData().history.back().date, "2026-01-02");
}

TEST_F(RecommendationTest, StateFileSavesAtomicallyAndAnUnreadableOneIsSetAside) {
    rec->RefreshDaily(Catalogue(10));
    auto text = engine::ReadFile(File());
    ASSERT_TRUE(text);
    // Compares where the keys first appear in the text, which fixes the order of the fields in the
    // file.
    EXPECT_LT(text->find("\"lastS3UpdateTick\""), text->find("\"history\""));
    EXPECT_LT(text->find("\"graphID\""), text->find("\"date\""));
    EXPECT_LT(text->find("\"sortOrder\""), text->find("\"isFostered\""));
    EXPECT_NE(text->find("\n  "), std::string::npos) << "pretty-printed";

    // Three ways to be unreadable: cut off inside the array, a history of the wrong type, and a
    // top level that is no object.
    for (std::string bad : {"{\"history\": [", "{\"history\": 5}", "[]"}) {
        ASSERT_TRUE(engine::WriteFileAtomic(File(), bad));
        engine::LogCapture log;
        rec->LoadData();
        EXPECT_TRUE(rec->runtimeData().history.empty()) << bad;
        // The replacement state starts with the current tick, as if an update had just arrived, so
        // pictures are not fostered at once.
        EXPECT_EQ(rec->runtimeData().lastS3UpdateTick, TKDateTime::Now().Ticks());
        EXPECT_FALSE(std::filesystem::exists(File())) << bad;
        EXPECT_TRUE(std::filesystem::exists(File().string() + ".corrupt")) << bad;
        // Cleared so that the next round's check sees the file set aside by that round.
        std::filesystem::remove(File().string() + ".corrupt");
    }
}

TEST_F(RecommendationTest, DebugNewDayMovesParsableDatesBack) {
    engine::LogCapture log;
    // With an empty history there is nothing to move, and the call reports that in the log.
    rec->DebugSimulateNewDay();
    EXPECT_TRUE(log.Contains("没有推荐记录"));
    SaveData state;
    state.lastS3UpdateTick = TKDateTime::Now().Ticks();
    state.history = {{"p1", "2026-01-01", 0, false}, {"p2", "junk", 1, false}};
    ASSERT_TRUE(engine::WriteFileAtomic(File(), state.ToJson().dump(2)));
    int refreshes = 0;
    Torvesk::CWNotificationDelegateCenter::addEventListener(
        MsgEvent::Msg_ReflashAllUI, Torvesk::CWOnNotificationDelegate::Anonymous(
                                        [&](const Torvesk::Notification&) { ++refreshes; }));
    rec->DebugSimulateNewDay();
    auto& h2 = rec->runtimeData().history;
    EXPECT_EQ(h2[0].date, "2025-12-31");
    EXPECT_EQ(h2[1].date, "junk");
    // The update tick moves back together with the dates, so the window for new pictures ages by
    // the same day.
    EXPECT_EQ(rec->runtimeData().lastS3UpdateTick,
              state.lastS3UpdateTick - TKDateTime::TicksPerDay);
    EXPECT_EQ(refreshes, 1);
    // p1's record now carries yesterday's date, so the current date has no picks and a new draw
    // takes place.
    rec->RefreshDaily(Catalogue(10));
    EXPECT_FALSE(Today(false).empty()) << "today is free again";
}

TEST_F(RecommendationTest, StartsAsAModuleAndHearsOfCatalogueUpdates) {
    bool ready = false;
    // The callback does not run inside StartRoutine; the routine finishes within the next two
    // frames.
    rec->StartRoutine(rec->Initialize([&](bool ok) { ready = ok; }));
    EXPECT_FALSE(ready);
    h.Step(2);
    EXPECT_TRUE(ready);

    // A second component must not take over Instance while the first one is alive.
    auto* second = engine::GameObject::Create("Rec2")->AddComponent<RecommendationSystem>();
    (void)second;
    h.Step();
    EXPECT_EQ(RecommendationSystem::Instance.Get(), rec);

    // Three days apart, the old tick and the current one cannot be confused in the checks below.
    NextDay(3);
    ASSERT_TRUE(TKGameManager::NotifyS3UpdateReceived);
    // The content client reaches the system through this static hook. The call both updates the
    // tick in memory and saves it at once.
    TKGameManager::NotifyS3UpdateReceived();
    EXPECT_EQ(rec->runtimeData().lastS3UpdateTick, TKDateTime::Now().Ticks());
    auto stored = SaveData::FromJson(*engine::ReadFile(File()));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->lastS3UpdateTick, TKDateTime::Now().Ticks());
    // Destruction completes with the next frame and must clear the hook, or the client would call
    // into a component that is gone.
    engine::Destroy(rec->gameObject());
    h.Step();
    EXPECT_FALSE(TKGameManager::NotifyS3UpdateReceived);
}
