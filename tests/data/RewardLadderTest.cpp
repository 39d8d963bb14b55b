/*
 * Checks the in-game reward's timing, which follows the wall clock and not the frames. DataManager
 * keeps the ladder step with the time of its last reset, returns the step to 1 on a new calendar
 * day, and measures the cool-down from the last claim. GConfigure turns that same claim time into
 * a count-down on labels and sends an event at its end. Tests therefore move two clocks
 * separately: h.wall() for time of day and StepSeconds for the frames that run the count-down.
 */
#include <gtest/gtest.h>

#include "data/GConfigure.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/CWSaveKey.h"
#include "framework/MsgEvent.h"
#include "framework/TKHelper.h"
#include "tests/data/DataTestSupport.h"
#include "tests/data/EconomyTestSupport.h"

namespace {
constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kJan1 = 1767225600;  // 2026-01-01 00:00 UTC, the harness's wall clock
}  // namespace

TEST(RewardLadder, StepGoesBackToOneOnANewDay) {
    // Days are calendar days, so the zone is fixed; in UTC kJan1 is exactly midnight and the
    // offsets below fall on the intended dates.
    TzScope tz("UTC");
    DataHarness h;
    // A new player's ladder was last reset in 1970: the first start resets it.
    EXPECT_EQ(DataManager::GetInGameRewardIndex(), 1);
    EXPECT_EQ(DataManager::GetKeyValue<int>(CWSaveKey::Key_InGameRewardRecordTime), kJan1);

    DataManager::RecordInGameRewardIndex(4);
    h.wall().SetUnix(kJan1 + kDay - 60);  // 23:59 the same day
    h.RestartGame();
    EXPECT_EQ(DataManager::GetInGameRewardIndex(), 4);

    // Two minutes after the last check, yet the step resets: the date decides, not 24 elapsed
    // hours. The recorded time becomes the moment of the reset, 00:01, and not midnight.
    h.wall().SetUnix(kJan1 + kDay + 60);  // 00:01 the next day
    h.RestartGame();
    EXPECT_EQ(DataManager::GetInGameRewardIndex(), 1);
    EXPECT_EQ(DataManager::GetKeyValue<int>(CWSaveKey::Key_InGameRewardRecordTime),
              kJan1 + kDay + 60);
    EXPECT_NE(h.prefs().GetString("gd").find("\"InGameRewardID\""), std::string::npos);
}

TEST(RewardLadder, DayCheckAcrossMonthsAndYears) {
    TzScope tz("UTC");
    // Row two resets after 120 s and row one does not after 76400 s. In row three the day of the
    // month falls from 31 to 1, so comparing that number alone would miss the new day. In row four
    // the record is dated 01-06 and the clock says 01-05, and a clock set back gives no reset.
    struct Case {
        std::int64_t recorded, now;
        bool reset;
    } cases[] = {
        {kJan1 + 3600, kJan1 + 80000, false},          // same day
        {kJan1 - 60, kJan1 + 60, true},                // 2025-12-31 -> 2026-01-01
        {kJan1 + 30 * kDay, kJan1 + 31 * kDay, true},  // 01-31 -> 02-01
        {kJan1 + 5 * kDay, kJan1 + 4 * kDay, false},   // recorded later in the same month
    };
    DataHarness h;
    for (auto& c : cases) {
        DataManager::gameData->SetKeyValue(CWSaveKey::Key_InGameRewardRecordTime,
                                           static_cast<int>(c.recorded));
        // Any step but 1 would do: it makes a reset visible in the index as well as in the return
        // value.
        DataManager::gameData->SetKeyValue(CWSaveKey::Key_InGameRewardID, 5);
        h.wall().SetUnix(c.now);
        EXPECT_EQ(DataManager::ReflashInGameRewardTime(), c.reset) << c.recorded << " -> " << c.now;
        EXPECT_EQ(DataManager::GetInGameRewardIndex(), c.reset ? 1 : 5);
    }
}

TEST(RewardLadder, CoolDownRunsOnTheWallClock) {
    TzScope tz("UTC");
    DataHarness h;
    EXPECT_TRUE(DataManager::RecordInGameRewardTimeOffset(600)) << "never claimed";
    DataManager::RecordInGameRewardTime();
    EXPECT_EQ(DataManager::RecordInGameRewawrdTime_Get(), kJan1);
    EXPECT_EQ(h.prefs().GetString("gd").find("IGR_GETTIME"), std::string::npos)
        << "not saved by itself";
    h.StepSeconds(700);
    EXPECT_FALSE(DataManager::RecordInGameRewardTimeOffset(600)) << "frames alone do not move it";
    // The limit is inclusive: at 599 s the reward is still held back, at exactly 600 s it is free.
    h.wall().Advance(599);
    EXPECT_FALSE(DataManager::RecordInGameRewardTimeOffset(600));
    h.wall().Advance(1);
    EXPECT_TRUE(DataManager::RecordInGameRewardTimeOffset(600));
}

TEST(RewardLadder, CountDownShowsTheTimeLeftAndEndsWithAnEvent) {
    TzScope tz("UTC");
    DataHarness h;
    auto* config = engine::GameObject::Create("GConfigure")->AddComponent<GConfigure>();
    auto* label = engine::CreateUIObject("Time")->AddComponent<engine::Text>();
    EventCounter events({MsgEvent::Key_InGameRewardCountDownComplete});
    // Must come before the count-down starts, because the time left is the length minus the time
    // since this claim, not since the call.
    DataManager::RecordInGameRewardTime();

    config->InGameRewardCountDown({label}, 90);
    EXPECT_TRUE(config->IsGameRewardCountDowning());
    EXPECT_EQ(label->text(), "01:30");
    config->InGameRewardCountDown({}, 5);  // one runs: ignored
    h.StepSeconds(1.1);
    EXPECT_EQ(label->text(), "01:30") << "the wall clock has not moved";

    // 90 - 61 leaves 29 s. The label changes only when frames run, so the step after moving the
    // clock is needed to refresh it.
    h.wall().Advance(61);
    h.StepSeconds(1.0);
    EXPECT_EQ(label->text(), "00:29");
    // 101 s have now passed of 90. The label stops at 00:00 instead of going negative, and the
    // count-down still has one wait to go before it reports its end.
    h.wall().Advance(40);  // 11 s past the end
    h.StepSeconds(1.0);
    EXPECT_EQ(label->text(), "00:00");
    EXPECT_TRUE(config->IsGameRewardCountDowning());
    EXPECT_EQ(events.Count(MsgEvent::Key_InGameRewardCountDownComplete), 0);
    h.StepSeconds(1.0);  // the last wait, then one frame
    h.Step(2);
    EXPECT_FALSE(config->IsGameRewardCountDowning());
    EXPECT_EQ(events.Count(MsgEvent::Key_InGameRewardCountDownComplete), 1);

    // A new count-down can start once the last one ended.
    DataManager::RecordInGameRewardTime();
    config->InGameRewardCountDown({label}, 5);
    EXPECT_EQ(label->text(), "00:05");
}
