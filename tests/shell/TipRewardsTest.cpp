#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"
#include "painting/PaintingHooks.h"
#include "screens/painting/TipsHolidayPurchased.h"
#include "sdk/AdOverlay.h"
#include "sdk/AdsSdk.h"
#include "sdk/DeviceBuild.h"
#include "services/CWAdsMediation.h"
#include "services/MaxAds.h"
#include "shell/ModuleInitializationManager.h"
#include "tests/shell/UIRootFixture.h"

using namespace engine;

namespace {

// The main canvas with rewarded videos on the ads SDK stand-in (its overlay card counts down
// and pays), on a frame of a hundredth of a second so the fly-in's times fall on frames.
class Tips : public ::testing::Test {
  public:
    Tips() : root(0.01) {
        Log::SetEcho(false);
        sdk::DeviceBuild::Override(sdk::DeviceBuild{"Desktop", "Desktop"});
        auto* sequencer = GameObject::Create("ModuleInitializationManager")
                              ->AddComponent<ModuleInitializationManager>();
        sequencer->tableLoading = nullptr;
        auto* object = GameObject::Create("Ads");
        ads = object->AddComponent<CWAdsMediation>();
        ads->CountDownToZero = true;
        auto* net = object->AddComponent<MaxAds>();
        net->rewardIDAndroid = net->rewardIDAndroidStability = "reward";
        net->interstitialIDAndroid = net->interstitialIDAndroidStability = "inter";
        net->bannerIdAndroid = net->bannerIdAndroidStability = "banner";
        ads->ListRewardVideo = {net};
        root.harness.Step();
        ads->StartRoutine(ads->Initialize([](bool) {}));
        // The order matters: the SDK's start time has to pass and its work has to finish before
        // the next 1.5 s can load a video.
        root.harness.StepSeconds(sdk.initializationSeconds);
        sdk.WaitIdle();
        root.harness.StepSeconds(1.5);  // set up, and the first video loaded
        DataManager::SetToken(0);
    }
    // The device override and the hook are global, so they are undone here or they would reach
    // later tests.
    ~Tips() override {
        sdk::DeviceBuild::Override(std::nullopt);
        TipPanel::ShowShopGift = nullptr;
    }

    // Shows a tip through the UI root and returns its panel.
    TipPanel* Show(TipType tip, const Hashtable& table) {
        root.ui->ShowTipPanel(tip, table);
        root.harness.Step();
        return root.ui->UTipPanel.Get();
    }
    // A list of diamonds with the multiplier 3: the default 5 is worth 5 when taken plainly and 15
    // after a watched video.
    TipPanel* ShowX3(int tokens = 5) {
        return Show(
            TipType::ManyReward,
            {{"ManyReward", std::vector<HolidayItems>{{Enum_HolidayItemsType::Diamond, tokens}}},
             {"DoubleRewardsFlag", 3}});
    }
    // A panel from the template, not shown yet, kept by the UI root as its current tip.
    TipPanel* Fresh() {
        // Made by hand so that a test can change the panel's frames before ShowTip reads them.
        GameObject* copy = Templates::Get().Instantiate("Prefabs/UI/Panel/TipPanel",
                                                        root.ui->Parent_TipsPanel.Get());
        root.ui->UTipPanel = copy->GetComponent<TipPanel>();
        return root.ui->UTipPanel.Get();
    }
    static Button* ButtonAt(GameObject* root, const std::string& path) {
        GameObject* o = root->Find(path);
        return o ? o->GetComponent<Button>() : nullptr;
    }
    // The stored balance as the next start reads it.
    int StoredTokens() {
        // Restarting and loading again drops what is only in memory, so the result is what was
        // really stored. The tests use it as their last step.
        root.harness.Restart();
        DataManager::LoadData();
        return DataManager::GetToken();
    }

    shell_test::UIRoot root;
    sdk::AdsSdk& sdk = sdk::AdsSdk::Get();
    CWAdsMediation* ads = nullptr;
};

TEST_F(Tips, TheMultipliedRewardListShowsX3AndTheTakeButtonCreditsFiveAtTheLanding) {
    TipPanel* tip = ShowX3();
    ASSERT_NE(tip, nullptr);
    TipsHolidayPurchased* list = tip->UManyRewards.Get();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Text_Multiple->text(), "X3");
    EXPECT_TRUE(list->DoubleRewardRoot->activeSelf());
    EXPECT_FALSE(list->CommonRewardRoot->activeSelf());
    EXPECT_EQ(list->ListItems[0].ListText[0]->text(), "x5");
    int shown = 0;
    // Counts the item views that are switched on; a list of diamonds alone must light one.
    for (auto& view : list->ListItems) shown += view.Target->activeSelf();
    EXPECT_EQ(shown, 1) << "only the kinds of the list";

