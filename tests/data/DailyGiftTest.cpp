/*
 * Checks the daily gifts, the compensation mails and the cloud snapshot. Gift tables are read from
 * text resources into tracks, and a claim stores a date and raises a count for its track, which
 * later decides whether today's gift is taken. The clock and the time zone are set by the tests,
 * because a day here means a local day. Many checks follow a restart, which shows that the value
 * was saved and not merely held in memory.
 */
#include <gtest/gtest.h>

#include "data/CloudData.h"
#include "data/DailyManager.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "framework/CWSaveKey.h"
#include "framework/MsgEvent.h"
#include "tests/data/DataTestSupport.h"
#include "tests/data/EconomyTestSupport.h"

using Kind = Enum_HolidayItemsType;

TEST(DailyGiftTable, FirstFilledCellDecidesTheDaysGift) {
    DataHarness h;  // first: the engine sets its own resource folder
    ResourceScope resources;
    // After Day, the first filled cell from the left wins: day 2 has 20, 3 and 1, and the 20 under
    // Diamond is taken. A row without amounts is kept as None with 0. Day 5 has three cells
    // instead of six, which ends the reading, so day 6 does not appear.
    resources.Table("Configure/Gift", {"Day,Diamond,Hint,Bucket,Dropper,Brush", "1,,5,,,",
                                       "2,20,,3,,1", "3,,,,,", "4,,,,,7", "5,1,2", "6,30,,,,"});
    engine::LogCapture log;
    DailyManager daily;
    // The track starts with a foreign entry, to show that loading replaces the list and does not
    // add to it.
    std::vector<DailyGiftData> track{{9, Kind::Brush, 9}};
    daily.LoadConfigure("Configure/Gift", track);
    struct Want {
        int day;
        Kind kind;
        int value;
    } want[] = {{1, Kind::Hint, 5},
                {2, Kind::Diamond, 20},
                {3, Kind::None, 0},
                {4, Kind::Brush, 7},
                {5, Kind::None, 0}};
    ASSERT_EQ(track.size(), std::size(want)) << "the short row stops the reading and stays";
    for (size_t i = 0; i < track.size(); ++i) {
        EXPECT_EQ(track[i].Day, want[i].day);
        EXPECT_EQ(track[i].itemsType, want[i].kind) << "day " << want[i].day;
        EXPECT_EQ(track[i].Value, want[i].value) << "day " << want[i].day;
    }
    EXPECT_TRUE(log.Contains("LoadConfigure")) << "the failure is logged";

    resources.Table("Configure/Gift",
                    {"Day,Diamond,Hint,Bucket,Dropper,Brush", "1,x,,,,", "2,5,,,,"});
    // The amount x on day 1 is no number: the day stays in the track without a gift, and day 2 is
    // not reached.
    daily.LoadConfigure("Configure/Gift", track);
    ASSERT_EQ(track.size(), 1u) << "a malformed amount stops the reading too";
    EXPECT_EQ(track[0].itemsType, Kind::None);

    // A missing table leaves an empty track, not the one loaded before.
    daily.LoadConfigure("Configure/Missing", track);
    EXPECT_TRUE(track.empty());
}

TEST(DailyGiftTable, BuiltInTracksAreReadWhenTheObjectStarts) {
    DataHarness h;
    auto* daily = engine::GameObject::Create("DailyManager")->AddComponent<DailyManager>();
    EXPECT_EQ(DailyManager::ShareInstance.Get(), daily);
    EXPECT_TRUE(daily->ListOrdinary.empty());
    // The shared instance is set as soon as the component is added, but the tracks are filled only
    // when the first step runs.
    h.Step();
    ASSERT_EQ(daily->ListOrdinary.size(), 30u);
    ASSERT_EQ(daily->ListPremuim.size(), 30u);
    for (auto* track : {&daily->ListOrdinary, &daily->ListPremuim})
        for (size_t i = 0; i < track->size(); ++i) {
            // Days count from 1 without gaps, so a day's gift sits at index day - 1.
            EXPECT_EQ((*track)[i].Day, static_cast<int>(i + 1));
            EXPECT_NE((*track)[i].itemsType, Kind::None);
            EXPECT_GT((*track)[i].Value, 0);
        }
}

