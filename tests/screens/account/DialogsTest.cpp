/*
 * Tests the account dialogs: version notes with a one-time reward, the side button for the reward
 * ladder, the review prompts, the rating dialog and the reward tip. The fixture fills static hooks
 * that record tips, rating requests and opened pages in place of the real actions. What was shown
 * or paid is kept under stored keys, so a new panel or a restarted component has to reach the same
 * answer as the one before it. Timed and deferred work moves on only with harness steps of 0.01 s.
 */
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "data/LocalStore.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Templates.h"
#include "screens/account/AccountHooks.h"
#include "screens/account/RateUSPanel.h"
#include "screens/account/ReviewPrompt.h"
#include "screens/account/UAdsDiamondContinueRewardPanel.h"
#include "screens/account/UUpdatePanel.h"
#include "screens/painting/TipPanel.h"
#include "screens/painting/TipPanelTemplate.h"
#include "services/IRate.h"

using namespace engine;

namespace {

class Dialogs : public ::testing::Test {
  public:
    Dialogs() : h(0.01) {
        Log::SetEcho(false);
        DataManager::LoadData();
        canvas = CreateUIObject("UICanvas");
        canvas->AddComponent<Canvas>();
        RectOf(canvas)->SetSizeDelta({1080, 1920});
        AccountHooks::ShowTipPanel = [this](TipType tip, const Hashtable& table) {
            tips.push_back(tip);
            // The table is kept as well, because the reward test later calls the OnSettled
            // function that travels in it.
            tables.push_back(table);
        };
        AccountHooks::ShowRateUsPanel = [this] { ++rateUs; };
        // Records the address instead of opening it and reports success to the caller.
        IRate::OpenURL = [this](const std::string& url) {
            opened.push_back(url);
            return true;
        };
    }
    ~Dialogs() override {
        // The hooks hold a pointer to this fixture, so they are emptied before it goes.
        AccountHooks::ShowTipPanel = nullptr;
        AccountHooks::ShowRateUsPanel = nullptr;
        IRate::OpenURL = nullptr;
    }
    UUpdatePanel* Notes(int version, int paragraphs) {
        std::vector<std::string> terms(paragraphs, "notes_1_a");
        UUpdatePanel* notes = UUpdatePanel::Build(canvas, terms);
        // Set before a test activates the panel, since the version is part of the stored keys, as
        // in ViewVersion5.
        notes->Version = version;
        notes->ListItems = {{Enum_HolidayItemsType::Diamond, 20}};
        return notes;
    }
    // Finished pictures up to `pictures` in all.
    void Complete(int pictures) {
        // Counts on from earlier calls: Complete(3) after Complete(2) adds just one picture,
        // done2, so no id is used twice in a test.
        for (; made < pictures; ++made)
            DataManager::CreateGraphData("done" + std::to_string(made))->CompletePercent = 1;
    }
    int made = 0;
    IRate* MakeRate() {
        IRate* rate = GameObject::Create("IRate")->AddComponent<IRate>();
        rate->StoreURL = "https://store.example/app";
        // One frame lets the new component start before a test asks it anything.
        h.Step();
        return rate;
    }

