// Touch rewards: when one is due, which entry the walk and the draw give, and the pop-up's
// star, landing, claim and forfeit on the manual clock.
#include <gtest/gtest.h>

#include <map>

#include "data/DataManager.h"
#include "engine/core/Random.h"
#include "screens/painting/GamePanel.h"
#include "screens/painting/RewardTipsAnimation.h"
#include "screens/painting/RewardTipsTemplate.h"
#include "screens/painting/TouchGetRewardManager.h"
#include "tests/engine/ui/UITestScene.h"

namespace {

using Kind = ENUM_TouchRewardType;

// Replaces the manager's three outside questions with fields that a test can change at any time:
// guided, clicks and ladder. The defaults allow a common reward but leave a video entry nothing to
// give.
struct Rewards {
    engine::test::UIScene scene;
    TouchGetRewardManager* m =
        engine::GameObject::Create("TouchRewards")->AddComponent<TouchGetRewardManager>();
    bool guided = true;
    int clicks = 2, ladder = 0;
    Rewards() {
        // The hooks are static and capture this object, so the destructor has to clear them.
        // Otherwise a later call would read a fixture that is gone.
        TouchGetRewardManager::IsCompleteGameGuide = [this] { return guided; };
        TouchGetRewardManager::GraphClickCount = [this] { return clicks; };
        TouchGetRewardManager::HasRewardToGet = [this] { return ladder; };
        // A fixed seed makes the random goals and draws repeat from run to run.
        engine::Random::Current().Seed(7);
    }
    ~Rewards() {
        TouchGetRewardManager::IsCompleteGameGuide = nullptr;
        TouchGetRewardManager::GraphClickCount = nullptr;
        TouchGetRewardManager::HasRewardToGet = nullptr;
    }
};

}  // namespace

TEST(TouchRewards, TheGoalGrowsWithEachRewardAndStartsAfreshWithAPicture) {
    Rewards r;
    r.m->Reward_MinBlock = 50;
    r.m->Reward_MaxBlock = 150;
    r.m->AddBlock = 20;
    for (int i = 0; i < 200; ++i) {
        // True starts afresh for a picture, and the upper limit is exclusive: 50 to 149. False
        // widens the range by AddBlock, so the highest goal becomes 150 + 20 - 1 = 169. The 200
        // rounds give the random draw a chance to leave its range.
        r.m->GeneralNextGoal(true);
        EXPECT_GE(r.m->_Reward_Block, 50);
        EXPECT_LE(r.m->_Reward_Block, 149);
        r.m->GeneralNextGoal(false);
        EXPECT_LE(r.m->_Reward_Block, 169) << "the second goal's range is 20 wider";
    }
    // The goal counts down with each touch, and 0 is the state in which a reward is due.
    r.m->_Reward_Block = 1;
    r.m->RecordTouch();
    EXPECT_EQ(r.m->_Reward_Block, 0);
}

TEST(TouchRewards, NothingBeforeTheGoalTheTutorialOrTheSecondPicture) {
    Rewards r;
    // An entry lists its kind, its waiting time in seconds and its weight. With no wait and a
    // weight of 1, this one is held back by nothing but the conditions under test.
    r.m->ListData = {{Kind::CommonReward, 0, 1}};
    r.m->_Reward_Block = 1;
    EXPECT_EQ(r.m->IsGetReward(), nullptr) << "goal not reached";
    r.m->_Reward_Block = 0;
    EXPECT_NE(r.m->IsGetReward(), nullptr);
    r.clicks = 1;
    EXPECT_EQ(r.m->IsGetReward(), nullptr) << "first picture of a fresh install";
    r.clicks = 2;
    r.guided = false;
    EXPECT_EQ(r.m->IsGetReward(), nullptr) << "during the tutorial";
}

TEST(TouchRewards, TheDrawFollowsTheWeightsAmongEligibleEntries) {
    Rewards r;
    r.m->ListData = {{Kind::CommonReward, 0, 3}, {Kind::CommonReward, 0, 1}};
    // IsGetReward returns the address of an entry inside ListData, so the draws can be counted by
    // pointer. The list must not change while these pointers are in use. A null draw would get a
    // key of its own and make a + b fall short of 4000.
    std::map<TouchRewardData*, int> drawn;
    for (int i = 0; i < 4000; ++i) {
        r.m->_Reward_Block = 0;
        ++drawn[r.m->IsGetReward()];
    }
    const double a = drawn[&r.m->ListData[0]], b = drawn[&r.m->ListData[1]];
    EXPECT_EQ(a + b, 4000);
    // Weights 3 and 1 give shares of 3/4 and 1/4. The tolerance is 5 % of each share, so about
    // 2850 to 3150 draws for the first entry and 950 to 1050 for the second.
    EXPECT_NEAR(a / 4000, 0.75, 0.75 * 0.05);
    EXPECT_NEAR(b / 4000, 0.25, 0.25 * 0.05);

    // A video entry needs the ladder to have something to give; zero weights draw nothing.
    r.m->ListData = {{Kind::AdsReward, 0, 5}};
    EXPECT_EQ(r.m->IsGetReward(), nullptr);
    r.ladder = 3;
    EXPECT_EQ(r.m->IsGetReward(), &r.m->ListData[0]);
    r.m->ListData = {{Kind::CommonReward, 0, 0}};
    EXPECT_EQ(r.m->IsGetReward(), nullptr);
}