namespace {
// Local wall times in a zone 8 hours east of UTC, so that a local day differs from the UTC one.
std::int64_t Local(int day, int hour, int minute) {
    return engine::WallClock::FromLocal(2026, 1, day, hour, minute);
}
}  // namespace

TEST(DailyGift, OneClaimPerTrackPerLocalDay) {
    // In this notation the minus sign means east of UTC. The zone is set before the harness
    // exists, so the harness works in it from the start.
    TzScope tz("CST-8");
    DataHarness h;
    EXPECT_FALSE(DataManager::DailyGiftTodayIsComplete(DailyGiftType::Ordinary));
    EXPECT_EQ(DataManager::DailyGiftCount(DailyGiftType::Ordinary), 0);

    h.wall().SetUnix(Local(1, 23, 59));
    DataManager::DailyGiftGet(DailyGiftType::Ordinary);
    EXPECT_TRUE(DataManager::DailyGiftTodayIsComplete(DailyGiftType::Ordinary));
    EXPECT_FALSE(DataManager::DailyGiftTodayIsComplete(DailyGiftType::Premuim))
        << "tracks are apart";
    EXPECT_EQ(DataManager::GetKeyValue<std::string>(CWSaveKey::Key_DailyGift_Ordinary_Date),
              "01/01/2026 23:59:00");

    // Two minutes after the claim it is a new local day, but in UTC both moments lie on 1 January
    // (15:59 and 16:01). A comparison of UTC days would refuse the gift.
    h.wall().SetUnix(Local(2, 0, 1));
    EXPECT_FALSE(DataManager::DailyGiftTodayIsComplete(DailyGiftType::Ordinary))
        << "a new local day";
    DataManager::DailyGiftGet(DailyGiftType::Ordinary);
    // The opposite case: 08:00 local is 00:00 UTC on 2 January, while the claim at 00:01 local was
    // still 1 January in UTC. By local days it is the same day, so the gift stays taken.
    h.wall().SetUnix(Local(2, 8, 0));
    h.RestartGame();
    EXPECT_TRUE(DataManager::DailyGiftTodayIsComplete(DailyGiftType::Ordinary))
        << "claimed at 00:01 today";
    EXPECT_EQ(DataManager::DailyGiftCount(DailyGiftType::Ordinary), 2);
    // A value that names no track has no claims and counts as not taken.
    EXPECT_EQ(DataManager::DailyGiftCount(static_cast<DailyGiftType>(7)), 0);
    EXPECT_FALSE(DataManager::DailyGiftTodayIsComplete(static_cast<DailyGiftType>(7)));
}

TEST(DailyGift, ClaimDatesOfOtherTextsAreRead) {
    TzScope tz("UTC");
    struct Case {
        const char* text;
        bool today;
    } cases[] = {
        {"01/01/2026 08:00:00", true},  // the text this game writes
        {"1/1/2026 8:00:00 AM", true},  // an older US-style text
        {"2026/1/1 8:00:00", true},     // an older year-first text
        {"12/31/2025 23:59:59", false}, {"", false}, {"not a date", false},
    };
    DataHarness h;  // 2026-01-01 00:00
    // Noon on 1 January 2026 in UTC, so the 8 o'clock texts lie earlier on the same day. A text
    // that is empty or no date counts as no claim and leaves the gift open.
    h.wall().SetUnix(1767225600 + 12 * 3600);
    for (auto& c : cases) {
        DataManager::gameData->SetKeyValue(CWSaveKey::Key_DailyGift_Premuim_Date,
                                           std::string(c.text));
        EXPECT_EQ(DataManager::DailyGiftTodayIsComplete(DailyGiftType::Premuim), c.today) << c.text;
    }
}

TEST(DailyGift, CleanTimeMakesBothTracksClaimableAndKeepsTheCounts) {
    DataHarness h;
    DataManager::DailyGiftGet(DailyGiftType::Ordinary);
    DataManager::DailyGiftGet(DailyGiftType::Premuim);
    // Created after the two claims, so that it counts only the event of the cleaning.
    EventCounter events({MsgEvent::Msg_DailyGiftReflash});
    DataManager::DailyGiftCleanTime();
    EXPECT_EQ(events.Count(MsgEvent::Msg_DailyGiftReflash), 1);
    h.RestartGame();
    for (auto type : {DailyGiftType::Ordinary, DailyGiftType::Premuim}) {
        EXPECT_FALSE(DataManager::DailyGiftTodayIsComplete(type));
        EXPECT_EQ(DataManager::DailyGiftCount(type), 1);
    }
}

