/*
 * Checks that rewards handed to the fly-in panel reach the player's counts once, whatever happens
 * to the show. An entry pairs a reward with an icon; the panel flies copies of the icons to the
 * bar named by the caller, or to its own bar when none is named. The harness clock is stepped by
 * hand: icons land at 1.9 s, the counts change at 2.15 s, and the panel goes at 2.6 s or, with its
 * own bar, after sliding that out. The counts live in the static DataManager, so the fixture sets
 * them to zero before each test.
 */
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "painting/PaintingHooks.h"
#include "screens/widgets/UManyRewardsAnimation.h"
#include "screens/widgets/WidgetLook.h"
#include "screens/widgets/WidgetTemplates.h"

using namespace engine;

namespace {

// A canvas with a reward list's icons, a shop-like bar and the fly-in panel; a frame is a
// hundredth of a second so the landing times fall on frames.
class FlyIn : public ::testing::Test {
  public:
    FlyIn() : h(0.01) {
        Log::SetEcho(false);
        DataManager::LoadData();
        DataManager::SetToken(0);
        DataManager::SetToolCount(ToolType::Hint, 0);
        DataManager::SetToolCount(ToolType::Brush, 0);
        canvas = CreateUIObject("UICanvas");
        canvas->AddComponent<Canvas>();
        RectOf(canvas)->SetSizeDelta({1080, 1920});
        shopBar = BuildHUD(canvas);
        animation = BuildManyRewardsAnimation(canvas);
        // The sound hook is static and records into this fixture, so the destructor clears it
        // before the list it writes to is gone.
        Calderwyn::PaintingHooks::PlaySound = [this](const std::string& clip) {
            sounds.push_back(clip);
        };
        h.Step();
    }
    ~FlyIn() override { Calderwyn::PaintingHooks::PlaySound = nullptr; }

    // Builds one entry together with the icon it starts from. With shown set to false the icon is
    // inactive, which must not cost the player the reward.
    UHolidayItems View(Enum_HolidayItemsType kind, int value, bool shown = true) {
        UHolidayItems view;
        view.Data = {kind, value};
        GameObject* icon = BuildRewardIcon(canvas, static_cast<int>(kind), 120);
        widget_look::Centered(icon, {120, 120}, {0, -200});
        icon->SetActive(shown);
        view.Target = icon;
        return view;
    }
    int Hints() const { return DataManager::GetToolCount(ToolType::Hint); }

    test::Harness h;
    GameObject* canvas = nullptr;
    UHUD* shopBar = nullptr;
    UManyRewardsAnimation* animation = nullptr;
    std::vector<std::string> sounds;
};

TEST_F(FlyIn, BothEntriesLandInTheNamedBarAndAreCreditedAtTheirLanding) {
    animation->ShowManyRewardsAnimation(
        {View(Enum_HolidayItemsType::Diamond, 300), View(Enum_HolidayItemsType::Hint, 2)}, shopBar);
    EXPECT_FALSE(animation->HUD->gameObject()->activeSelf()) << "a bar is named: the own one hides";
    const double start = Time::time();
    h.StepSeconds(0.3);
    // The original icons are children of the canvas and do not count here: one bar plus two copies
    // makes three.
    EXPECT_EQ(animation->gameObject()->ChildCount(), 3) << "the own bar and two flying copies";
    // At a hundredth of a second per frame, 300 frames allow 3 s. The tolerance of 0.015 s below
    // is one and a half frames.
    ASSERT_TRUE(h.StepUntil([&] { return !sounds.empty(); }, 300));
    EXPECT_NEAR(Time::time() - start, 1.9, 0.015) << "the icons land";
    EXPECT_EQ(sounds, std::vector<std::string>{"manyreward"}) << "one sound for both landings";
    // The counter goes up with both landings, while the sound is played for just one of them.
    EXPECT_EQ(animation->audio, 2);
    // Landing and crediting are separate moments: the icons have arrived, but the tokens follow a
    // quarter of a second later.
    EXPECT_EQ(DataManager::GetToken(), 0);
    ASSERT_TRUE(h.StepUntil([&] { return DataManager::GetToken() > 0; }, 300));
    EXPECT_NEAR(Time::time() - start, 2.15, 0.015) << "credited at the top of the pulse";
    EXPECT_EQ(DataManager::GetToken(), 300);
    EXPECT_EQ(Hints(), 2);
    EXPECT_EQ(shopBar->Token->TextMoney->text(), "300") << "the counter follows";
    h.StepSeconds(0.5);
    EXPECT_FALSE(animation->gameObject()->activeSelf()) << "gone at 2.6 s";
    EXPECT_EQ(DataManager::GetToken(), 300) << "credited once";
}

TEST_F(FlyIn, WithoutABarTheOwnOneSlidesInAndOutAgain) {
    UHUD* own = animation->HUD.Get();
    animation->ShowManyRewardsAnimation({View(Enum_HolidayItemsType::Diamond, 300)}, nullptr);
    auto* rt = RectOf(own->gameObject());
    EXPECT_TRUE(own->gameObject()->activeSelf());
    // The bar starts one full height above its resting place at 0 and has reached it after 0.26 s.
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, rt->rect().height);
    h.StepSeconds(0.26);
    EXPECT_NEAR(rt->anchoredPosition().y, 0, 0.01f);
    // Brings the clock to 2.65 s, just after the slide out has begun. Another 0.25 s, 2.9 s in
    // all, must be enough to finish it.
    h.StepSeconds(2.6 - 0.26 + 0.05);
    EXPECT_EQ(DataManager::GetToken(), 300);
    EXPECT_TRUE(animation->gameObject()->activeSelf()) << "sliding out";
    h.StepSeconds(0.25);
    EXPECT_FALSE(animation->gameObject()->activeSelf());
    EXPECT_NEAR(rt->anchoredPosition().y, rt->rect().height, 0.01f);
}