TEST(TouchRewards, AFirstTimeEntryWinsUntilItIsShownAndATimedEntryWaits) {
    Rewards r;
    auto& wall = r.scene.harness.wall();
    // The fourth value marks an entry that must be shown first. It has to win with weight 1
    // against 1000.
    r.m->ListData = {{Kind::CommonReward, 0, 1000}, {Kind::CommonReward, 600, 1, true}};
    TouchRewardData* first = &r.m->ListData[1];
    EXPECT_EQ(r.m->IsGetReward(), first);
    EXPECT_EQ(r.m->IsGetReward(), first) << "not shown yet (above 95 %): still first";
    // Asking for a reward does not use up the first-time mark; recording it as shown does.
    // Recording also starts the entry's waiting time and sets a new goal.
    r.m->RecordReward(*first);
    EXPECT_FALSE(first->FirstMustShow);
    EXPECT_GT(r.m->_Reward_Block, 0) << "a new goal";
    // With the other entry's weight at 0 and the goal met again, the timed entry is the one
    // candidate left. A null result then means that it is still waiting.
    r.m->ListData[0].Weight = 0;
    r.m->_Reward_Block = 0;
    // The wait runs on the wall clock, which is moved by hand here. Its end is inclusive: 599 s
    // are too few, 599 + 1 = 600 are enough.
    wall.Advance(599);
    EXPECT_EQ(r.m->IsGetReward(), nullptr) << "shown 599 s ago";
    wall.Advance(1);
    EXPECT_EQ(r.m->IsGetReward(), first) << "eligible again after 600 s";
}

TEST(TouchRewards, BadEntriesAreDroppedWithALogLine) {
    Rewards r;
    // A negative weight and the kind None each disqualify an entry, so the last one remains,
    // recognisable by its weight of 1.
    r.m->ListData = {{Kind::CommonReward, 0, -4}, {Kind::None, 0, 2}, {Kind::CommonReward, 0, 1}};
    r.m->CheckTable();
    ASSERT_EQ(r.m->ListData.size(), 1u);
    EXPECT_EQ(r.m->ListData[0].Weight, 1);
}

namespace {

// The pop-up over a bare HUD with one tool button.
struct PopUp : Rewards {
    GamePanel* panel = nullptr;
    RewardTipsAnimation* tips = nullptr;
    engine::RectTransform* toolButton = nullptr;
    // The base class has already built the scene and set the hooks when this body runs.
    PopUp() {
        DataManager::LoadData();
        auto* hud = engine::CreateStretchedUIObject("GamePanel", scene.root);
        panel = hud->AddComponent<GamePanel>();
        toolButton = scene.Box("BtnHint", hud, {100, 100}, {300, -700});
        // Ties the hint reward to the button above, which is where the pop-up for a granted hint
        // must land.
        DoubleAdsRewardConfigure row;
        row.RewardType = E_AdsGetRewardType::ToolHint;
        row.ToolObject = toolButton->gameObject();
        panel->ListDoubleAdsRewardConfigure.push_back(row);
        tips = BuildRewardTips(panel);
        panel->ScriptRewardTips = tips;
        scene.harness.Step();
    }
    // Throws when no row matches, so a missing row fails the test at once. The reference points
    // into the list and does not outlive a removal from it.
    const RewardTypeAndTarget& Row(E_AdsGetRewardType kind) {
        for (const auto& row : tips->ListRewardAndTarget)
            if (row.adsGetRewardType == kind) return row;
        throw std::runtime_error("no row");
    }
};

}  // namespace

TEST(TouchRewards, TheStarsFlightTimeFollowsItsDistance) {
    PopUp p;
    // The three results fit a speed of 500 units a second, held between 0.15 and 0.8 s: 250 units
    // take 0.5 s, 30 units would take 0.06 s and are raised to 0.15, and 1000 units would take 2 s
    // and are cut to 0.8.
    EXPECT_FLOAT_EQ(p.tips->StarFlightSeconds({250, 0, 0}), 0.5f);
    EXPECT_FLOAT_EQ(p.tips->StarFlightSeconds({0, 30, 0}), 0.15f);
    EXPECT_FLOAT_EQ(p.tips->StarFlightSeconds({600, 800, 0}), 0.8f);
}

