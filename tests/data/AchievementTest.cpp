/*
 * Follows achievements from the configured table through counting to storage. The table gives each
 * id its reward steps; a record counts either a plain number or a list of distinct items, and a
 * step is ready when the count reaches the threshold at the record's RewardIndex. The table list
 * and DataManager are static, so a test that wants its own table loads it before DataHarness
 * starts the game, which creates a record for each configured id.
 */
#include <gtest/gtest.h>

#include "data/AchievementConfigure.h"
#include "data/AchievementRecordManager.h"
#include "data/MonthDailyData.h"
#include "engine/log/Log.h"
#include "tests/data/DataTestSupport.h"
#include "tests/data/EconomyTestSupport.h"

namespace {

// Keeps the table's order, so comparisons also check the order in which rows were read.
std::vector<std::string> Ids() {
    std::vector<std::string> ids;
    for (auto& e : AchievmentConfigureManager::ListData) ids.push_back(e->ID);
    return ids;
}

// A table of its own for the test, read as at start-up; emptied afterwards.
struct TableScope {
    // As a member, the resource override is in place before the constructor body loads the table
    // and is removed after the destructor has emptied the list.
    ResourceScope resources;
    explicit TableScope(const std::vector<std::string>& rows) {
        resources.Table("Configure/AchievementConfigure", rows);
        // Rows read by an earlier test are dropped first, so the list holds this table alone.
        AchievmentConfigureManager::ListData.clear();
        AchievmentConfigureManager::LoadAchievementConfigure();
    }
    ~TableScope() { AchievmentConfigureManager::ListData.clear(); }
};

// Five fixed columns come first, then steps in groups of threshold, item and reward.
const char* kHeader = "ID,TextID,DesID,Icon,Group,Value1,Item1,Reward1,Value2,Item2,Reward2";

}  // namespace

TEST(AchievementTable, CommentRowsAreSkippedAndStepsReadInGroupsOfThree) {
    // The login row reads as two steps, 3 for 10 and 7 for 20. The comment rows differ in their
    // leading blanks, and the last row ends before any step.
    TableScope table({kHeader,
                      "achievement__login,t_login,d_login,icon,x,3,Diamond,10,7,Diamond,20",
                      "/// tools,,,,", "  ///also a comment,1,2",
                      "achievement__usehint,t_hint,d_hint,icon,x,10,,5,,,",
                      "achievement__share,t_share,d_share"});
    EXPECT_EQ(Ids(), (std::vector<std::string>{"achievement__login", "achievement__usehint",
                                               "achievement__share"}));
    auto login = AchievmentConfigureManager::GetAchievementConfigureData("ACHIEVEMENT__LOGIN");
    ASSERT_TRUE(login) << "ids compare ignoring case";
    EXPECT_EQ(login->TextID, "t_login");
    EXPECT_EQ(login->DesID, "d_login");
    ASSERT_EQ(login->ListReward.size(), 2u);
    EXPECT_EQ(login->ListReward[1].Value, 7);
    EXPECT_EQ(login->ListReward[1].Reward, 20);
    // Steps are indexed from 0, so 2 is past the end and gives null instead of failing.
    EXPECT_EQ(login->GetAchievementRewardData(2), nullptr);
    EXPECT_EQ(AchievmentConfigureManager::GetAchievementConfigureData("achievement__usehint")
                  ->ListReward.size(),
              1u)
        << "an empty first cell ends the steps";
    // A row that ends after its three text cells is still a valid entry, just one without steps.
    EXPECT_TRUE(AchievmentConfigureManager::GetAchievementConfigureData("achievement__share")
                    ->ListReward.empty());
    EXPECT_EQ(AchievmentConfigureManager::GetAchievementConfigureData("nothing"), nullptr);
}

