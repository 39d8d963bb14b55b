/*
 * Drives the daily gift panel through its two claim tracks, with the saved claim counts and dates
 * as the state behind them. A press on the gift card hands a tip type and a table to a hook, and
 * the claim is counted when the test runs the settling callback found in that table. The doubled
 * claim first goes through a second hook, which parks the video callback until the test answers
 * it. Opening a panel reads the saved claims, so a test sets the tracks and claims before it opens
 * one.
 */
#include <gtest/gtest.h>

#include "data/DailyManager.h"
#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Templates.h"
#include "framework/CWAdsScene.h"
#include "framework/CWSaveKey.h"
#include "framework/Localization.h"
#include "screens/home/CoverPanel.h"
#include "screens/home/gift/DailyGiftTemplates.h"
#include "screens/home/gift/GiftPages.h"
#include "screens/home/gift/UDailyGiftPanel.h"

using namespace engine;
using Kind = Enum_HolidayItemsType;

namespace {

// Days count from 1 and the amount is base plus day, so a base of 10 pays 11 on day 1 and 12 on
// day 2. A test can tell from the amount alone which day was paid.
std::vector<DailyGiftData> Track(int length, Kind kind, int base) {
    std::vector<DailyGiftData> track;
    for (int d = 1; d <= length; ++d) track.push_back({d, kind, base + d});
    return track;
}

class DailyGiftPanelTest : public ::testing::Test {
  protected:
    // The tracks are replaced after the step because the manager loads its built-in tables during
    // it; set earlier, they would be overwritten.
    DailyGiftPanelTest() : h(0.02) {
        Log::SetEcho(false);
        DataManager::LoadData();
        canvas = CreateUIObject("UICanvas");
        canvas->AddComponent<Canvas>();
        RectOf(canvas)->SetSizeDelta({1080, 1920});
        daily = GameObject::Create("DailyManager")->AddComponent<DailyManager>();
        h.Step();  // the built-in tables load; each test sets its own
        daily->ListOrdinary = Track(30, Kind::Diamond, 10);
        daily->ListPremuim = Track(30, Kind::Hint, 0);
        DailyGiftTemplates::Register();
        // Records the tip instead of showing it. The table has to be kept, since it carries the
        // callback that completes the claim.
        UDailyReward::ShowTipPanel = [this](TipType tip, const Hashtable& table) {
            tips.push_back(tip);
            tables.push_back(table);
        };
        // Parks the callback instead of playing a video. A later request replaces the parked one,
        // so pendingVideo belongs to the latest press.
        UDailyReward::RewardVideo = [this](IR_CALLBACK_RewardVideo done, const std::string& scene,
                                           const std::string&) {
            scenes.push_back(scene);
            pendingVideo = std::move(done);
        };
    }
    // The hooks are static and two of them capture this fixture, so they are cleared before its
    // members go. ShowPopUpQueue is cleared too, as a test may have pointed it at a local variable
    // of its own.
    ~DailyGiftPanelTest() override {
        UDailyReward::ShowTipPanel = nullptr;
        UDailyReward::RewardVideo = nullptr;
        CoverPanel::ShowPopUpQueue = nullptr;
        LocalizationManager::Reset();
    }

