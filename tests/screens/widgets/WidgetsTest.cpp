/*
 * Exercises the small shared widgets: confirm sheet, notices, red dots, counters, bobbing button
 * and waiting spinner. Panels are created from registered templates on a test canvas, pressed
 * through their buttons or handlers, and then followed frame by frame on a hand-stepped clock.
 * Much of what is tested hangs on static state, such as the red dot registry, the language, the
 * time scale and the data layer, so tests that change the first three put them back. Destroyed
 * objects vanish at a later step, which is why checks for a closed panel come after one.
 */
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Templates.h"
#include "framework/Localization.h"
#include "screens/widgets/ActivityIndicator.h"
#include "screens/widgets/ConfirmPanel.h"
#include "screens/widgets/NoAdsPanel.h"
#include "screens/widgets/RedDotTips.h"
#include "screens/widgets/UHUD.h"
#include "screens/widgets/UHolidayFlowButton.h"
#include "screens/widgets/WidgetTemplates.h"
#include "sdk/SystemActivityIndicator.h"

using namespace engine;

namespace {

// A canvas of 1080 by 1920 with the widget templates registered, which Open needs before it can
// create a panel by name.
struct Screen {
    test::Harness h;
    GameObject* canvas = nullptr;
    Screen() {
        Log::SetEcho(false);
        DataManager::LoadData();
        canvas = CreateUIObject("UICanvas");
        canvas->AddComponent<Canvas>();
        RectOf(canvas)->SetSizeDelta({1080, 1920});
        RegisterWidgetTemplates();
    }
    template <class T>
    T* Open(const std::string& name) {
        // The name is completed to a template path. The result is null when the template cannot be
        // created or lacks the wanted component.
        GameObject* o = Templates::Get().Instantiate("Prefabs/UI/Panel/" + name, canvas);
        return o ? o->GetComponent<T>() : nullptr;
    }
};

// Looks a button up by its path below root and gives null if either the object or its button is
// absent.
Button* ButtonIn(GameObject* root, const std::string& path) {
    GameObject* o = root->Find(path);
    return o ? o->GetComponent<Button>() : nullptr;
}

TEST(ConfirmPanel, ConfirmRunsTheCallbackOnceThenThePanelGoes) {
    Screen s;
    ConfirmPanel* panel = s.Open<ConfirmPanel>("ConfirmPanel");
    ASSERT_NE(panel, nullptr);
    int calls = 0;
    bool panelAliveInCallback = false;
    // This reference turns false once the panel is destroyed. The callback uses it to prove that
    // the panel still exists while the confirmed action runs.
    Ref<ConfirmPanel> ref(panel);
    panel->ShowPanel(ConfirmType::CT_Delete, [&] {
        ++calls;
        panelAliveInCallback = static_cast<bool>(ref);
    });
    GameObject* root = panel->gameObject();
    EXPECT_FALSE(root->Find("FrameRoot/Restart")->activeSelf());
    EXPECT_TRUE(root->Find("FrameRoot/Delete")->activeSelf());
    // The sheet's own height is the distance it slides, so its resting position is compared with
    // that height and not with a fixed number.
    float height = panel->FrameRoot->rect().height;
    s.h.StepSeconds(0.5);
    EXPECT_NEAR(panel->FrameRoot->anchoredPosition().y, height, 0.5f) << "slid up";
    EXPECT_NEAR(panel->BgImage->alpha(), 0.5f, 0.01f);

    Button* confirm = ButtonIn(root, "FrameRoot/Delete/BtnConfirm");
    ASSERT_NE(confirm, nullptr);
    confirm->Press();
    // The panel outlives the first press until the next step, so it is still there to receive this
    // one and must ignore it.
    confirm->Press();  // a double tap in the same frame
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(panelAliveInCallback);
    s.h.Step();
    EXPECT_FALSE(ref) << "a confirmed sheet is destroyed, not only hidden";
}

TEST(ConfirmPanel, CancelAnimatesOutRunsNothingAndLaterConfirmsAreIgnored) {
    Screen s;
    ConfirmPanel* panel = s.Open<ConfirmPanel>("ConfirmPanel");
    Ref<ConfirmPanel> ref(panel);
    int calls = 0;
    panel->ShowPanel(ConfirmType::CT_Restart, [&] { ++calls; });
    s.h.StepSeconds(0.5);
    ButtonIn(panel->gameObject(), "FrameRoot/Restart/BtnCancel")->Press();
    // The slide out is nearly finished after 0.3 s but the panel still exists. It is gone by 0.6
    // s.
    s.h.StepSeconds(0.3);
    ASSERT_TRUE(ref) << "still sliding out";
    EXPECT_LT(panel->FrameRoot->anchoredPosition().y, 1.0f);
    // Calls the handler directly, so the panel's own state has to reject the late confirmation.
    // The callback count must stay 0.
    panel->OnClickRestart();  // a tap while it slides out
    s.h.StepSeconds(0.3);
    EXPECT_FALSE(ref);
    EXPECT_EQ(calls, 0);
}

TEST(ConfirmPanel, ATypeWithoutAGroupShowsTheSheetEmpty) {
    Screen s;
    ConfirmPanel* panel = s.Open<ConfirmPanel>("ConfirmPanel");
    // The value 7 matches no group, so none of them may be switched on, and the sheet must still
    // open and close.
    panel->ShowPanel(static_cast<ConfirmType>(7), nullptr);
    for (auto& group : panel->ListConfirmGroup) EXPECT_FALSE(group.GameRoot->activeSelf());
    panel->OnClickDelete();  // no callback: nothing to run, the sheet still goes
    // Taking a reference after the click is fine because the destruction takes effect in the next
    // step.
    Ref<ConfirmPanel> ref(panel);
    s.h.Step();
    EXPECT_FALSE(ref);
}

TEST(Notices, TheMessagesShowTheirTermsAndCloseForGood) {
    Screen s;
    for (const char* language : {"English", "Chinese (Simplified)"}) {
        LocalizationManager::SetCurrentLanguage(language);
        NoAdsPanel* noAds = s.Open<NoAdsPanel>("NoAdsPanel");
        NoNetwork* noNet = s.Open<NoNetwork>("NoNetworkPanel");
        ASSERT_TRUE(noAds && noNet);
        auto* text = noNet->gameObject()->Find("Card/tip_no_network")->GetComponent<Text>();
        // The expected text is looked up for the current language, so the check holds for both
        // languages without quoting either wording.
        EXPECT_EQ(text->text(), *LocalizationManager::GetTranslation("tip_no_network"));
        Ref<NoAdsPanel> a(noAds);
        Ref<NoNetwork> b(noNet);
        // One notice is closed through its button, the other through its handler; both must be
        // destroyed and not just hidden.
        ButtonIn(noAds->gameObject(), "Card/BtnOk")->Press();
        noNet->OnClickClosed();
        s.h.Step();
        EXPECT_FALSE(a);
        EXPECT_FALSE(b);
    }
    // The language is static state and would otherwise carry over into later tests.
    LocalizationManager::Reset();
}

// Empties the static red dot registry before and after a test, so records and dots do not leak
// from one test into another.
struct Dots {
    Dots() { RedDotTipsManager::Reset(); }
    ~Dots() { RedDotTipsManager::Reset(); }
    static RedDotTips* Make(std::vector<ERedTips> kinds) {
        GameObject* o = CreateUIObject("Dot");
        // The object is inactive until its kinds are set, so the dot already knows them when it is
        // activated.
        o->SetActive(false);
        auto* dot = o->AddComponent<RedDotTips>();
        dot->ListTips = std::move(kinds);
        o->SetActive(true);
        return dot;
    }
};

TEST(RedDots, ADotShowsWhileAnyOfItsKindsIsOn) {
    test::Harness h;
    Dots dots;
    RedDotTips* both = Dots::Make({ERedTips::Achievement, ERedTips::ThemeNew});
    RedDotTips* theme = Dots::Make({ERedTips::ThemeNew});
    h.Step();
    EXPECT_FALSE(both->gameObject()->activeSelf()) << "nothing reported: off";
    RedDotTipsManager::ReflashRedDot(ERedTips::Achievement, true);
    RedDotTipsManager::ReflashRedDot(ERedTips::ThemeNew, true);
    EXPECT_TRUE(both->gameObject()->activeSelf());
    RedDotTipsManager::ReflashRedDot(ERedTips::Achievement, false);
    EXPECT_TRUE(both->gameObject()->activeSelf()) << "its new-theme kind is still on";
    RedDotTipsManager::ReflashRedDot(ERedTips::ThemeNew, false);
    EXPECT_FALSE(both->gameObject()->activeSelf());
    EXPECT_FALSE(theme->gameObject()->activeSelf());
    RedDotTipsManager::ReflashRedDot(ERedTips::ThemeNew, true);
    EXPECT_TRUE(both->gameObject()->activeSelf());
    // Five reports were made for two kinds. A repeated report updates the record of its kind
    // instead of adding another.
    EXPECT_EQ(RedDotTipsManager::ListRecord.size(), 2u);
}

TEST(RedDots, ALaterDotReadsTheRecordsAndAGoneDotLeavesTheRegistry) {
    test::Harness h;
    Dots dots;
    // The data layer's reports reach the registry once it is installed.
    RedDotTipsManager::Install();
    // The report arrives before any dot exists, so the dot made below can only learn of it from
    // the stored record. The sink takes the kind as a plain integer.
    DataManager::RedDotSink(static_cast<int>(ERedTips::MonthComplete), true);
    // Cuts the static link from the data layer again, so later tests do not report into the
    // registry.
    DataManager::RedDotSink = nullptr;
    RedDotTips* dot = Dots::Make({ERedTips::MonthComplete});
    h.Step();
    EXPECT_TRUE(dot->gameObject()->activeSelf());
    float y = RectOf(dot->gameObject())->anchoredPosition().y;
    // One bob is 10 units up in 0.3 s and the same way down in the next 0.3 s.
    h.StepSeconds(0.3);
    EXPECT_NEAR(RectOf(dot->gameObject())->anchoredPosition().y, y + 10, 0.5f) << "bobs up";
    h.StepSeconds(0.3);
    EXPECT_NEAR(RectOf(dot->gameObject())->anchoredPosition().y, y, 0.5f) << "and down";

    // The dot is in the registry already, so adding it by hand must not list it twice.
    RedDotTipsManager::AddRedDotTips(dot);
    EXPECT_EQ(RedDotTipsManager::ListRedDotTips.size(), 1u) << "listed once";
    Destroy(dot->gameObject());
    h.Step();
    EXPECT_TRUE(RedDotTipsManager::ListRedDotTips.empty());
    RedDotTipsManager::ReflashRedDot(ERedTips::MonthComplete, false);  // touches nothing gone
}

TEST(Counters, TheTokenTextFitsItsCountAndToolsShowTheirCounts) {
    Screen s;
    UHUD* hud = BuildHUD(s.canvas);
    TokenHUD* token = hud->Token.Get();
    // Gives the counter a second label for the shadow, which must take over both the text and the
    // width of the main one.
    GameObject* shadowObject = CreateUIObject("Shadow", token->MoneyFrame->gameObject());
    token->TextMoneyShadow = AddLabel(shadowObject, "", 52);
    for (auto& tool : hud->ListHUD) DataManager::SetToolCount(tool->tool, 0);
    s.h.Step();
    // ChangeToken takes a difference. Subtracting the current count lands on 7 whatever was
    // loaded, and adding 123456 - 7 later lands on 123456.
    DataManager::ChangeToken(7 - DataManager::GetToken());
    EXPECT_EQ(token->TextMoney->text(), "7");
    EXPECT_EQ(hud->FindTool(ToolType::Hint)->GetComponent<ToolHUD>()->Text_Value->text(), "x0");
    // No counter belongs to None, and the lookup answers with null instead of some other tool's
    // counter.
    EXPECT_EQ(hud->FindTool(ToolType::None), nullptr);
    float narrow = RectOf(token->TextMoney->gameObject())->sizeDelta().x;
    DataManager::ChangeToken(123456 - 7);
    EXPECT_EQ(token->TextMoney->text(), "123456");
    float wide = RectOf(token->TextMoney->gameObject())->sizeDelta().x;
    EXPECT_GT(wide, narrow);
    // The width follows the text itself, so a longer number gets a wider label.
    EXPECT_FLOAT_EQ(wide, token->TextMoney->preferredWidth());
    EXPECT_EQ(token->TextMoneyShadow->text(), "123456");
    EXPECT_FLOAT_EQ(RectOf(shadowObject)->sizeDelta().x, wide);
    DataManager::ChangeToolCount(ToolType::Brush, 3);
    EXPECT_EQ(hud->FindTool(ToolType::Brush)->GetComponent<ToolHUD>()->Text_Value->text(), "x3");

    // The back button slides in beside the counter and out again.
    token->ShowBack();
    s.h.StepSeconds(0.55);
    EXPECT_TRUE(token->BtnBack->gameObject()->activeSelf());
    // The counter moves right to make room for the back button. After HideBack it must be back at
    // its default position, so repeated showing does not make it drift.
    EXPECT_GT(token->MoneyFrame->anchoredPosition().x, token->MoneyFrameDefaultX + 20);
    token->HideBack();
    s.h.StepSeconds(0.55);
    EXPECT_FALSE(token->BtnBack->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(token->MoneyFrame->anchoredPosition().x, token->MoneyFrameDefaultX);
}

TEST(FlowButton, BobsFortyUnitsASecondEvenWhileTheGameIsPaused) {
    // Twenty steps of 0.05 s make one second, so a rise of 40 units takes the button from 100 to
    // 140, and the next twenty steps bring it back.
    test::Harness h(0.05);
    GameObject* o = CreateUIObject("Flow");
    RectOf(o)->SetAnchoredPosition({0, 100});
    o->AddComponent<UHolidayFlowButton>();
    // With the scale at 0, scaled time stands still, so any movement must come from unscaled time.
    // The scale is global and is set back to 1 at the end.
    Time::SetTimeScale(0);
    h.Step(20);  // a second of unscaled time
    EXPECT_NEAR(RectOf(o)->anchoredPosition().y, 140, 0.5f);
    h.Step(20);
    EXPECT_NEAR(RectOf(o)->anchoredPosition().y, 100, 0.5f);
    // Half a second into the next rise the button has to be clearly above its start, which shows
    // that the motion repeats.
    h.Step(10);
    EXPECT_GT(RectOf(o)->anchoredPosition().y, 110) << "and on again";
    Time::SetTimeScale(1);
}

TEST(ActivityIndicator, TheSystemSpinnerTurnsWhileTheWaitingViewShows) {
    test::Harness h;
    GameObject* view = CreateUIObject("Wait");
    auto* indicator = view->AddComponent<ActivityIndicator>();
    h.Step();
    EXPECT_TRUE(sdk::SystemActivityIndicator::IsRunning());
    EXPECT_EQ(sdk::SystemActivityIndicator::style(), sdk::SystemActivityIndicator::Style::Large);
    ASSERT_NE(sdk::SystemActivityIndicator::View(), nullptr);
    EXPECT_TRUE(sdk::SystemActivityIndicator::View()->activeSelf());
    // The spinner follows the view's activity: hiding the view stops it and showing it starts it
    // again, with no further call.
    view->SetActive(false);
    EXPECT_FALSE(sdk::SystemActivityIndicator::IsRunning());
    view->SetActive(true);
    EXPECT_TRUE(sdk::SystemActivityIndicator::IsRunning());
    // Closed stops the spinner while the waiting view itself is still active. The spinner's own
    // view remains available afterwards, but inactive.
    indicator->Closed();
    EXPECT_FALSE(sdk::SystemActivityIndicator::IsRunning());
    EXPECT_FALSE(sdk::SystemActivityIndicator::View()->activeSelf());
}

}  // namespace