// The faulty row itself stays in the list with the steps read before the fault, while the row
// after it is never reached.
TEST(AchievementTable, BrokenRowStopsTheReading) {
    // In the first case the group 1,x,2 is complete and kept, but 5,x has no reward cell, so one
    // step remains. In the last case the very first group fails and none does.
    struct Case {
        const char* what;
        const char* broken;
        size_t stepsKept;
    } cases[] = {
        {"a step group without its reward cell", "achievement__b,t,d,i,g,1,x,2,5,x", 1},
        {"a malformed threshold", "achievement__b,t,d,i,g,1,x,2,five,x,9", 1},
        {"a malformed reward", "achievement__b,t,d,i,g,1,x,two", 0},
    };
    for (auto& c : cases) {
        engine::LogCapture log;
        TableScope table(
            {kHeader, "achievement__a,t,d,i,g,1,x,1", c.broken, "achievement__c,t,d,i,g,1,x,1"});
        EXPECT_EQ(Ids(), (std::vector<std::string>{"achievement__a", "achievement__b"})) << c.what;
        EXPECT_EQ(AchievmentConfigureManager::ListData.back()->ListReward.size(), c.stepsKept)
            << c.what;
        // The fault is logged once, as one coloured message, and reading ends without an exception
        // leaving the loader.
        EXPECT_EQ(log.Count("<color=red> "), 1) << c.what;
        EXPECT_EQ(log.Count(" </color>"), 1) << c.what;
    }
}

TEST(AchievementTable, BuiltInTableReadsWhole) {
    engine::LogCapture log;
    BuiltInAchievements table;
    EXPECT_EQ(log.Count("<color=red>"), 0);
    EXPECT_EQ(AchievmentConfigureManager::ListData.size(), 21u);
    for (auto& e : AchievmentConfigureManager::ListData) {
        EXPECT_FALSE(e->ListReward.empty()) << e->ID;
        // Thresholds must rise strictly, because steps are collected one after another by index.
        for (size_t i = 1; i < e->ListReward.size(); ++i)
            EXPECT_GT(e->ListReward[i].Value, e->ListReward[i - 1].Value) << e->ID;
    }
}

TEST(AchievementRecords, CountersAndItems) {
    AchievementRecordManager m;
    EXPECT_EQ(m.GetLoginDay(), 0) << "no login record";
    m.InitRecordData("achievement__login");
    // The same id in other letter case finds the existing record instead of adding a second one.
    m.InitRecordData("ACHIEVEMENT__LOGIN");
    EXPECT_EQ(m.ListRecordData.size(), 1u);
    // A fresh record holds -1, which means nothing has been counted yet.
    EXPECT_EQ(m.GetLoginDay(), -1);
    m.AddRecord_Login();
    EXPECT_EQ(m.GetLoginDay(), 1) << "from -1 straight to 1";

    // Records of items leave ValueData at -1 and take their value from the list: g1, g2 and g3
    // make 3, as G1 repeats g1.
    auto share = m.AddRecordData("achievement__graphShare", "g1");
    m.AddRecordData("achievement__graphshare", "G1");
    m.AddRecordData("achievement__graphShare", "g2");
    m.AddRecordData("achievement__graphShare", "g3");
    EXPECT_EQ(share->ValueData, -1);
    EXPECT_EQ(share->GetValue(), 3) << "items compare ignoring case";
    EXPECT_EQ(share->GetRewardRecord(2), 2);
}

TEST(AchievementRecords, StoredLayoutReadsBackAndEveryConfiguredIdGetsARecord) {
    TableScope table(
        {kHeader, "achievement__login,t,d,i,g,3,x,10", "achievement__usehint,t,d,i,g,10,x,5"});
    // Created after the table, since starting the game is what turns the configured ids into
    // records.
    DataHarness h;
    ASSERT_EQ(DataManager::AchievementManager->ListRecordData.size(), 2u);
    EXPECT_EQ(DataManager::GetRecordData("achievement__usehint")->GetValue(), 0);
    EXPECT_EQ(DataManager::GetRecordData("achievement__login")->GetValue(), 1)
        << "the first day's login";

    // The stored text lacks the login record and has a food record that the table does not
    // configure.
    h.prefs().SetString("achievement", R"({
    "ListRecordData": [
        {"ID": "achievement__usehint", "ListData": [], "ValueData": 12, "RewardIndex": 1},
        {"ID": "achievement__food", "ListData": ["f1", "f2"], "ValueData": -1, "RewardIndex": 0}
    ]
})");
    h.RestartGame();
    auto& list = DataManager::AchievementManager->ListRecordData;
    // Both stored records are kept, even the unconfigured one, and login is added.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->ValueData, 12);
    EXPECT_EQ(list[1]->GetValue(), 2);
    EXPECT_EQ(list[2]->ID, "achievement__login") << "appended in table order";
    // The hint record counts, with 12 against a threshold of 10 and RewardIndex 1. Login stands at
    // 1 of 3, and food has no table row.
    EXPECT_EQ(DataManager::GetCompleteAchievementCount(), 1);

    DataManager::AddRecord_ShareGraph("g1");
    auto stored = engine::ParseJson(h.prefs().GetString("achievement"));
    ASSERT_TRUE(stored);
    // Parsing and dumping again gives the same text, which fixes both the indent and the layout.
    EXPECT_EQ(h.prefs().GetString("achievement"), stored->dump(4)) << "indented JSON";
    // A new id goes to the end, after the three records already there.
    EXPECT_EQ((*stored)["ListRecordData"][3]["ID"], "achievement__graphShare");
    EXPECT_EQ((*stored)["ListRecordData"][3]["ListData"][0], "g1");
}