// Whatever befalls the show, every entry handed over is credited, and once: also a kind
// without a counter in the bar (no brush counter here) and an entry whose icon is hidden.
TEST_F(FlyIn, EveryEntryIsCreditedOnceWhateverBefallsTheShow) {
    struct Case {
        const char* what;
        // Runs before the landing at 1.9 s, so no reward has been credited by the normal course
        // yet.
        std::function<void(FlyIn&)> during;  // at 1 s
    };
    const std::vector<Case> cases = {
        {"nothing", [](FlyIn&) {}},
        {"the panel is hidden", [](FlyIn& f) { f.animation->gameObject()->SetActive(false); }},
        {"the bar goes", [](FlyIn& f) { Destroy(f.shopBar->gameObject()); }},
        {"the panel goes", [](FlyIn& f) { Destroy(f.animation->gameObject()); }},
        {"a second run starts",
         [](FlyIn& f) { f.animation->ShowManyRewardsAnimation({}, f.shopBar); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DataManager::SetToken(0);
        DataManager::SetToolCount(ToolType::Hint, 0);
        DataManager::SetToolCount(ToolType::Brush, 0);
        // Each case on a fresh bar and panel.
        shopBar = BuildHUD(canvas);
        // Takes the brush counter out of the bar, so the brush entry below has no counter to fly
        // to.
        std::erase_if(shopBar->ListHUD,
                      [](const Ref<ToolHUD>& t) { return t->tool == ToolType::Brush; });
        animation = BuildManyRewardsAnimation(canvas);
        h.Step();
        // Some cases destroy the bar or the panel. These references then turn false, which lets
        // the cleanup below skip what is already gone; the raw pointers could not tell.
        Ref<UHUD> bar(shopBar);
        Ref<UManyRewardsAnimation> panel(animation);
        animation->ShowManyRewardsAnimation(
            {View(Enum_HolidayItemsType::Diamond, 300), View(Enum_HolidayItemsType::Hint, 2, false),
             View(Enum_HolidayItemsType::Brush, 4)},
            shopBar);
        h.StepSeconds(1.0);
        c.during(*this);
        // The clock is now at 2.2 s, just past the regular crediting at 2.15 s, so the undisturbed
        // case has paid too. The further 3 s would expose a second payment.
        h.StepSeconds(1.2);
        EXPECT_EQ(DataManager::GetToken(), 300);
        EXPECT_EQ(Hints(), 2);
        EXPECT_EQ(DataManager::GetToolCount(ToolType::Brush), 4);
        h.StepSeconds(3.0);
        EXPECT_EQ(DataManager::GetToken(), 300) << "and only once";
        if (bar) Destroy(bar->gameObject());
        if (panel) Destroy(panel->gameObject());
        h.Step();
    }
}

TEST_F(FlyIn, ASecondRunCreditsTheFirstAtOnceAndItsOwnAtItsLanding) {
    animation->ShowManyRewardsAnimation({View(Enum_HolidayItemsType::Diamond, 300)}, shopBar);
    h.StepSeconds(1.0);
    animation->ShowManyRewardsAnimation({View(Enum_HolidayItemsType::Hint, 2)}, shopBar);
    // No frame has passed since the second call, so the call itself must have settled the first
    // run.
    EXPECT_EQ(DataManager::GetToken(), 300) << "the first run's rewards are the player's";
    EXPECT_EQ(animation->audio, 0) << "the sound counts again";
    EXPECT_EQ(animation->TargetHUD.Get(), shopBar);
    // The second run has its own timeline and credits 2.15 s after its own start, not after the
    // first one's.
    const double start = Time::time();
    ASSERT_TRUE(h.StepUntil([&] { return Hints() > 0; }, 300));
    EXPECT_NEAR(Time::time() - start, 2.15, 0.015);
    EXPECT_EQ(Hints(), 2);
    h.StepSeconds(0.5);
    EXPECT_FALSE(animation->gameObject()->activeSelf());
}

TEST_F(FlyIn, AQuitMidFlightKeepsTheRewardsInTheStoredRecord) {
    animation->ShowManyRewardsAnimation({View(Enum_HolidayItemsType::Diamond, 300)}, shopBar);
    h.StepSeconds(1.0);
    // The quit comes at 1 s, well before the regular crediting. After the restart the count is
    // loaded from storage, so the 300 must have been written there despite the unfinished flight.
    h.Restart();
    DataManager::LoadData();
    EXPECT_EQ(DataManager::GetToken(), 300);
}

}  // namespace
