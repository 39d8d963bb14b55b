/*
 * Plays the holiday event through its manager: the floating button on the home, its countdown and
 * progress badge, and the pop-up with its picture frames. A test sets the clock with At, starts
 * the scenes, adds completed pictures where it needs them, then makes the manager and steps two
 * frames before looking. The clock comes before the manager because the date decides whether the
 * event shows at all.
 */
#include "EventFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/holiday/UI_PaintingLoader.h"
#include "framework/TKHelper.h"

using namespace engine;

namespace {

class EventManagerTest : public EventTest {
  protected:
    // Gives null once the manager has removed itself. This method hides the class of the same
    // name, so the tests write engine::Button for the component.
    GameObject* Button() const { return manager ? manager->floatingButtonRoot.Get() : nullptr; }
    std::string TimeText() const { return manager->timeText->text(); }
    std::string ProgressText() const { return manager->progressText->text(); }
    Color Badge() const { return manager->progressBadgeBg->color(); }
    // Searches below the open pop-up's frame, so the button must have been pressed and the frames
    // stepped first.
    GameObject* Popup(const std::string& child) {
        return TKHelper::FindDeepChild(manager->_uiFrame.Get(), child);
    }
    static const Color kGold, kRed;
};
// Gold goes with a reached goal of 12/12; red is expected at 11/12 and at 0/12.
const Color EventManagerTest::kGold{1, 0.8f, 0, 1}, EventManagerTest::kRed{0.9f, 0.2f, 0.2f, 1};

TEST_F(EventManagerTest, OutsideTheWindowNothingOfTheEventShows) {
    // Noon on the day before the window opens, and the first second after it closes on 5 January
    // at 23:59:59.
    for (std::int64_t now : {Local(2025, 11, 30, 12), Local(2026, 1, 6)}) {
        At(now);
        StartScenes();
        MakeManager();
        h->Step(2);
        EXPECT_FALSE(manager) << "the manager removes itself";
        EXPECT_EQ(home->ChildCount(), 0) << "no button";
    }
}

TEST_F(EventManagerTest, TheButtonCountsTheFirstTwelvePicturesCompletedInsideTheWindow) {
    At(Local(2025, 12, 15, 10));
    StartScenes();
    CompletedInDecember(15);
    Completed("before", Local(2025, 11, 30, 23, 59, 59));  // painted before the window opened
    MakeManager();
    h->Step(2);
    ASSERT_TRUE(Button());
    EXPECT_EQ(Button()->Parent(), home.Get());
    auto* rt = RectOf(Button());
    EXPECT_EQ(rt->anchoredPosition(), Vector2(30, 300));
    EXPECT_EQ(rt->pivot(), Vector2(0, 0));
    EXPECT_EQ(ProgressText(), "12/12");
    EXPECT_EQ(Badge(), kGold);
    // From 15 December 10:00, 21 whole days reach 5 January 10:00; the 13:59:59 left over is
    // dropped.
    EXPECT_EQ(TimeText(), "21d Left");  // to 5 January 23:59:59
    const auto first12 = ProgressOrder(12);
    EXPECT_EQ(CountedIds(), first12);
    EXPECT_EQ(std::count(first12.begin(), first12.end(), "before"), 0);

    // The pop-up hands the frames their pictures in that order.
    Button()->GetComponent<engine::Button>()->Press();
    h->Step(3);
    ASSERT_EQ(manager->listVelantrineInUI.size(), 12u);
    for (size_t i = 0; i < 12; ++i)
        EXPECT_EQ(manager->listVelantrineInUI[i]->textureID, first12[i]);
    EXPECT_EQ(Popup("textProgress")->GetComponent<Text>()->text(), "12/12");
    EXPECT_EQ(RectOf(Popup("imageProgress"))->localScale().x, 1);

    // Below the goal a deleted picture drops at once.
    for (int i = 0; i < 3; ++i) DataManager::DeleteGraphData(first12[i], false);
    EXPECT_EQ(ProgressText(), "12/12") << "three more were waiting";
    // Fifteen pictures counted, so three deletions still leave 12. The fourth leaves 11, and the
    // text and badge must follow without a frame being stepped.
    DataManager::DeleteGraphData(first12[3], false);
    EXPECT_EQ(ProgressText(), "11/12");
    EXPECT_EQ(Badge(), kRed);
}

TEST_F(EventManagerTest, WithNoPictureTheBadgeIsRedAndThePopupHasTwelveEmptyFramesColouredAlike) {
    At(Local(2025, 12, 20, 9));
    StartScenes();
    MakeManager();
    h->Step(2);
    EXPECT_EQ(ProgressText(), "0/12");
    EXPECT_EQ(Badge(), kRed);
    auto colours = [&] {
        std::vector<Color> out;
        for (auto& l : manager->listVelantrineInUI) out.push_back(l->VelantrineFrameImage->color());
        return out;
    };
    Button()->GetComponent<engine::Button>()->Press();
    h->Step(3);
    ASSERT_EQ(manager->listVelantrineInUI.size(), 12u);
    for (auto& l : manager->listVelantrineInUI) EXPECT_EQ(l->textureID, "");
    EXPECT_EQ(RectOf(Popup("imageProgress"))->localScale().x, 0);
    // The grid is laid out for its rectangle.
    auto* grid = Popup("Middle")->GetComponent<GridLayoutGroup>();
    EXPECT_EQ(grid->padding().left, 35);  // 880 x 0.04 = 35.2
    EXPECT_NEAR(grid->spacing.x, grid->cellSize.x * 0.1f, 1e-3f);
    // Taken from the first opening, to compare with the frames built anew after the pop-up has
    // been closed.
    const auto first = colours();

    // Closing empties the list; the next opening colours the frames the same.
    Popup("btnClosed")->GetComponent<engine::Button>()->Press();
    h->Step();
    EXPECT_FALSE(manager->_uiFrame);
    EXPECT_TRUE(manager->listVelantrineInUI.empty());
    Button()->GetComponent<engine::Button>()->Press();
    h->Step(3);
    EXPECT_EQ(colours(), first);
}

TEST_F(EventManagerTest, BadDatesAreLoggedAndAForcedEventPastItsEndReadsEnded) {
    At(Local(2025, 12, 15));
    StartScenes();
    // The callback changes the manager's fields early enough for its date parsing to see them.
    MakeManager([](ChristmasEventManager& m) { m.startDateStr = "13/40"; });
    h->Step(2);
    EXPECT_TRUE(log.Contains("日期格式错误，请使用 MM/dd 格式 (例如 12/01): "));
    EXPECT_FALSE(manager);

    // Forced on in February: the window is the one that ended in January.
    At(Local(2026, 2, 10));
    MakeManager([](ChristmasEventManager& m) { m.forceActive = true; });
    h->Step(2);
    ASSERT_TRUE(Button());
    EXPECT_EQ(TimeText(), "Ended");
    // Forcing shows the button but does not make the event active.
    EXPECT_FALSE(manager->isEventActive);
    // A marker the countdown would overwrite: two seconds is longer than its one-second tick, so
    // an unchanged "x" means it has stopped.
    manager->timeText->SetText("x");
    h->StepSeconds(2);
    EXPECT_EQ(TimeText(), "x") << "the timer no longer writes";
}

TEST_F(EventManagerTest, TheTimeLeftTicksOnceASecondAndTheHomeComingBackRecounts) {
    At(Local(2026, 1, 5, 22, 30));
    StartScenes();
    home->SetActive(false);  // the home has not shown yet when the main scene starts
    MakeManager();
    h->Step(2);
    ASSERT_TRUE(manager->timeText);
    EXPECT_EQ(TimeText(), "1h Left");
    // 1:29:59 remains until 23:59:59, and the minutes are dropped. At 23:30 the remaining 29:59
    // reads as 0h, not yet as ended.
    home->SetActive(true);
    h->Step(2);
    At(Local(2026, 1, 5, 23, 30));
    h->StepSeconds(1.1);
    EXPECT_EQ(TimeText(), "0h Left");
    // The home comes back: its button's notifier reports and the count is read again.
    Completed("late", Local(2026, 1, 5, 23, 0));
    // Completing a picture does not refresh the text by itself; hiding and showing the home below
    // triggers the recount.
    EXPECT_EQ(ProgressText(), "0/12");
    home->SetActive(false);
    home->SetActive(true);
    h->Step(2);
    EXPECT_EQ(ProgressText(), "1/12");
}

}  // namespace