TEST(AchievementRecords, LoginIsCountedOncePerDay) {
    // Login days follow the calendar date, so the zone is fixed to keep the hour added below
    // inside the same day on any machine.
    TzScope tz("UTC");
    DataHarness h;
    // Starting the harness has already counted the first login.
    EXPECT_EQ(DataManager::AchievementManager->GetLoginDay(), 1);
    h.wall().Advance(3600);
    h.RestartGame();
    EXPECT_EQ(DataManager::AchievementManager->GetLoginDay(), 1);
    h.wall().Advance(86400);
    // A login is counted at start-up, so the moved clock has no effect until the game restarts.
    h.RestartGame();
    EXPECT_EQ(DataManager::AchievementManager->GetLoginDay(), 2);
}

TEST(AchievementRecords, ReadyStep) {
    TableScope table({kHeader, "achievement__graphComplete,t,d,i,g,10,x,5,50,x,20"});
    struct Case {
        // RewardIndex is the next step to collect, with steps at 10 and 50. A value of 49 with
        // index 1 is measured against 50 and is not ready, while index 2 leaves no step, however
        // high the value.
        int value, rewardIndex;
        bool ready;
    } cases[] = {{9, 0, false}, {10, 0, true}, {49, 1, false}, {50, 1, true}, {500, 2, false}};
    DataHarness h;
    auto record = DataManager::GetRecordData("achievement__graphComplete");
    ASSERT_TRUE(record);
    for (auto& c : cases) {
        record->ValueData = c.value;
        record->RewardIndex = c.rewardIndex;
        EXPECT_EQ(DataManager::IsUnCollectAchievement(), c.ready)
            << c.value << " / " << c.rewardIndex;
    }
    // Puts the configured record past its last step, so a true result could come only from the
    // unconfigured one.
    record->RewardIndex = 2;
    DataManager::AchievementManager->AddRecordData("achievement__unconfigured")->ValueData = 1000;
    EXPECT_FALSE(DataManager::IsUnCollectAchievement())
        << "a record without a table entry is never ready";
}

TEST(AchievementRecords, MissingTableLeavesNothingToPay) {
    // An override without any table: loading finds nothing and leaves the list empty.
    ResourceScope empty;
    AchievmentConfigureManager::ListData.clear();
    AchievmentConfigureManager::LoadAchievementConfigure();
    EXPECT_TRUE(AchievmentConfigureManager::ListData.empty());
    DataHarness h;
    // The value is far above any likely threshold, so the result depends on the absent table and
    // not on the count.
    DataManager::AchievementManager->AddRecordData("achievement__usehint")->ValueData = 1000;
    EXPECT_FALSE(DataManager::IsUnCollectAchievement());
}

TEST(AchievementRouting, CompletedPictureByCollection) {
    // Daily collections are named by year and month without padding, so "Daily_20261" is January
    // 2026.
    struct Case {
        const char* graph;
        const char* collection;
        std::vector<std::string> records;  // besides graphComplete
    } cases[] = {
        {"t1", "Theme_spring", {"achievement__themegraphcomplete"}},
        {"20260103", "Daily_20261", {"achievement__monthDaily"}},
        {"a1", "animals", {"achievement__animals"}},
        {"c1", "colorful", {"achievement__colorful"}},
    };
    DataHarness h;
    for (auto& c : cases) {
        AchievementRecordManager m;
        m.AddRecord_CompleteGraph(c.graph, c.collection);
        // Completing the same picture again must not add a second item to either record.
        m.AddRecord_CompleteGraph(c.graph, c.collection);
        std::vector<std::string> ids;
        for (auto& r : m.ListRecordData) {
            ids.push_back(r->ID);
            EXPECT_EQ(r->ListData, std::vector<std::string>{c.graph})
                << c.collection << " " << r->ID;
        }
        auto expected = c.records;
        // The collection's record is created before the general one, so the general id goes last.
        expected.push_back("achievement__graphComplete");
        EXPECT_EQ(ids, expected) << c.collection;
    }
    AchievementRecordManager none;
    // Without a collection even the general completion record is not created.
    none.AddRecord_CompleteGraph("x", "");
    EXPECT_TRUE(none.ListRecordData.empty()) << "a picture of no collection counts nowhere";
}

