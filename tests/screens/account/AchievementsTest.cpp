/*
 * Tests the achievement page from the order of its list to the claim of a reward. An achievement
 * has steps with a threshold and a reward, and its record holds a counter and the number of steps
 * already paid; together they decide whether a row can be claimed, is in progress or is finished.
 * A claim pays tokens, moves the record on and has an open page sort and show the list again.
 */
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "screens/account/AccountHooks.h"
#include "screens/account/AchievementOrder.h"
#include "screens/account/UAchievementPanel.h"

using namespace engine;

namespace {

class Achievements : public ::testing::Test {
  public:
    // One harness step is 0.01 s, so Step(100) runs one second.
    Achievements() : h(0.01) {
        Log::SetEcho(false);
        DataManager::LoadData();
        DataManager::SetToken(0);
        // The list is static, so it is set aside here and put back in the destructor. Without
        // that, the entries of one test would turn up in the next.
        saved_ = AchievmentConfigureManager::ListData;
        AchievmentConfigureManager::ListData.clear();
        canvas = CreateUIObject("UICanvas");
        canvas->AddComponent<Canvas>();
        RectOf(canvas)->SetSizeDelta({1080, 1920});
        AccountHooks::ShowTipPanel = [this](TipType tip, const Hashtable&) { tips.push_back(tip); };
    }
    ~Achievements() override {
        // The hook holds a pointer to this fixture and must not outlive it.
        AccountHooks::ShowTipPanel = nullptr;
        AchievmentConfigureManager::ListData = saved_;
    }
    // An achievement with steps of these thresholds (10 tokens each) and a counter at `value`
    // with `paid` steps paid; no record when value < 0.
    AchievementConfigureDataPtr Add(const std::string& id, std::vector<int> thresholds, int value,
                                    int paid = 0) {
        auto entry = std::make_shared<AchievementConfigureData>();
        entry->ID = id;
        entry->TextID = id;
        for (int t : thresholds) entry->ListReward.push_back({t, 10});
        AchievmentConfigureManager::ListData.push_back(entry);
        if (value >= 0) {
            auto record = DataManager::AchievementManager->AddRecordData(id);
            record->ValueData = value;
            // RewardIndex is the number of paid steps and so also the index of the next one to
            // pay. Once it equals the number of steps, the achievement is finished.
            record->RewardIndex = paid;
        }
        return entry;
    }
    // The view showing the list's row `i`, or null when it is out of view.
    static UAchievementItem* Row(UAchievementPanel* panel, size_t i) {
        auto& bounds = panel->Scroll->ListItemBound;
        // An index past the end gives null too, so callers need not check the size first.
        return i < bounds.size() ? static_cast<UAchievementItem*>(bounds[i]->ItemObject.Get())
                                 : nullptr;
    }
    std::vector<std::string> Order() {
        std::vector<std::string> ids;
        // The panel sorts the shared list in place, so this reads the order it has left there.
        for (auto& e : AchievmentConfigureManager::ListData) ids.push_back(e->ID);
        return ids;
    }

    test::Harness h;
    GameObject* canvas = nullptr;
    std::vector<TipType> tips;