    root.harness.StepSeconds(0.3);
    Button* take = ButtonAt(tip->gameObject(), "ManyReward/DoubleRewardRoot/BtnGet");
    ASSERT_NE(take, nullptr);
    const double start = Time::time();
    take->Press();
    // The wait ends as soon as the balance leaves 0. That it is 5 by then shows that the amount
    // arrives in one go and not token by token.
    ASSERT_TRUE(root.harness.StepUntil([] { return DataManager::GetToken() > 0; }, 400));
    // The rewards land 2.15 s after the tap; the tolerance is one frame of 0.01 s and a half.
    EXPECT_NEAR(Time::time() - start, 2.15, 0.015);
    EXPECT_EQ(DataManager::GetToken(), 5);
    EXPECT_FALSE(root.ui->UTipPanel) << "the tip closed itself";
    EXPECT_EQ(StoredTokens(), 5);
}

// The video pays when its card is closed after the full length. The list then shows 5 x 3 = 15 and
// is taken without another tap.
TEST_F(Tips, AnEarnedVideoMultipliesTheListAndCreditsFifteen) {
    TipPanel* tip = ShowX3();
    root.harness.StepSeconds(0.3);
    TipsHolidayPurchased* list = tip->UManyRewards.Get();
    ButtonAt(tip->gameObject(), "ManyReward/BtnAds")->Press();
    ASSERT_TRUE(sdk.ShowingAd()) << "the video's card is up";
    ButtonAt(tip->gameObject(), "ManyReward/BtnAds")->Press();  // a second tap asks nothing more
    root.harness.StepSeconds(sdk.Script("reward").videoSeconds + 0.05);
    sdk.overlay()->closeButton()->Press();
    root.harness.StepSeconds(0.3);
    EXPECT_EQ(list->ListItems[0].ListText[0]->text(), "x15");
    EXPECT_FALSE(list->BtnAds->activeSelf());
    // The 0.8 s lets the new amount stand before the rewards leave; the 2.2 s covers the flight of
    // 2.15 s.
    root.harness.StepSeconds(0.8 + 2.2);
    EXPECT_EQ(DataManager::GetToken(), 15);
    EXPECT_EQ(StoredTokens(), 15);
}