TEST(AchievementRouting, LastDailyPictureOfAMonthCountsTheMonthOnce) {
    DataHarness h;
    auto month = std::make_shared<DMonthDaily>();
    month->Year = "2026";
    month->Month = "1";
    // The month needs two pictures but lists three, so the third completion can show that the
    // month is not counted twice.
    month->Day = 2;
    for (auto* id : {"20260101", "20260102", "20260103"}) {
        auto entry = std::make_shared<CGraphData>();
        entry->GraphID = id;
        month->ListGraph.push_back(entry);
    }
    // The month alone in the calendar, in place of the built-in one of the same date.
    DataManager::MDData->ListData = {month};

    // A separate manager with no records, so those made by the harness at start-up do not
    // interfere.
    AchievementRecordManager m;
    // The calendar must learn of the completion first, because the record step then looks at
    // whether the month is complete.
    auto complete = [&](const char* id) {
        DataManager::AddMonthDailyComplete(*month, id);
        m.AddRecord_CompleteGraph(id, "Daily_20261");
    };
    complete("20260101");
    EXPECT_EQ(m.GetRecordData("achievement__month"), nullptr);
    complete("20260102");
    ASSERT_TRUE(m.GetRecordData("achievement__month"));
    complete("20260103");
    EXPECT_EQ(m.GetRecordData("achievement__month")->ListData,
              std::vector<std::string>{"Daily_20261"});
    // Daily pictures keep counting after the month is complete.
    EXPECT_EQ(m.GetRecordData("achievement__monthDaily")->GetValue(), 3);
}

TEST(AchievementRouting, CategoryPictureThroughDataManagerIsSavedAndUploaded) {
    DataHarness h;
    auto entry = std::make_shared<CGraphData>();
    entry->GraphID = "b1";
    entry->ListCategory = {GraphCategory::birds};
    // The category is looked up by picture id, so the entry has to be in the catalogue before the
    // completion is recorded.
    DataManager::CData->ListAllData.push_back(entry);
    UploadRecorder upload;
    DataManager::AddRecord_CompleteGraph("b1");
    // Two records change, but the manager is saved and uploaded once.
    EXPECT_EQ(upload.reasons, std::vector<std::string>{"SaveAchievementManager"});
    // Reading the records after a restart proves they came from storage and not from memory.
    h.RestartGame();
    EXPECT_EQ(DataManager::GetRecordData("achievement__birds")->GetValue(), 1);
    EXPECT_EQ(DataManager::GetRecordData("achievement__graphComplete")->GetValue(), 1);
}

TEST(AchievementRouting, TutorialPictureBelongsToNoCollection) {
    DataHarness h;
    auto guide = std::make_shared<CGraphData>();
    guide->GraphID = "guide1";
    // The picture has a category, yet its place in the tutorial list takes precedence and it gets
    // no collection.
    guide->ListCategory = {GraphCategory::animals};
    DataManager::ListGuideGraph = {guide};
    engine::LogCapture log;
    EXPECT_EQ(DataManager::GetAnalyticsSuffix("guide1"), "");
    EXPECT_TRUE(log.Contains("不属于任何集合 guide1"));
    // Without a collection the click is not counted either, and the result is 0.
    EXPECT_EQ(DataManager::AddGraphAnalytices(AnalyticsGraphType::Click, "guide1"), 0);
    EXPECT_TRUE(DataManager::IsInGuideImage()) << "the tutorial picture is not a first picture";
    DataManager::AddRecord_CompleteGraph("guide1");
    EXPECT_EQ(DataManager::GetRecordData("achievement__graphComplete"), nullptr);
    // The tutorial list is static and would still name this picture in later tests.
    DataManager::ListGuideGraph.clear();
}