    test::Harness h;
    GameObject* canvas = nullptr;
    std::vector<TipType> tips;
    std::vector<Hashtable> tables;
    std::vector<std::string> opened;
    int rateUs = 0;
};

TEST_F(Dialogs, LongNotesCloseOnlyAfterTheEndAndShowOncePerVersion) {
    UUpdatePanel* notes = Notes(5, 12);
    EXPECT_TRUE(notes->NeedShow());
    notes->gameObject()->SetActive(true);
    h.Step(2);
    EXPECT_FALSE(notes->Btn->interactable()) << "not read yet";
    // Position 1 is the top and 0 the bottom, so 0.5 is halfway through the text and must not
    // release the button.
    notes->VirsionScorll->SetVerticalNormalizedPosition(0.5f);
    notes->OnValueChange();
    EXPECT_FALSE(notes->Btn->interactable());
    notes->VirsionScorll->SetVerticalNormalizedPosition(0);
    // OnValueChange() is not called by hand this time: by the end of the frame the panel has
    // noticed the bottom, enabled the button and stored the version as seen.
    h.Step();
    EXPECT_TRUE(notes->Btn->interactable());
    EXPECT_TRUE(DataManager::GetKeyValue<bool>("ViewVersion5"));
    EXPECT_FALSE(notes->NeedShow());
    EXPECT_FALSE(Notes(0, 1)->NeedShow()) << "version 0 has no notes";
}

TEST_F(Dialogs, ShortNotesCanBeClosedAtOnce) {
    UUpdatePanel* notes = Notes(6, 1);
    notes->gameObject()->SetActive(true);
    // A single paragraph needs no scrolling, so the notes count as read after these frames.
    h.Step(2);
    EXPECT_TRUE(notes->Btn->interactable());
    EXPECT_TRUE(DataManager::GetKeyValue<bool>("ViewVersion6"));
}

TEST_F(Dialogs, TheNotesRewardIsSpentWhenTheTipHandsItOverAndOnlyOnce) {
    UUpdatePanel* notes = Notes(5, 1);
    notes->gameObject()->SetActive(true);
    h.Step(2);
    // Closing only asks for the tip; the reward key is written when OnSettled is called. Were it
    // written here, a tip that never handed the list over would cost the player the reward.
    notes->OnClickClosed();
    ASSERT_EQ(tips, std::vector<TipType>{TipType::ManyReward});
    EXPECT_FALSE(DataManager::GetKeyValue<bool>("ViewVersionReward5")) << "not handed over yet";
    notes->gameObject()->SetActive(true);
    notes->OnClickClosed();
    EXPECT_EQ(tips.size(), 1u) << "a second close while the first tip is up asks no more";
    const auto* settled = TableValue<std::function<void()>>(tables[0], "OnSettled");
    ASSERT_TRUE(settled && *settled);
    (*settled)();
    EXPECT_TRUE(DataManager::GetKeyValue<bool>("ViewVersionReward5"));

    // A new panel remembers nothing of the first one's close, so here the stored
    // ViewVersionReward5 has to prevent a second reward.
    UUpdatePanel* again = Notes(5, 1);  // a later run, forced open
    again->gameObject()->SetActive(true);
    h.Step(2);
    again->OnClickClosed();
    EXPECT_EQ(tips.size(), 1u);
}

TEST_F(Dialogs, TheSideButtonNeedsTheTutorialAndAReadyLadder) {
    GameObject* ladder = CreateUIObject("Ladder", canvas);
    bool ready = true;
    int reflashed = 0;
    auto* panel = UAdsDiamondContinueRewardPanel::Build(canvas, canvas);
    panel->ShowRewardButton();
    EXPECT_FALSE(panel->Btn->activeSelf()) << "no ladder";
    // The frame bundles the ladder object, a test whether it is ready and a refresh call. The
    // lambdas refer to the locals, so changing ready changes the next answer.
    panel->RewardFrame = {ladder, [&] { return ready; }, [&] { ++reflashed; }};
    DataManager::SetGuide(0);
    panel->ShowRewardButton();
    EXPECT_FALSE(panel->Btn->activeSelf()) << "the tutorial is not done";
    DataManager::CompleteGameGuide();
    panel->ShowRewardButton();
    EXPECT_TRUE(panel->Btn->activeSelf());
    // Only the call that showed the button refreshed the ladder; the two refused ones before it
    // did not.
    EXPECT_EQ(reflashed, 1);
    ready = false;
    panel->ShowRewardButton();
    EXPECT_FALSE(panel->Btn->activeSelf());
}

TEST_F(Dialogs, TheReviewPromptsComeAtThreeAndAtEightOnceEach) {
    IRate* rate = MakeRate();
    Complete(2);
    AskForReviewAfterCompletion();
    EXPECT_EQ(LocalStore::Prefs().GetInt("Rate", 0), 0);
    Complete(3);
    EXPECT_TRUE(rate->NeedRate());
    // The prompt at three pictures stores Rate as 1 and leaves the rating panel's hook uncalled;
    // that hook belongs to the prompt at eight.
    AskForReviewAfterCompletion();
    EXPECT_EQ(LocalStore::Prefs().GetInt("Rate", 0), 1);
    EXPECT_FALSE(rate->NeedRate());
    EXPECT_EQ(rateUs, 0);

    Destroy(rate->gameObject());
    // The step completes the destruction, so the old component is gone before the new one starts.
    h.Step();
    rate = MakeRate();  // a restart reads "Rate" again
    EXPECT_FALSE(rate->NeedRate());

    Complete(7);
    AskForReviewAfterCompletion();
    EXPECT_EQ(rateUs, 0);
    EXPECT_FALSE(LocalStore::Prefs().HasKey("wr")) << "seven pictures store nothing";
    Complete(8);
    // Two calls with eight pictures bring one dialog, and wr is stored as 1.
    AskForReviewAfterCompletion();
    AskForReviewAfterCompletion();
    EXPECT_EQ(rateUs, 1);
    EXPECT_EQ(LocalStore::Prefs().GetInt("wr", 0), 1);
}

TEST_F(Dialogs, RatingOpensTheStorePageAndTheDialogGoesHalfASecondLater) {
    MakeRate();
    GameObject* dialog = RateUSPanel::Build(canvas);
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    Ref<GameObject> ref(dialog);
    h.Step(30);
    auto* panel = dialog->GetComponent<RateUSPanel>();
    // After 30 frames, 0.3 s, the background's blur has reached its set strength.
    EXPECT_NEAR(panel->BgImage->OwnMaterial().GetFloat("_Size"), panel->backblur, 1e-3);
    panel->OnClickRate();
    panel->OnClickRate();
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/app"});
    // This wait and the next bracket the half second: 45 frames make 0.45 s, and 10 more make 0.55
    // s.
    h.Step(45);
    EXPECT_TRUE(ref) << "still there at 0.45 s";
    h.Step(10);
    EXPECT_FALSE(ref);
}

}  // namespace

namespace {

// The reward tip tells its giver once that the list went to the player, however it closes.
TEST_F(Dialogs, TheRewardTipTellsItsGiverOnceWhenItHandsTheListOver) {
    RegisterTipPanelTemplate();
    int told = 0;
    const Hashtable table{
        {"ManyReward", std::vector<HolidayItems>{{Enum_HolidayItemsType::Diamond, 20}}},
        {"OnSettled", std::function<void()>([&told] { ++told; })}};
    // Both passes share the table, and its function refers to told, hence the reset at the start
    // of each.
    for (bool closeByButton : {true, false}) {
        told = 0;
        GameObject* copy = Templates::Get().Instantiate("Prefabs/UI/Panel/TipPanel", canvas);
        ASSERT_TRUE(copy);
        auto* tip = copy->GetComponent<TipPanel>();
        tip->ShowTip(TipType::ManyReward, table);
        EXPECT_EQ(told, 0);
        if (closeByButton) {
            tip->OnClickClosed();
            // A second close, like a double tap, must not report again.
            tip->OnClickClosed();
        } else {
            // Destroyed without a close, as when its screen goes away: the giver must still be
            // told.
            Destroy(copy);
        }
        // The frame lets the destruction finish, so a report made by it is counted too.
        h.Step();
        EXPECT_EQ(told, 1) << (closeByButton ? "closed" : "gone");
    }
}

}  // namespace