// Each case leaves the tip in another way, and none may lose the 5 tokens, multiply them or pay
// them twice.
TEST_F(Tips, EveryOtherWayOutOfTheRewardTipStillCreditsFiveOnce) {
    struct Case {
        const char* what;
        bool autoRemove;  // the template's reward frame removes itself
        std::function<void(Tips&, TipPanel*)> act;
    };
    const std::vector<Case> cases = {
        {"a double tap on take", false,
         [](Tips&, TipPanel* tip) {
             Button* take = ButtonAt(tip->gameObject(), "ManyReward/DoubleRewardRoot/BtnGet");
             take->Press();
             take->Press();
         }},
        {"the close control", false,
         [](Tips&, TipPanel* tip) { ButtonAt(tip->gameObject(), "ManyReward/BtnClose")->Press(); }},
        {"auto-removal", true, [](Tips& t, TipPanel*) { t.root.harness.StepSeconds(2.3); }},
        {"the UI root hides it", false, [](Tips& t, TipPanel*) { t.root.ui->HideTipPanel(); }},
        {"take, then another tip", false,
         [](Tips& t, TipPanel* tip) {
             // The second tip takes the place of the first while its rewards are still flying, 0.3
             // s into 2.15 s.
             ButtonAt(tip->gameObject(), "ManyReward/DoubleRewardRoot/BtnGet")->Press();
             t.root.harness.StepSeconds(0.3);
             t.Show(TipType::HintBucketTips, {});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DataManager::SetToken(0);
        GameObject* copy = Templates::Get().Instantiate("Prefabs/UI/Panel/TipPanel",
                                                        root.ui->Parent_TipsPanel.Get());
        TipPanel* tip = copy->GetComponent<TipPanel>();
        root.ui->UTipPanel = tip;
        // Set on every frame before ShowTip, so that a case removes itself only if its row says
        // so.
        for (auto& frame : tip->ListTips) frame.AutoRemove = c.autoRemove;
        tip->ShowTip(
            TipType::ManyReward,
            {{"ManyReward", std::vector<HolidayItems>{{Enum_HolidayItemsType::Diamond, 5}}},
             {"DoubleRewardsFlag", 3}});
        root.harness.StepSeconds(0.3);
        c.act(*this, tip);
        // Longer than the flight, so the credit must be there. The second wait of the same length
        // would show a late second credit.
        root.harness.StepSeconds(3.0);
        EXPECT_EQ(DataManager::GetToken(), 5);
        root.harness.StepSeconds(3.0);
        EXPECT_EQ(DataManager::GetToken(), 5) << "once";
    }
}

// After 1 s of the 2.15 s flight the balance in memory is still 0, yet the stored one already has
// the 5 tokens. The store must therefore be written before the landing.
TEST_F(Tips, AQuitWhileTheRewardsFlyKeepsThemInTheStoredRecord) {
    TipPanel* tip = ShowX3();
    root.harness.StepSeconds(0.3);
    ButtonAt(tip->gameObject(), "ManyReward/DoubleRewardRoot/BtnGet")->Press();
    root.harness.StepSeconds(1.0);
    EXPECT_EQ(DataManager::GetToken(), 0) << "still in the air";
    EXPECT_EQ(StoredTokens(), 5);
}

// Nothing is pressed here: showing the tip is enough to have its rewards stored.
TEST_F(Tips, AQuitWithTheTipOpenKeepsItsRewards) {
    ShowX3();
    root.harness.StepSeconds(0.5);
    EXPECT_EQ(StoredTokens(), 5);
}

// What the panel can show must not decide what is paid: a kind without a view and a panel without
// the frame both credit in full.
TEST_F(Tips, ARewardTipWithoutItsFrameStillCreditsAndAKindWithoutAViewToo) {
    TipPanel* tip = Fresh();
    // Entries of a kind the frame has no view for are credited unseen.
    tip->UManyRewards->ListItems.erase(tip->UManyRewards->ListItems.begin() + 1);  // no hint view
    tip->ShowTip(TipType::ManyReward,
                 {{"ManyReward", std::vector<HolidayItems>{{Enum_HolidayItemsType::Diamond, 5},
                                                           {Enum_HolidayItemsType::Hint, 2},
                                                           {Enum_HolidayItemsType::Diamond, 1}}}});
    // Read after ShowTip, so the 2 hints have to arrive with the claim and not with the showing.
    const int hints = DataManager::GetToolCount(ToolType::Hint);
    EXPECT_EQ(tip->UManyRewards->ListItems[0].ListText[0]->text(), "x6") << "one kind, summed";
    tip->UManyRewards->OnClickGetRewards();
    // Just over the 2.15 s of the flight. The two diamond entries arrive as 5 + 1 = 6.
    root.harness.StepSeconds(2.3);
    EXPECT_EQ(DataManager::GetToken(), 6);
    EXPECT_EQ(DataManager::GetToolCount(ToolType::Hint), hints + 2);

    // A panel that has no reward frame at all.
    DataManager::SetToken(0);
    tip = Show(TipType::HintBucketTips, {});
    Ref<TipPanel> ref(tip);
    std::erase_if(tip->ListTips, [](const TipFrame& f) { return f.tip == TipType::ManyReward; });
    // Has to exist before ShowTip, as the message is logged during that call.
    LogCapture log;
    tip->ShowTip(TipType::ManyReward,
                 {{"ManyReward", std::vector<HolidayItems>{{Enum_HolidayItemsType::Diamond, 5}}}});
    root.harness.Step();
    EXPECT_FALSE(ref) << "nothing to show: the panel goes";
    EXPECT_TRUE(log.Contains("no frame for the tip ManyReward"));
    // Credited after a single frame, as there is no frame to fly the rewards from.
    EXPECT_EQ(DataManager::GetToken(), 5);
}

// The balance runs through the cases without a reset: 30 after a double OK, 60 after closing a
// plain reward, still 60 after closing a video reward unwatched, and 90 after watching one.
TEST_F(Tips, TheTokenRewardCreditsOnceOnEveryPathAndAVideoOneOnlyWhenEarned) {
    int posted = 0;
    Torvesk::CWNotificationDelegateCenter::addEventListener(
        MsgEvent::Msg_TokenRewardInGamePabel, Torvesk::CWOnNotificationDelegate::Anonymous(
                                                  [&](const Torvesk::Notification&) { ++posted; }));
    TipPanel* tip = Show(TipType::TokenReward, {{"reward", 30}});
    EXPECT_EQ(tip->TextReward->text(), "+30");
    EXPECT_TRUE(tip->TokenReward_BtnOk->activeSelf());
    EXPECT_FALSE(tip->TokenReward_BtnAds->activeSelf());
    tip->OnClickTokenRewardOK();
    // No frame runs between the two clicks, so the panel still exists and has to refuse the second
    // one itself.
    tip->OnClickTokenRewardOK();
    EXPECT_EQ(DataManager::GetToken(), 30);
    EXPECT_EQ(posted, 1);

    Show(TipType::TokenReward, {{"reward", 30}})->OnClickClosed();
    EXPECT_EQ(DataManager::GetToken(), 60) << "closing still pays";

    tip = Show(TipType::TokenReward, {{"reward", 30}, {"ads", true}});
    EXPECT_TRUE(tip->TokenReward_BtnAds->activeSelf());
    tip->OnClickClosed();
    EXPECT_EQ(DataManager::GetToken(), 60) << "a video reward unwatched pays nothing";

    tip = Show(TipType::TokenReward, {{"reward", 30}, {"ads", true}});
    Ref<TipPanel> ref(tip);
    tip->OnClickTokenRewardAdsGet();
    // Here the credit comes once the video's length has passed; the test does not press the card's
    // close button.
    root.harness.StepSeconds(sdk.Script("reward").videoSeconds + 0.05);
    EXPECT_EQ(DataManager::GetToken(), 90);
    root.harness.Step();
    EXPECT_FALSE(ref) << "paid and closed";
    // Removed because the listener refers to the local `posted`.
    Torvesk::CWNotificationDelegateCenter::removeEventListener(
        MsgEvent::Msg_TokenRewardInGamePabel);
}

}  // namespace
