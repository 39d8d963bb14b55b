/*
 * Checks how DataManager's counters, one-off rewards and usage records change, what reaches
 * storage and which hooks and bus events an operation sets off. Each test starts a DataHarness,
 * whose constructor runs LoadData, so expected numbers build on a new player's 150 tokens and 3 of
 * each tool. Tests about persistence restart the game and read the value back through DataManager.
 * The hooks are static members, so they are attached for a limited scope and set to null
 * afterwards.
 */
#include <gtest/gtest.h>

#include <climits>

#include "data/DataManager.h"
#include "framework/CWSaveKey.h"
#include "framework/MsgEvent.h"
#include "tests/data/DataTestSupport.h"
#include "tests/data/EconomyTestSupport.h"

TEST(Economy, CountersStayWithinTheirLimits) {
    // Tools are held to 0..9999 and tokens to 0..1,000,000. The sum has to be clamped without
    // overflowing an int: 5 + INT_MAX must end at 9999, not wrap to a negative number that would
    // clamp to 0.
    struct Case {
        const char* what;
        ToolType tool;  // None: tokens
        int start, delta, expected;
    } cases[] = {
        {"hints below zero", ToolType::Hint, 3, -5, 0},
        {"hints above the cap", ToolType::Hint, 3, 20000, 9999},
        {"bucket at the cap", ToolType::Bucket, 9999, 1, 9999},
        {"brush by the largest delta", ToolType::Brush, 5, INT_MAX, 9999},
        {"dropper by the smallest delta", ToolType::Dropper, 5, INT_MIN, 0},
        {"tokens below zero", ToolType::None, 150, -1000, 0},
        {"tokens above the cap", ToolType::None, 150, 2'000'000, 1'000'000},
        {"tokens by the largest delta", ToolType::None, 999'999, INT_MAX, 1'000'000},
        {"tokens within the range", ToolType::None, 150, -50, 100},
    };
    DataHarness h;
    for (auto& c : cases) {
        // The setter puts the counter at the row's start value, so no row depends on the one
        // before it. The result is checked twice, as the return value and as the count read back.
        if (c.tool == ToolType::None) {
            DataManager::SetToken(c.start);
            EXPECT_EQ(DataManager::ChangeToken(c.delta), c.expected) << c.what;
            EXPECT_EQ(DataManager::GetToken(), c.expected) << c.what;
        } else {
            DataManager::SetToolCount(c.tool, c.start);
            EXPECT_EQ(DataManager::ChangeToolCount(c.tool, c.delta), c.expected) << c.what;
            EXPECT_EQ(DataManager::GetToolCount(c.tool), c.expected) << c.what;
        }
    }
    // Not a tool: nothing is counted or stored.
    EXPECT_EQ(DataManager::ChangeToolCount(ToolType::None, 5), 0);
    // The cast lets through a number that belongs to no counter; the lookup must answer 0 rather
    // than fail.
    EXPECT_EQ(DataManager::GetToolCount(static_cast<ToolType>(2)), 0);
}

TEST(Economy, ChangesAreSavedAtOnce) {
    DataHarness h;
    // No explicit save follows these calls, so the values after the restart show that each call
    // stored its own change: 150 + 25 = 175 tokens and 3 + 4 = 7 brushes.
    DataManager::ChangeToken(25);
    DataManager::ChangeToolCount(ToolType::Brush, 4);
    DataManager::AddRemoveWaterMark("g1");
    h.RestartGame();
    EXPECT_EQ(DataManager::GetToken(), 175);
    EXPECT_EQ(DataManager::GetToolCount(ToolType::Brush), 7);
    EXPECT_TRUE(DataManager::HasRemoveWaterMark("g1"));
    // The removal has to be stored as well, or the restart would bring back the entry that the
    // first restart found in storage.
    DataManager::DeleteRemoveWaterMark("g1");
    h.RestartGame();
    EXPECT_FALSE(DataManager::HasRemoveWaterMark("g1"));
}

TEST(Economy, WhichOperationsCallTheCloudHookAndPostEvents) {
    struct Case {
        const char* what;
        std::function<void()> op;
        // Reasons expected from the upload hook, in order; an empty list means the hook must stay
        // silent. The reason can differ from the method called: ChangeToolCount reports
        // "SetToolCount".
        std::vector<std::string> reasons;
        const std::string* event;  // null: no event of the list
    } cases[] = {
        {"SetToolCount",
         [] { DataManager::SetToolCount(ToolType::Hint, 5); },
         {"SetToolCount"},
         nullptr},
        {"SetToolCount of no tool",
         [] { DataManager::SetToolCount(ToolType::None, 5); },
         {"SetToolCount"},
         nullptr},
        {"ChangeToolCount",
         [] { DataManager::ChangeToolCount(ToolType::Bucket, 1); },
         {"SetToolCount"},
         &MsgEvent::Msg_ReflashTool},
        {"SetToken", [] { DataManager::SetToken(10); }, {}, nullptr},
        {"ChangeToken",
         [] { DataManager::ChangeToken(5); },
         {"ChangeToken"},
         &MsgEvent::Msg_TokenChange},
        {"ChangeToken(0)", [] { DataManager::ChangeToken(0); }, {}, nullptr},
        {"AddRemoveWaterMark",
         [] { DataManager::AddRemoveWaterMark("g"); },
         {"AddRemoveWaterMark"},
         &MsgEvent::Msg_ReflashRemoveLogo},
        {"DeleteRemoveWaterMark", [] { DataManager::DeleteRemoveWaterMark("g"); }, {}, nullptr},
        {"SetCompleteGraphReward", [] { DataManager::SetCompleteGraphReward("g"); }, {}, nullptr},
        {"AddRecord_ShareGraph",
         [] { DataManager::AddRecord_ShareGraph("g"); },
         {"SaveAchievementManager"},
         nullptr},
        {"RecordToolUse",
         [] { DataManager::RecordToolUse(ToolType::Dropper); },
         {"SaveAchievementManager"},
         nullptr},
        {"RecordInGameRewardIndex", [] { DataManager::RecordInGameRewardIndex(3); }, {}, nullptr},
        {"DailyGiftGet",
         [] { DataManager::DailyGiftGet(DailyGiftType::Ordinary); },
         {},
         &MsgEvent::Msg_DailyGiftReflash},
        {"AddCompensata", [] { DataManager::AddCompensata(CompensateData{}); }, {}, nullptr},
    };
    // One harness serves all rows, so state carries over and their order matters: "g" is added
    // before it is deleted, and SetToken(10) is the base of the final sum, 10 + 5 + 0 + 1 = 16.
    DataHarness h;
    for (auto& c : cases) {
        // Both recorders live for one row. Their destructors detach them, so the next row counts
        // from zero and no upload hook is left after the last one.
        UploadRecorder upload;
        EventCounter events({MsgEvent::Msg_ReflashTool, MsgEvent::Msg_TokenChange,
                             MsgEvent::Msg_ReflashRemoveLogo, MsgEvent::Msg_DailyGiftReflash});
        c.op();
        EXPECT_EQ(upload.reasons, c.reasons) << c.what;
        // Goes through all four events, so a row also fails when an operation posts one it should
        // not. Names are compared by address, which works because the table points at the same
        // MsgEvent members.
        for (auto* name : {&MsgEvent::Msg_ReflashTool, &MsgEvent::Msg_TokenChange,
                           &MsgEvent::Msg_ReflashRemoveLogo, &MsgEvent::Msg_DailyGiftReflash})
            EXPECT_EQ(events.Count(*name), c.event == name ? 1 : 0)
                << c.what << " / event " << *name;
    }
    // Without a hook the same operations simply do not upload.
    EXPECT_EQ(DataManager::ChangeToken(1), 16);
}

TEST(Economy, CompletionRewardIsRecordedOnceAndNotSavedByItself) {
    DataHarness h;
    DataManager::SetCompleteGraphReward("g1");
    DataManager::SetCompleteGraphReward("g1");
    EXPECT_TRUE(DataManager::IsGetCompleteGraphReward("g1"));
    EXPECT_EQ(DataManager::gameData->ListGraphCompleteGetRewards.size(), 1u);
    // The call changes the record in memory only, so the stored text must still lack the quoted
    // id.
    EXPECT_EQ(h.prefs().GetString("gd").find("\"g1\""), std::string::npos);
}

TEST(Economy, ToolUseCountsTheToolsAchievementAndTheAnalyticsEvent) {
    // Declared before the harness, so the achievement table is already read when LoadData runs,
    // and it is emptied after the harness is gone.
    BuiltInAchievements table;
    DataHarness h;
    std::vector<ToolType> sent;
    DataManager::ToolUseEvent = [&](ToolType t) { sent.push_back(t); };
    DataManager::RecordToolUse(ToolType::Hint);
    DataManager::RecordToolUse(ToolType::Hint);
    DataManager::RecordToolUse(ToolType::Bucket);
    DataManager::RecordToolUse(ToolType::Brush);
    // The hook is static and captures sent by reference; left in place, it would write to a dead
    // vector when a later test records a tool use.
    DataManager::ToolUseEvent = nullptr;
    EXPECT_EQ(DataManager::GetRecordData("achievement__usehint")->GetValue(), 2);
    // The bucket counts towards the "usecolor" achievement.
    EXPECT_EQ(DataManager::GetRecordData("achievement__usecolor")->GetValue(), 1);
    EXPECT_EQ(DataManager::GetRecordData("achievement__usebrush")->GetValue(), 1);
    // The dropper was not used. ValueData is read instead of GetValue to see the raw -1 of a
    // record without any count.
    EXPECT_EQ(DataManager::GetRecordData("achievement__usedropper")->ValueData, -1);
    EXPECT_EQ(sent, (std::vector<ToolType>{ToolType::Hint, ToolType::Hint, ToolType::Bucket,
                                           ToolType::Brush}));
    h.RestartGame();
    EXPECT_EQ(DataManager::GetRecordData("achievement__usehint")->GetValue(), 2) << "saved at once";
}