    UDailyGiftPanel* Open() {
        GameObject* o = Templates::Get().Instantiate(DailyGiftTemplates::kPanel, canvas);
        h.Step();
        return o->GetComponent<UDailyGiftPanel>();
    }
    // Writes the two saved values a track depends on: how many gifts were claimed and when the
    // last one was. With today false the date is the minimum value, so no claim counts as made
    // today whatever the count.
    static void SetClaims(DailyGiftType type, int count, bool today) {
        const bool premium = type == DailyGiftType::Premuim;
        DataManager::SetKeyValue<int>(premium ? CWSaveKey::Key_DailyGift_Premuim_Count
                                              : CWSaveKey::Key_DailyGift_Ordinary_Count,
                                      count);
        DataManager::SetKeyValue<std::string>(
            premium ? CWSaveKey::Key_DailyGift_Premuim_Date
                    : CWSaveKey::Key_DailyGift_Ordinary_Date,
            today ? TKDateTime::Now().ToString() : TKDateTime::MinValue().ToString());
    }
    // The day numbers of the shown cells of a track, and the states they show.
    static std::vector<int> Days(const std::vector<Ref<UDailyReward>>& cells) {
        // Hidden cells and cells without data are left out, so the length of the result is also
        // the number of filled cells. The test is activeSelf, which ignores a hidden parent, so a
        // track can be read while the other one is on screen.
        std::vector<int> days;
        for (auto& c : cells)
            if (c && c->gameObject()->activeSelf() && c->Data) days.push_back(c->Data->Day);
        return days;
    }
    static int CountShowing(const std::vector<Ref<UDailyReward>>& cells,
                            Ref<GameObject> UDailyReward::*back) {
        // The pointer to member picks which badge object of a cell is counted, so one loop serves
        // both the claimed and the next-day marks.
        int n = 0;
        for (auto& c : cells)
            if (c && c->gameObject()->activeSelf() && ((*c).*back)->activeSelf()) ++n;
        return n;
    }
    static int TodayDay(const std::vector<Ref<UDailyReward>>& cells) {
        for (auto& c : cells)
            if (c && c->gameObject()->activeSelf() && c->Round_Today->activeSelf())
                return c->Data->Day;
        // Zero means that no shown cell carries the ring; it cannot be mistaken for a day because
        // the tracks start at 1.
        return 0;
    }
    // The reward the last tip hands out, and its hand-over.
    HolidayItems LastReward() const {
        // Needs at least one recorded tip, since back() on an empty vector is undefined. A list
        // that does not hold exactly one reward gives a default item, which then fails the
        // caller's comparison.
        const auto* list = TableValue<std::vector<HolidayItems>>(tables.back(), "ManyReward");
        return list && list->size() == 1 ? list->front() : HolidayItems{};
    }
    // Plays the part of the tip closing: it runs the callback from the newest table, then steps so
    // the panel can follow. The assertion leaves this helper only; the calling test goes on after
    // a failure.
    void Settle() {
        const auto* settled = TableValue<std::function<void()>>(tables.back(), "OnSettled");
        ASSERT_TRUE(settled && *settled);
        (*settled)();
        h.Step();
    }
    static std::vector<int> Range(int from, int to) {
        std::vector<int> r;
        for (int d = from; d <= to; ++d) r.push_back(d);
        return r;
    }

