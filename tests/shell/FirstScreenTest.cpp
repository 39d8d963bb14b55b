/*
 * Checks which screen a player sees first, and when, by stepping a main scene frame by frame on a
 * manual clock. Make builds the scene and replaces the tutorial's picture and sprite hooks with
 * recorders. Until then steps to a condition and answers the elapsed game time. The rules cover a
 * forced tutorial, a jump to home, a first run with its fallbacks, and a returning player whose
 * start-up is slower or faster than the logo. Settings must be changed before the first step.
 */
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "shell/ModuleInitializationManager.h"
#include "tests/shell/UIRootFixture.h"

using namespace engine;

namespace {

// At 0.02 s a frame, the logo at 0.1 s is due on frame 5 and the first screen at 2.1 s on frame
// 105.
constexpr double kDt = 0.02;

// A main scene stepped on the manual clock, frame by frame from its first frame.
struct FirstScreen : ::testing::Test {
    std::unique_ptr<shell_test::UIRoot> root;
    int frames = 0;
    std::vector<std::string> tutorialPlays;

    // The optional callback runs once the UI root exists but before any frame, so data and objects
    // it sets up are in place when the scene starts.
    void Make(std::function<void()> beforeScene = nullptr) {
        root = std::make_unique<shell_test::UIRoot>(kDt);
        if (beforeScene) beforeScene();
        auto entry = std::make_shared<CGraphData>();
        entry->GraphID = "tutorial_picture";
        entry->ListCategory = {GraphCategory::colorful};
        DataManager::ListGuideGraph = {entry};
        GuidePanel::ShowGraph = [this](const CGraphDataPtr& e, Vector2, Vector2, TexturePtr,
                                       Vector2) { tutorialPlays.push_back(e->GraphID); };
        GuidePanel::LoadSprite = [this](const CGraphDataPtr&, std::function<void(SpritePtr)> done) {
            // Read when the sprite is asked for, not when the hook is installed, so a case can
            // still turn loading off after Make.
            if (!spriteLoads) return done(nullptr);
            auto texture = Texture2D::Create(4, 4, TextureFormat::RGBA32, "t");
            done(Sprite::Create("t", texture, {0, 0, 4, 4}, {2, 2}, 100));
        };
    }
    // The hook is static and captures this fixture, so it must not outlive the test.
    void TearDown() override { GuidePanel::LoadSprite = nullptr; }
    bool spriteLoads = true;
    double Elapsed() const { return frames * kDt; }
    void Step() {
        root->harness.Step();
        ++frames;
    }
    // Steps until `done`, and answers the game time it took.
    double Until(const std::function<bool()>& done, int maxFrames = 1000) {
        // Gives up after 1000 frames, which is 20 s of game time, and then fails the expectation.
        // The answer is the total since the frame count was last zeroed, so a second call does not
        // start again from 0.
        for (int i = 0; i < maxFrames && !done(); ++i) Step();
        EXPECT_TRUE(done());
        return Elapsed();
    }
    bool LogoShown() { return root->ui->uLogoLoading->gameObject()->activeSelf(); }
    bool HomeShown() { return root->ui->uCoverPanel->gameObject()->activeSelf(); }
    bool GuideShown() { return root->ui->UGuidePanel->gameObject()->activeSelf(); }
    // Also true before the spinner has started, not just once it has stopped. A caller has to see
    // it false first, or it would take the opening frame for the closing one.
    bool LogoClosing() { return !root->ui->uLogoLoading->wait->flag_play; }
};

// Each rule: the logo at 0.1 s, the first screen 2.0 s after it.
TEST_F(FirstScreen, ForcedTutorialJumpToHomeAndFirstRunAreDecided2Point1SecondsIn) {
    struct Case {
        const char* rule;
        std::function<void(GConfigure&)> set;
        std::function<bool(FirstScreen&)> shown;
    };
    const Case cases[] = {
        {"forced tutorial", [](GConfigure& c) { c.ForceGuide = true; },
         [](FirstScreen& t) { return t.GuideShown() && !t.HomeShown(); }},
        {"jump to home", [](GConfigure& c) { c.JumpGuidePanel = true; },
         [](FirstScreen& t) { return t.HomeShown() && !t.GuideShown(); }},
        {"first run", [](GConfigure&) {},
         [](FirstScreen& t) {
             return t.tutorialPlays == std::vector<std::string>{"tutorial_picture"} &&
                    !t.HomeShown();
         }},
        {"first run without a tutorial picture",
         [](GConfigure&) { DataManager::ListGuideGraph.clear(); },
         [](FirstScreen& t) { return t.HomeShown(); }},
        {"first run whose tutorial picture has no category",
         [](GConfigure&) { DataManager::ListGuideGraph.front()->ListCategory.clear(); },
         [](FirstScreen& t) { return t.HomeShown() && t.tutorialPlays.empty(); }},
        {"first run whose tutorial sprite does not load",
         [this](GConfigure&) { spriteLoads = false; },
         [](FirstScreen& t) { return t.HomeShown() && t.tutorialPlays.empty(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        frames = 0;
        tutorialPlays.clear();
        spriteLoads = true;
        // The old scene is torn down before Make builds the next. Assigning the new one directly
        // would construct it while the old one was still alive.
        root.reset();
        Make();
        // Applied after Make and before the first step, so a case can change the configuration or
        // empty the tutorial list that Make has just filled.
        c.set(*root->config);
        double logoAt = Until([&] { return LogoShown(); });
        // The tolerance is one frame, as an event can be seen only on a frame, plus a sliver for
        // rounding in the multiplication.
        EXPECT_NEAR(logoAt, 0.1, kDt + 1e-9);
        EXPECT_FALSE(HomeShown());
        EXPECT_FALSE(GuideShown()) << "every panel is hidden at the start";
        Until([&] { return !LogoClosing(); });  // its spinner starts on its first frame
        double firstAt = Until([&] { return LogoClosing(); });
        EXPECT_NEAR(firstAt, 2.1, kDt + 1e-9);
        EXPECT_TRUE(c.shown(*this));
        // The logo fades out and is gone 2 s after it closed.
        EXPECT_TRUE(LogoShown());
        Until([&] { return !LogoShown(); });
        // The logo closes at about 2.1 s and takes 2 s to go, which makes 4.1 s in all.
        EXPECT_NEAR(Elapsed(), 4.1, kDt + 1e-9);
    }
}

TEST_F(FirstScreen, AReturningPlayerSeesHomeOneFrameAfterASlowStartUpCompletes) {
    ModuleInitializationManager* sequencer = nullptr;
    Make([&] {
        DataManager::CompleteGameGuide();
        sequencer = GameObject::Create("Sequencer")->AddComponent<ModuleInitializationManager>();
        sequencer->tableLoading = nullptr;
        // Longer than the 2.1 s of the logo, so here the start-up is what holds back the home
        // screen.
        sequencer->minimumLoadTime = 3.5f;
        sequencer->InitializationModules();
    });
    Until([&] { return LogoShown(); });
    // Runs one frame past the moment at which the other rules decide. The logo must still be up
    // with its spinner turning, because the start-up has not reported yet.
    Until([&] { return Elapsed() >= 2.1 + kDt; });
    EXPECT_FALSE(HomeShown()) << "the start-up has not completed yet";
    EXPECT_TRUE(LogoShown());
    EXPECT_FALSE(LogoClosing());
    while (!sequencer->Completed()) {
        Step();
        ASSERT_FALSE(HomeShown()) << "never before the start-up completes";
    }
    int completedAt = frames;
    Until([&] { return HomeShown(); });
    EXPECT_LE(frames - completedAt, 2) << "one more frame after the sequencer's report";
    EXPECT_GE(frames - completedAt, 1);
    EXPECT_TRUE(LogoClosing());
    EXPECT_TRUE(tutorialPlays.empty());
}

TEST_F(FirstScreen, AReturningPlayerWithAFastStartUpSeesHomeRightAfterTheLogo) {
    ModuleInitializationManager* sequencer = nullptr;
    Make([&] {
        DataManager::CompleteGameGuide();
        sequencer = GameObject::Create("Sequencer")->AddComponent<ModuleInitializationManager>();
        sequencer->tableLoading = nullptr;
        // Over well before 2.1 s, so here the logo sets the pace. Home may follow up to three
        // frames later, by 2.16 s.
        sequencer->minimumLoadTime = 0.5f;
        sequencer->InitializationModules();
    });
    double homeAt = Until([&] { return HomeShown(); });
    EXPECT_GT(homeAt, 2.1);
    EXPECT_LE(homeAt, 2.1 + 3 * kDt);
}

}  // namespace