  private:
    std::vector<AchievementConfigureDataPtr> saved_;
};

TEST_F(Achievements, ClaimableComeFirstThenProgressByValueThenFinished) {
    Add("done", {1}, 5, 1);
    Add("low", {10}, 2);
    Add("claim1", {3}, 3);
    Add("huge", {100000}, 50000);  // far along, still not claimable
    Add("none", {5}, -1);
    Add("claim2", {0}, 0);  // a threshold of 0 is met
    Add("done2", {1}, 1, 1);
    // Three tiers: claim1 (3 of 3) and claim2 (0 of 0) can be claimed; huge, low and none follow
    // with counters of 50000, 2 and no record; done and done2 have their only step paid.
    UAchievementPanel::SortList(AchievmentConfigureManager::ListData);
    EXPECT_EQ(Order(), (std::vector<std::string>{"claim1", "claim2", "huge", "low", "none", "done",
                                                 "done2"}))
        << "stable within a tier";
}

TEST_F(Achievements, ARowShowsItsStep) {
    auto entry = Add("exact", {4, 8}, 4);
    UAchievementPanel::Build(canvas);
    h.Step();
    UAchievementItem* item = UAchievementItem::Build(canvas, 1080);
    item->InitData(entry);
    EXPECT_TRUE(item->BtnReward->activeSelf()) << "a threshold met exactly is claimable";
    EXPECT_EQ(item->Text_Progress->text(), "4/4");
    EXPECT_FLOAT_EQ(item->Bar->fillAmount(), 1);
    int dots = 0;
    // A row may hold more dots than it shows, so only the active ones are counted. Two steps give
    // three.
    for (auto& d : item->ListDot) dots += d->gameObject()->activeSelf();
    EXPECT_EQ(dots, 3) << "steps + 1";
}

TEST_F(Achievements, OnlyAReachedStepPaysAndADoubleTapPaysOnce) {
    auto entry = Add("a", {2, 5}, 2);
    UAchievementItem* item = UAchievementItem::Build(canvas, 1080);
    item->InitData(entry);
    item->OnClickGetReward();
    // After the first claim the next threshold is 5 while the counter is still 2, so the second
    // tap finds nothing to pay.
    item->OnClickGetReward();
    EXPECT_EQ(DataManager::GetToken(), 10);
    EXPECT_EQ(DataManager::GetRecordData("a")->RewardIndex, 1);
    EXPECT_EQ(tips, std::vector<TipType>{TipType::BuyTokenSuccess});
    EXPECT_TRUE(item->BtnUnComplete->activeSelf());
    // The row sees the new counter without another InitData(), because it works on the same
    // record. A value of 5 meets the second threshold and pays the last 10 tokens.
    DataManager::GetRecordData("a")->ValueData = 5;
    item->OnClickGetReward();
    EXPECT_EQ(DataManager::GetToken(), 20);
    EXPECT_TRUE(item->SucceedObject->activeSelf()) << "the last step paid: finished";
    item->OnClickGetReward();
    EXPECT_EQ(DataManager::GetToken(), 20);
}

TEST_F(Achievements, TheTotalCountsStepsAndTheRebuildMovesFinishedLast) {
    Add("two", {1, 2, 9}, 2, 2);
    Add("one", {1, 3}, 1, 1);
    Add("last", {1}, 1);
    GameObject* page = UAchievementPanel::Build(canvas);
    h.Step(100);
    auto* panel = page->GetComponent<UAchievementPanel>();
    // The total adds up the paid steps, 2 + 1 + 0 = 3. Only the digit is looked for, so the
    // wording round it may change.
    EXPECT_EQ(panel->Text_Sum->text().find('3') != std::string::npos, true)
        << panel->Text_Sum->text();
    EXPECT_EQ(Order().front(), "last");
    // This pays the only step of "last", which takes the total to 4 and the entry from the first
    // tier to the finished one.
    Row(panel, 0)->OnClickGetReward();
    EXPECT_EQ(Order().back(), "last") << "finished after the claim's rebuild";
    EXPECT_NE(panel->Text_Sum->text().find('4'), std::string::npos);
    // The view is asked for again, because after the rebuild the finished achievement sits in row
    // 2 and no longer in the row that was tapped.
    UAchievementItem* lastRow = Row(panel, 2);
    ASSERT_TRUE(lastRow);
    EXPECT_EQ(lastRow->Data->ID, "last");
    EXPECT_TRUE(lastRow->SucceedObject->activeSelf());
}

// The rows are views of the recycling list: only those in the page's view exist, and a
// scroll shows the later achievements in the views that left it.
TEST_F(Achievements, OnlyTheRowsInViewAreMadeAndScrollingReusesThem) {
    // The counters fall from 99 to 60 under a threshold of 100, so nothing can be claimed and the
    // sort keeps the order of adding. Row 32 therefore shows 99 - 32 = 67.
    for (int i = 0; i < 40; ++i) Add("a" + std::to_string(i), {100}, 99 - i);
    GameObject* page = UAchievementPanel::Build(canvas);
    h.Step(100);
    auto* panel = page->GetComponent<UAchievementPanel>();
    UAchievementScroll* scroll = panel->Scroll.Get();
    ASSERT_EQ(scroll->ListItemBound.size(), 40u);
    // The pool's size before the scroll is the measure for the reuse after it.
    const size_t made = scroll->ListItemObjectPool.size();
    EXPECT_LT(made, 10u) << "a page shows about six rows";
    EXPECT_EQ(Row(panel, 0)->Data->ID, "a0") << "the highest progress first";
    // Thirty row heights bring row 30 to the top, which puts row 32 inside a page of about six
    // rows. The handler is called directly, so no frame has to pass before the checks.
    scroll->SetContextOffset(UAchievementItem::kHeight * 30);
    scroll->OnValueChange();
    EXPECT_EQ(Row(panel, 0), nullptr) << "scrolled out";
    ASSERT_TRUE(Row(panel, 32));
    EXPECT_EQ(Row(panel, 32)->Data->ID, "a32");
    EXPECT_EQ(Row(panel, 32)->Text_Progress->text(), "67/100");
    EXPECT_LE(scroll->ListItemObjectPool.size(), made + 1)
        << "the views were reused (one more where rows touch both edges)";
}

}  // namespace