TEST(Compensation, AcceptedOnceForThisVersionAndThisPlayer) {
    DataHarness h;
    auto make = [](int id, std::string version, std::string uuid) {
        CompensateData c;
        c.ID = id;
        c.version = std::move(version);
        c.UUID = std::move(uuid);
        c.RewardValue = 50;
        return c;
    };
    // The cases start from the real player id and app version, so that each differs from the
    // accepted one in a single point.
    const std::string me = DataManager::GetGuid();
    const std::string v = DataManager::AppVersion;
    struct Case {
        const char* what;
        CompensateData data;
        bool accepted;
    } cases[] = {
        {"another app version", make(1, v + ".1", me), false},
        {"another player", make(1, v, me + "x"), false},
        {"no player", make(1, v, ""), false},
        {"this version and player", make(1, v, me), true},
    };
    for (auto& c : cases) EXPECT_EQ(DataManager::CanGetCompensata(c.data), c.accepted) << c.what;

    DataManager::AddCompensata(make(1, v, me));
    EXPECT_FALSE(DataManager::CanGetCompensata(make(1, v, me))) << "an id is received once";
    // Adding the same id again does not make a second entry.
    DataManager::AddCompensata(make(1, v, me));
    EXPECT_EQ(DataManager::gameData->ListCompensateData.size(), 1u);
    h.RestartGame();
    EXPECT_TRUE(DataManager::HasCompensata(1)) << "saved";
    // The refusal goes by id: a second compensation for the same player and version is still
    // accepted.
    EXPECT_TRUE(DataManager::CanGetCompensata(make(2, v, me)));
}

TEST(CloudSnapshot, WritesTheLiveStateAndBringsItBack) {
    DataHarness h;
    DataManager::CreateGraphData("g1");
    DataManager::SetToken(70);
    DataManager::SetToolCount(ToolType::Dropper, 8);
    DataManager::gameData->ListThemeBuyRecord = {"t1"};
    CloudData snapshot;
    // Gathers the live state into the snapshot and writes it to CloudData.json.
    snapshot.SerializeData();
    auto written = engine::ReadFile(h.dataDir() / "CloudData.json");
    ASSERT_TRUE(written);
    auto json = engine::ParseJson(*written);
    ASSERT_TRUE(json);
    EXPECT_EQ((*json)["Token"], 70);
    EXPECT_EQ((*json)["Tool_Dropper"], 8);
    EXPECT_EQ((*json)["ListThemeBuyRecord"][0], "t1");
    EXPECT_EQ((*json)["GraphProgress"]["ListGraphData"][0]["GraphID"], "g1");

    // These edits touch only the snapshot; the live state changes when SynchronizeData copies them
    // back.
    snapshot.Token = 5;
    snapshot.Tool_Hint = 9;
    snapshot.ListThemeBuyRecord = {"t2"};
    UploadRecorder upload;
    snapshot.SynchronizeData();
    EXPECT_EQ(upload.reasons.size(), 4u) << "one upload per tool counter";
    h.RestartGame();
    EXPECT_EQ(DataManager::GetToken(), 5);
    EXPECT_EQ(DataManager::GetToolCount(ToolType::Hint), 9);
}

TEST(CloudSnapshot, FlatCatalogueListAddsAndDeletes) {
    CAllSaveData all;
    auto entry = [](const char* id, OperationType op) {
        auto e = std::make_shared<CGraphData>();
        e->GraphID = id;
        e->operationType = op;
        return e;
    };
    all.AddData(entry("a", OperationType::add));
    all.AddData(entry("a", OperationType::add));
    all.AddData(entry("b", OperationType::add));
    // The entry's own operation type decides what AddData does. Adding a twice keeps both, and the
    // delete removes one of them: a, a, b becomes a, b.
    all.AddData(entry("a", OperationType::Delete));
    ASSERT_EQ(all.ListAll.size(), 2u);
    EXPECT_EQ(all.ListAll[0]->GraphID, "a");
    EXPECT_EQ(all.ListAll[1]->GraphID, "b");
}