TEST(TouchRewards, ACommonRewardLandsAndPaysOnATapOrIsForfeit) {
    PopUp p;
    auto& h = p.scene.harness;
    const int countdown = p.Row(E_AdsGetRewardType::Diamond).Countdown;
    ASSERT_GT(countdown, 0);

    // Untapped: nothing after the countdown.
    int before = DataManager::GetToken();
    p.tips->ShowRewardTips(E_AdsGetRewardType::Diamond, 2, false, nullptr);
    h.StepSeconds(2.7);
    EXPECT_FALSE(p.tips->Claimable());
    h.StepSeconds(0.1);
    EXPECT_TRUE(p.tips->Claimable()) << "landed 2.75 s after opening";
    const engine::Vector3 at = p.tips->TipsRoot->position();
    const engine::Vector3 point = p.Row(E_AdsGetRewardType::Diamond).MoveTransform->position();
    EXPECT_NEAR(at.x, point.x, 1);
    EXPECT_NEAR(at.y, point.y, 1);
    // The countdown starts at the landing. The clock is at 2.8 s, and adding the countdown and 0.1
    // s passes its end at 2.75 s plus the countdown.
    h.StepSeconds(countdown + 0.1);
    EXPECT_FALSE(p.tips->Claimable());
    // A tap after the countdown must pay nothing, even while the pop-up is on its way out.
    p.tips->OnClickButton();
    h.StepSeconds(3);
    EXPECT_EQ(DataManager::GetToken(), before) << "forfeit";
    EXPECT_FALSE(p.tips->TipsRoot->gameObject()->activeSelf());

    // Tapped within the countdown: the tokens arrive (no token frame here: at once).
    p.tips->ShowRewardTips(E_AdsGetRewardType::Diamond, 2, false, nullptr);
    h.StepSeconds(3);
    // The second tap comes in the same frame, before anything could have hidden the button, so the
    // claim itself has to refuse it.
    p.tips->OnClickButton();
    p.tips->OnClickButton();
    EXPECT_EQ(DataManager::GetToken(), before + 2) << "paid once";
}

TEST(TouchRewards, AKindWithoutARowLandsOnTheDefaultPointAndLeavesAfterEightSeconds) {
    PopUp p;
    auto& h = p.scene.harness;
    std::erase_if(p.tips->ListRewardAndTarget, [](const auto& row) {
        return row.adsGetRewardType == E_AdsGetRewardType::Diamond;
    });
    const int before = DataManager::GetToken();
    p.tips->ShowRewardTips(E_AdsGetRewardType::Diamond, 4, false, nullptr);
    h.StepSeconds(2.8);
    EXPECT_NEAR(p.tips->TipsRoot->position().x, p.tips->DefaultTargetPoint->position().x, 1);
    EXPECT_TRUE(p.tips->Claimable());
    // Landing at 2.75 s plus 8 s puts the end at 10.75 s. The clock reads 2.8 + 7.9 = 10.7 s here,
    // and 11.0 s after the next step.
    h.StepSeconds(7.9);
    EXPECT_TRUE(p.tips->Claimable());
    h.StepSeconds(0.3);
    EXPECT_FALSE(p.tips->Claimable());
    h.StepSeconds(1);
    EXPECT_FALSE(p.tips->TipsRoot->gameObject()->activeSelf()) << "not stuck on the HUD";
    EXPECT_EQ(DataManager::GetToken(), before);
}

TEST(TouchRewards, AToolGrantLandsOnItsButtonAndATapPaysNoTokens) {
    PopUp p;
    auto& h = p.scene.harness;
    int granted = 0;
    const int before = DataManager::GetToken();
    // The callback stands for the tool grant. It has run once by the landing, before any tap, so
    // the later tap has nothing left to pay.
    p.tips->ShowRewardTips(E_AdsGetRewardType::ToolHint, 3, false, [&] { ++granted; });
    h.StepSeconds(2.8);
    EXPECT_EQ(granted, 1);
    EXPECT_NEAR(p.tips->TipsRoot->position().x, p.toolButton->position().x, 1);
    p.tips->OnClickButton();
    h.StepSeconds(1);
    EXPECT_EQ(DataManager::GetToken(), before);
}

TEST(TouchRewards, AStarOpensThePopUpAtTheScreenCentreAfterItsFlight) {
    PopUp p;
    auto& h = p.scene.harness;
    TouchRewardData common{Kind::CommonReward, 0, 1};
    // The panel covers the screen: its centre is the screen's, wherever the canvas's origin is.
    engine::RectTransform* own = engine::RectOf(p.tips);
    // The rectangle's centre is in local coordinates and has to be transformed before it can be
    // compared with the star's world position.
    const engine::Vector3 centre =
        own->TransformPoint({own->rect().center().x, own->rect().center().y, 0});
    // Starting 250 units from the centre gives a flight of 0.5 s. The pop-up is still closed at
    // 0.95 + 0.45 = 1.40 s and open at 1.50 s, which leaves room for the 0.95 s that do not depend
    // on the distance.
    p.tips->StarFly(nullptr, common, {centre.x + 250, centre.y, 0});
    EXPECT_NEAR(p.tips->Star->position().x, centre.x + 250, 0.01)
        << "no label: the star starts at the tap";
    h.StepSeconds(0.95 + 0.45);
    EXPECT_FALSE(p.tips->TipsRoot->gameObject()->activeSelf());
    h.StepSeconds(0.1);
    EXPECT_TRUE(p.tips->TipsRoot->gameObject()->activeSelf());
    EXPECT_NEAR(p.tips->Star->position().x, centre.x, 0.01);
    EXPECT_NEAR(p.tips->Star->position().y, centre.y, 0.01);
    EXPECT_EQ(p.tips->TextReward->text(), "1");
}