    // Declared first and so destroyed last, after the recorded tables and the parked callback.
    test::Harness h;
    GameObject* canvas = nullptr;
    DailyManager* daily = nullptr;
    std::vector<TipType> tips;
    std::vector<Hashtable> tables;
    std::vector<std::string> scenes;
    IR_CALLBACK_RewardVideo pendingVideo;
};

// The start is the claim count wrapped by the track length, then rounded down to a multiple of 15.
// 45 claims on 30 days wrap to 15 and start at 15; 39 on 40 days start at 30, a page of ten. An
// empty track has to give 0 instead of dividing by its length.
TEST(GiftPages, EveryEntryShowsInItsTurnAndShortTracksHaveOnePage) {
    struct Case {
        int count, length, start;
    } cases[] = {{0, 30, 0}, {14, 30, 0}, {15, 30, 15}, {29, 30, 15}, {30, 30, 0}, {45, 30, 15},
                 {3, 7, 0},  {7, 7, 0},   {30, 40, 30}, {39, 40, 30}, {40, 40, 0}, {5, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(gift_pages::PageStart(c.count, c.length, 15), c.start)
            << c.count << " claims on " << c.length;
    EXPECT_EQ(gift_pages::TodayIndex(37, 30), 7);
}

// PageStart counts from 0 and days from 1, so 15 claims start at index 15, which is day 16. With
// 20 claims the page is days 16 to 30: 16 to 20 are claimed, which makes five marks, and the ring
// sits on 21 whether or not today's gift is taken.
TEST_F(DailyGiftPanelTest, TheGridShowsThePageOfTodayOnAThirtyDayTrack) {
    struct Case {
        int count;
        bool claimedToday;
        int firstDay, today, got;
    } cases[] = {
        {0, false, 1, 1, 0},     // the very first gift
        {15, false, 16, 16, 0},  // after the 15th: the second page
        {20, true, 16, 21, 5},   // claimed today: day 21 is tomorrow's
        {30, false, 1, 1, 0},    // after the 30th: back to the start, nothing claimed
    };
    for (const auto& c : cases) {
        SetClaims(DailyGiftType::Ordinary, c.count, c.claimedToday);
        UDailyGiftPanel* panel = Open();
        const auto& cells = panel->ListReward_Ordinary;
        EXPECT_EQ(Days(cells), Range(c.firstDay, c.firstDay + 14)) << c.count;
        EXPECT_EQ(TodayDay(cells), c.today) << c.count;
        EXPECT_EQ(CountShowing(cells, &UDailyReward::Back_Got), c.got) << c.count;
        EXPECT_EQ(CountShowing(cells, &UDailyReward::Back_Nextday), c.claimedToday ? 1 : 0);
        // The gift card and the tomorrow tip exclude each other, with the date of the last claim
        // deciding between them.
        EXPECT_EQ(panel->TodayReward->gameObject()->activeSelf(), !c.claimedToday);
        EXPECT_EQ(panel->TomorrowTips->activeSelf(), c.claimedToday);
        if (!c.claimedToday) {
            EXPECT_EQ(panel->TodayReward->Data->Day, c.today);
            // Only the very first ordinary gift comes without the video offer.
            EXPECT_EQ(panel->BtnDoubleAds->activeInHierarchy(), c.count > 0) << c.count;
            EXPECT_EQ(panel->O_NoAds->activeInHierarchy(), c.count == 0) << c.count;
        }
        // The old panel goes before the next row opens its own, so its cells are filled from that
        // row's saved claims.
        Destroy(panel->gameObject());
        h.Step();
    }
}

TEST_F(DailyGiftPanelTest, AClaimLandsOnceAndCountsWhenTheRewardIsHandedOver) {
    UDailyGiftPanel* panel = Open();
    UDailyReward* card = panel->TodayReward.Get();
    card->OnClickGetGift();
    ASSERT_EQ(tips, std::vector<TipType>{TipType::ManyReward});
    EXPECT_EQ(LastReward().ItemsType, Kind::Diamond);
    // Day 1 of the ordinary track pays 10 + 1.
    EXPECT_EQ(LastReward().Value, 11);
    EXPECT_EQ(DataManager::DailyGiftCount(DailyGiftType::Ordinary), 0) << "not handed over yet";
    // Both buttons share one guard: while a claim waits for its hand-over, neither another plain
    // claim nor a video request gets through.
    card->OnClickGetGift();
    card->OnClickAdsDoubleGetGift();
    EXPECT_EQ(tips.size(), 1u) << "a second press while the first is on its way";
    EXPECT_TRUE(scenes.empty());
    Settle();
    EXPECT_EQ(DataManager::DailyGiftCount(DailyGiftType::Ordinary), 1);
    EXPECT_TRUE(DataManager::DailyGiftTodayIsComplete(DailyGiftType::Ordinary));
    EXPECT_FALSE(card->gameObject()->activeSelf()) << "the card gives way to the tomorrow tip";
    EXPECT_TRUE(panel->TomorrowTips->activeSelf());
    EXPECT_EQ(CountShowing(panel->ListReward_Ordinary, &UDailyReward::Back_Nextday), 1);
    card->OnClickGetGift();
    EXPECT_EQ(tips.size(), 1u) << "one claim a day";

    // The next day: doubled by a video, twice the amount, one claim.
    h.wall().Advance(24 * 3600);
    // The panel is still open from the day before, so it must be refreshed to notice that the date
    // has moved on.
    panel->Reflash();
    ASSERT_TRUE(card->gameObject()->activeSelf());
    EXPECT_TRUE(panel->BtnDoubleAds->activeInHierarchy());
    card->OnClickAdsDoubleGetGift();
    ASSERT_EQ(scenes, std::vector<std::string>{CWAdsScene::Reward_DailyGift});
    // Copied before the call, because the member is what the hook assigns to when a new video is
    // asked for. The failed answer must also release the card, or the next press would be ignored.
    auto failed = pendingVideo;
    failed(false);
    EXPECT_EQ(tips.size(), 1u) << "a video that did not pay gives nothing";
    card->OnClickAdsDoubleGetGift();
    pendingVideo(true);
    ASSERT_EQ(tips.size(), 2u);
    // One claim was made, so today is day 2, worth 10 + 2 = 12 and doubled to 24. Doubling touches
    // the amount and not the count, which goes from 1 to 2.
    EXPECT_EQ(LastReward().Value, 2 * 12);
    Settle();
    EXPECT_EQ(DataManager::DailyGiftCount(DailyGiftType::Ordinary), 2);
}

TEST_F(DailyGiftPanelTest, TheTracksAreApart) {
    // Different counts on the two tracks, 3 and 0, make any mix-up visible: the ordinary one
    // stands at day 4 and the other at day 1.
    SetClaims(DailyGiftType::Ordinary, 3, false);
    UDailyGiftPanel* panel = Open();
    panel->SwitchButton->SetStatus(true, false);
    h.Step();
    EXPECT_EQ(panel->giftType, DailyGiftType::Premuim);
    EXPECT_TRUE(panel->Premuim_Context->activeSelf());
    EXPECT_FALSE(panel->Ordinary_Context->activeSelf());
    EXPECT_TRUE(panel->BtnGetGiftP->activeInHierarchy());
    EXPECT_FALSE(panel->BtnDoubleAds->activeInHierarchy()) << "no video on the second track";
    EXPECT_EQ(panel->TodayReward->Data->Day, 1);
    panel->TodayReward->OnClickGetGift();
    EXPECT_EQ(LastReward().ItemsType, Kind::Hint);
    Settle();
    EXPECT_EQ(DataManager::DailyGiftCount(DailyGiftType::Premuim), 1);
    EXPECT_EQ(DataManager::DailyGiftCount(DailyGiftType::Ordinary), 3);
    EXPECT_FALSE(DataManager::DailyGiftTodayIsComplete(DailyGiftType::Ordinary));
    EXPECT_TRUE(panel->TomorrowTips->activeSelf());

    panel->SwitchButton->SetStatus(false, false);
    h.Step();
    ASSERT_TRUE(panel->TodayReward->gameObject()->activeSelf()) << "the first track is open";
    EXPECT_EQ(panel->TodayReward->Data->Day, 4);
    // This track is hidden by now, yet its cells still show the claim just made: day 1 taken, the
    // ring on day 2.
    EXPECT_EQ(TodayDay(panel->ListReward_Premuim), 2);
}

TEST_F(DailyGiftPanelTest, ShortAndPartPagesShowEveryEntry) {
    daily->ListOrdinary = Track(7, Kind::Bucket, 0);
    // 9 claims wrap to 2 on a track of 7, so today is day 3.
    SetClaims(DailyGiftType::Ordinary, 9, false);
    UDailyGiftPanel* panel = Open();
    EXPECT_EQ(Days(panel->ListReward_Ordinary), Range(1, 7)) << "one page, part-filled";
    EXPECT_EQ(TodayDay(panel->ListReward_Ordinary), 3);
    Destroy(panel->gameObject());
    h.Step();

    daily->ListOrdinary = Track(40, Kind::Diamond, 0);
    // Index 34 lies on the third page, which starts at 30 and has only days 31 to 40 to show;
    // today is day 35.
    SetClaims(DailyGiftType::Ordinary, 34, false);
    panel = Open();
    EXPECT_EQ(Days(panel->ListReward_Ordinary), Range(31, 40)) << "the days past the whole pages";
    EXPECT_EQ(TodayDay(panel->ListReward_Ordinary), 35);
}

TEST_F(DailyGiftPanelTest, DayLabelsFollowThePageTurn) {
    // With 14 claims today is day 15, the last of the first page. Claiming it makes the count 15
    // and turns the page, and the same cell object has to take both the new data and the new
    // label.
    SetClaims(DailyGiftType::Ordinary, 14, false);
    UDailyGiftPanel* panel = Open();
    UDailyReward* first = panel->ListReward_Ordinary[0].Get();
    EXPECT_EQ(first->Text_Day->text(), "Day 1");
    panel->TodayReward->OnClickGetGift();
    Settle();
    EXPECT_EQ(first->Data->Day, 16);
    EXPECT_EQ(first->Text_Day->text(), "Day 16");

    Destroy(panel->gameObject());
    // The language is changed while no panel exists, so the labels are made in it from the start.
    // The fixture's destructor resets it for later tests.
    LocalizationManager::SetCurrentLanguage("Chinese (Simplified)");
    panel = Open();
    EXPECT_EQ(panel->ListReward_Ordinary[1]->Text_Day->text(), "第17天");
}

TEST_F(DailyGiftPanelTest, ClosingStartsTheHomePopUps) {
    // The queue itself waits its second before the first pop-up (its own tests).
    int asked = 0;
    CoverPanel::ShowPopUpQueue = [&asked] { ++asked; };
    UDailyGiftPanel* panel = Open();
    // A Ref tests false once its object is destroyed, while the raw panel pointer would dangle
    // after the close.
    Ref<GameObject> object(panel->gameObject());
    EXPECT_EQ(asked, 0);
    panel->OnClickClosed();
    h.Step();
    EXPECT_FALSE(object) << "the panel goes";
    EXPECT_EQ(asked, 1);
}

TEST_F(DailyGiftPanelTest, WithoutTheTipTheRewardIsCreditedAtOnce) {
    // With no tip to call the settling callback, the claim itself must credit the gift. Day 1 is
    // worth 11 and is both paid and counted within the click, without a step or Settle.
    UDailyReward::ShowTipPanel = nullptr;
    const int before = DataManager::GetToken();
    UDailyGiftPanel* panel = Open();
    panel->TodayReward->OnClickGetGift();
    EXPECT_EQ(DataManager::GetToken(), before + 11);
    EXPECT_EQ(DataManager::DailyGiftCount(DailyGiftType::Ordinary), 1);
}

}  // namespace
