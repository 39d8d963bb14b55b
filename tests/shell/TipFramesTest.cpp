/*
 * Checks the tip panel: that each type has one frame, how dim and removal follow the frame, and
 * what its buttons do. Each test owns a Frames, whose Show asks the UI root for a tip and runs one
 * frame before handing the panel out. Panels destroy themselves, so a test that outlives one
 * watches it through a Ref instead of the plain pointer. Buttons reach the rest of the program
 * through static hooks, which a test sets and then empties again.
 */
#include <gtest/gtest.h>

#include "framework/CWNotificationDelegateCenter.h"
#include "framework/Localization.h"
#include "framework/MsgEvent.h"
#include "screens/widgets/TipType.h"
#include "tests/shell/UIRootFixture.h"

using namespace engine;

namespace {

struct Frames {
    // Steps of 0.01 s let the times below, such as 0.25 s, fall on whole frames.
    shell_test::UIRoot root{0.01};
    Frames() { Log::SetEcho(false); }
    TipPanel* Show(TipType tip, const Hashtable& table = {}) {
        root.ui->ShowTipPanel(tip, table);
        root.harness.Step();
        return root.ui->UTipPanel.Get();
    }
};

TEST(TipFrames, EveryTypeHasItsFrameAndSettingsRowsNameThemByName) {
    Frames f;
    TipPanel* tip = f.Show(TipType::Download);
    for (TipType type : AllTipTypes()) {
        const int frames = static_cast<int>(
            std::count_if(tip->ListTips.begin(), tip->ListTips.end(),
                          [type](const TipFrame& frame) { return frame.tip == type; }));
        // Exactly one: a missing frame would leave a type with nothing to show, and a second one
        // would make the choice unclear.
        EXPECT_EQ(frames, 1) << TipTypeName(type);
        EXPECT_EQ(TipTypeFromName(TipTypeName(type)), type);
    }
    EXPECT_EQ(TipTypeFromName("NoSuchTip"), std::nullopt);
}

TEST(TipFrames, TheDimAndTheAutoRemovalFollowTheFrame) {
    Frames f;
    // A notice: no dim, gone 2.25 s after it was asked for.
    TipPanel* tip = f.Show(TipType::HintBucketTips);
    // Turns false once the panel is destroyed, while `tip` would be left dangling.
    Ref<TipPanel> notice(tip);
    ASSERT_FALSE(tip->ShownFrame()->ShowBg);
    f.root.harness.StepSeconds(0.25);
    EXPECT_FLOAT_EQ(tip->BgImage->alpha(), 0);
    EXPECT_NEAR(tip->ShownFrame()->Frame->alpha(), 1, 0.01f);
    // With the frame run by Show this makes 0.01 + 0.25 + 1.95 = 2.21 s, just short of the 2.25 s;
    // the next 0.1 s passes it.
    f.root.harness.StepSeconds(1.95);
    EXPECT_TRUE(notice);
    f.root.harness.StepSeconds(0.1);
    EXPECT_FALSE(notice);

    // A confirmation: dimmed to 200/255 in 0.25 s, and it stays until a button closes it.
    tip = f.Show(TipType::SignOutConfirm);
    Ref<TipPanel> confirm(tip);
    f.root.harness.StepSeconds(0.25);
    EXPECT_NEAR(tip->BgImage->alpha(), 200 / 255.0f, 0.01f);
    f.root.harness.StepSeconds(5);
    ASSERT_TRUE(confirm);
    int signOuts = 0;
    TipPanel::SignOut = [&] { ++signOuts; };
    tip->OnClickSignOut();
    // The hook refers to a local of this test, so it has to be emptied before the test ends.
    TipPanel::SignOut = nullptr;
    f.root.harness.Step();
    EXPECT_FALSE(confirm);
    EXPECT_EQ(signOuts, 1);

    // A value goes into the frame's text.
    tip = f.Show(TipType::BuyTokenSuccess, {{"value", "x300"}});
    EXPECT_EQ(tip->ShownFrame()->TextValue->text(), "x300");
}

// A November whose reward needs `day` finished pictures.
std::shared_ptr<DMonthDaily> Month(int day) {
    auto month = std::make_shared<DMonthDaily>();
    month->Year = "2026";
    month->Month = "11";
    month->Day = day;
    return month;
}

// The reward needs Day completions and is paid once. With 31 of 30 the text shows the true numbers
// while the bar stops at 1. The second click, made with no frame in between, must neither pay
// again nor post the event again.
TEST(TipFrames, TheMonthRewardPaysOnlyAFinishedMonthOnce) {
    Frames f;
    DataManager::SetToken(0);
    // The month's title is compared as English text, so the language is fixed here and reset at
    // the end.
    LocalizationManager::SetCurrentLanguage("English");
    auto month = Month(30);
    for (int i = 0; i < 31; ++i)
        DataManager::AddMonthDailyComplete(*month, "2026110" + std::to_string(i));
    int posted = 0;
    Torvesk::CWNotificationDelegateCenter::addEventListener(
        MsgEvent::Msg_UpdateMonthDailyPerMonthValue,
        Torvesk::CWOnNotificationDelegate::Anonymous(
            [&](const Torvesk::Notification&) { ++posted; }));
    TipPanel* tip = f.Show(TipType::MonthReward, {{"DMonthDaily", month}});
    EXPECT_EQ(tip->TextMonthDailyProgress->text(), "31/30");
    EXPECT_FLOAT_EQ(tip->Bar->fillAmount(), 1);
    EXPECT_EQ(tip->TextMonthDailyTitle->text(), "November reward");
    EXPECT_TRUE(tip->BtnOk->activeSelf());
    tip->OnClickGetMonthReward();
    tip->OnClickGetMonthReward();
    EXPECT_EQ(DataManager::GetToken(), 300) << "once";
    EXPECT_EQ(posted, 1);
    EXPECT_TRUE(tip->BtnComplete->activeSelf());
    EXPECT_FALSE(tip->BtnOk->activeSelf());
    tip->OnClickClosed();

    // An unfinished month, a month that needs nothing, and no month at all: no claim.
    for (auto other : {Month(40), Month(0), std::shared_ptr<DMonthDaily>()}) {
        // Other months than November, so its 31 completions do not count for them. A month that
        // needs 0 is not treated as finished: its bar stays at 0 and the claim pays nothing.
        if (other) other->Month = other->Day ? "10" : "9";
        tip = other ? f.Show(TipType::MonthReward, {{"DMonthDaily", other}})
                    : f.Show(TipType::MonthReward);
        if (other) {
            EXPECT_TRUE(tip->BtnNot->activeSelf());
            EXPECT_FALSE(tip->BtnOk->activeSelf());
            EXPECT_FLOAT_EQ(tip->Bar->fillAmount(), 0);
        }
        tip->OnClickGetMonthReward();
        EXPECT_EQ(DataManager::GetToken(), 300);
        tip->OnClickClosed();
    }
    // The listener refers to the local `posted`, so it must not stay registered after the test.
    Torvesk::CWNotificationDelegateCenter::removeEventListener(
        MsgEvent::Msg_UpdateMonthDailyPerMonthValue);
    LocalizationManager::Reset();
}

// Each button closes its own tip within one frame. Only three of the five call one of the hooks
// set here; allowing the tracking and asking for more diamonds add nothing to `calls`.
TEST(TipFrames, TheButtonsOfLaterScreensCloseAndCallTheirHooks) {
    Frames f;
    std::vector<std::string> calls;
    TipPanel::GotoStore = [&] { calls.push_back("store"); };
    TipPanel::DeleteUser = [&] { calls.push_back("delete"); };
    TipPanel::TrackingAllowNot = [&] { calls.push_back("tracking"); };
    struct Case {
        TipType tip;
        void (TipPanel::*button)();
    };
    for (auto c : {Case{TipType::VersionUpdateTips, &TipPanel::OnClickUpdate},
                   Case{TipType::DeleteAccount, &TipPanel::OnClickDeleteAccount},
                   Case{TipType::TipTracking, &TipPanel::OnClickTracking_Not},
                   Case{TipType::TipTracking, &TipPanel::OnClickTrackAllow},
                   Case{TipType::NonEnoughDiamond, &TipPanel::MoreDiamond}}) {
        TipPanel* tip = f.Show(c.tip);
        Ref<TipPanel> ref(tip);
        (tip->*c.button)();
        f.root.harness.Step();
        EXPECT_FALSE(ref) << TipTypeName(c.tip);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"store", "delete", "tracking"}));
    TipPanel::GotoStore = TipPanel::DeleteUser = TipPanel::TrackingAllowNot = nullptr;
}

}  // namespace
