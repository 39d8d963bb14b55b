// Animated graphics drawn offscreen on the manual clock: a clip at its keys, the card's
// "init", "in" and "idle" sequence, tween fades, and bad input.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>

#include "engine/anim/AnimTweens.h"
#include "engine/anim/AnimatedGraphic.h"
#include "engine/log/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/Sequence.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;
using namespace engine::test;

namespace {

// A power of two, so that key times fall exactly on frames.
constexpr double kDt = 1.0 / 16;

// One 40 x 40 part "Box" (bind pose 60 below the middle, red) on a 200 x 200 screen whose
// middle is the graphic's origin.
const char* kMoveClip = R"({"clips": {
  "move": {"parts": {"Box": {
    "position": [{"time": 0, "value": [-50, 0], "ease": "InQuad"},
                 {"time": 0.5, "value": [50, 0]}, {"time": 1, "value": [50, 40]}],
    "rotation": [{"time": 0, "value": 0}, {"time": 0.5, "value": 45}],
    "scale": [{"time": 0, "value": 1}, {"time": 1, "value": [1.5, 1.5]}],
    "color": [{"time": 0, "value": [1, 1, 1]}, {"time": 1, "value": [1, 1, 1, 0.5]}],
    "sprite": [{"time": 0, "value": "red"}, {"time": 0.5, "value": "blue"}]}}},
  "init": {"duration": 0.5, "parts": {"Box": {"position": [{"time": 0, "value": [-60, 0]}]}}},
  "in": {"parts": {"Box": {"position": [{"time": 0, "value": [-60, 0]},
                                        {"time": 1, "value": [0, 0], "ease": "OutQuad"}]}}},
  "idle": {"parts": {"Box": {"position": [{"time": 0, "value": [0, 0]},
                                          {"time": 0.25, "value": [0, 40]},
                                          {"time": 0.5, "value": [0, 0]}]}}}}})";

struct AnimatedShots : ::testing::Test {
    std::unique_ptr<Harness> harness;
    Renderer* renderer = nullptr;
    AnimatedGraphic* graphic = nullptr;
    TempDir dir;
    std::map<std::string, SpritePtr> sprites;

    void SetUp() override {
        UseOffscreenVideoWithoutDisplay();
        harness = std::make_unique<Harness>(kDt);
        renderer = &harness->engine().Service<Renderer>();
        ASSERT_TRUE(renderer->Start({true, 200, 200, "anim"}));
        sprites["red"] = Solid("red", kRed);
        sprites["blue"] = Solid("blue", kBlue);
        GameObject* canvas = CreateUIObject("Canvas");
        canvas->AddComponent<Canvas>();
        CreateStretchedUIObject("Background", canvas)->AddComponent<Image>()->SetColor(kBack);
        GameObject* o = CreateUIObject("Graphic", canvas);
        RectOf(o)->SetSizeDelta({200, 200});
        graphic = o->AddComponent<AnimatedGraphic>();
        graphic->spriteSource = [this](const std::string& name) {
            auto it = sprites.find(name);
            return it == sprites.end() ? nullptr : it->second;
        };
        ASSERT_TRUE(graphic->AddPart({.name = "Box",
                                      .parent = "",
                                      .size = {40, 40},
                                      .pivot = {0.5f, 0.5f},
                                      .pose = {.position = {0, -60}, .sprite = "red"}}));
    }
    void TearDown() override { harness.reset(); }

    static SpritePtr Solid(const std::string& name, Color32 c) {
        auto t = Texture2D::Create(2, 2, TextureFormat::RGBA32, name);
        t->SetPixels32(std::vector<Color32>(4, c));
        t->Apply();
        return Sprite::Create(name, t, {0, 0, 2, 2}, {1, 1});
    }
    std::filesystem::path File(const std::string& text, const std::string& name = "clips") {
        auto path = dir.path() / (name + ".json");
        std::ofstream(path) << text;
        return path;
    }
    void UseClips(const std::string& text) {
        auto clips = ClipSet::LoadFile(File(text));
        ASSERT_TRUE(clips);
        graphic->SetClips(clips);
    }
    std::shared_ptr<Texture2D> Frames(int n) {
        harness->Step(n);
        return renderer->CaptureFrame();
    }
    // `c` at alpha `a` over the background.
    static Color32 Over(Color32 c, float a) { return Color::Lerp(Color(kBack), Color(c), a); }
    // How many pixels are not the background.
    static int Drawn(const Texture2D& f) {
        int n = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x) n += !Near(f.GetPixel32(x, y), kBack);
        return n;
    }
    // The screen pixel at `p` from the graphic's origin.
    static Color32 At(const Texture2D& f, Vector2 p) {
        return f.GetPixel32(static_cast<int>(100 + p.x), static_cast<int>(100 + p.y));
    }
};

TEST_F(AnimatedShots, AClipShowsEachChannelAtItsKeys) {
    UseClips(kMoveClip);
    graphic->timeScale = 0;  // the first frame shows the clip's start
    ASSERT_TRUE(graphic->SetAnimation(0, "move", false));
    auto f0 = Frames(1);
    EXPECT_TRUE(Near(At(*f0, {-50, 0}), kRed));
    EXPECT_TRUE(Near(At(*f0, {-50 + 15, 0}), kRed));
    EXPECT_TRUE(Near(At(*f0, {-50 + 25, 0}), kBack)) << "40 wide, unscaled";
    EXPECT_TRUE(Near(At(*f0, {0, -60}), kBack)) << "off its bind pose";

    graphic->timeScale = 1;
    // A quarter second in, the InQuad run has gone a quarter of the way (linear: half), and
    // the colour an eighth of the way to half transparent.
    auto f1 = Frames(4);
    EXPECT_TRUE(Near(At(*f1, {-40, 0}), Over(kRed, 0.875f)));
    EXPECT_TRUE(Near(At(*f1, {20, 0}), kBack));

    // At 0.5 s: at (50, 0), turned 45 degrees, 1.25 times the size, and blue.
    auto f2 = Frames(4);
    const Color32 blue = Over(kBlue, 0.75f);
    EXPECT_TRUE(Near(At(*f2, {50 + 30, 0}), blue)) << "a corner of the turned square";
    EXPECT_TRUE(Near(At(*f2, {50 + 20, 20}), kBack)) << "its side, where the square has a corner";
    EXPECT_TRUE(Near(At(*f2, {50, 0}), blue));

    // At 1 s, the end: moved up, 1.5 times the size, half transparent over the background.
    auto f3 = Frames(8);
    const Color32 half = Over(kBlue, 0.5f);
    EXPECT_TRUE(Near(At(*f3, {50, 40}), half, 4));
    EXPECT_TRUE(Near(At(*f3, {50 + 40, 40}), half, 4)) << "half-diagonal 42";
    // A clip that does not loop holds its end.
    auto f4 = Frames(8);
    EXPECT_TRUE(Near(At(*f4, {50, 40}), half, 4));
}

// The picture card's celebration: "init" once, then "in" with "idle" queued to loop after it.
TEST_F(AnimatedShots, InitThenInWithIdleQueuedSendEventsInOrderAndIdleLoops) {
    UseClips(kMoveClip);
    std::vector<std::pair<long, std::string>> events;
    graphic->state().listener = [&](AnimationEvent e, TrackEntry& entry) {
        events.emplace_back(Time::frameCount(),
                            std::string(AnimationEventName(e)) + " " + entry.name());
    };
    ASSERT_TRUE(graphic->SetAnimation(0, "init", false));
    auto f0 = Frames(4);  // 0.25 s
    EXPECT_TRUE(Near(At(*f0, {-60, 0}), kRed));

    const long inFrame = Time::frameCount();
    auto in = graphic->SetAnimation(0, "in", false);
    auto idle = graphic->AddAnimation(0, "idle", true, 0);
    ASSERT_TRUE(in && idle);
    bool congratulated = false;
    in->onComplete = [&](TrackEntry&) { congratulated = true; };
    auto f1 = Frames(8);  // half-way through "in": OutQuad has gone three quarters
    EXPECT_TRUE(Near(At(*f1, {-15, 0}), kRed));
    EXPECT_TRUE(Near(At(*f1, {-60 + 5, 0}), kBack));
    EXPECT_FALSE(congratulated);

    Frames(8);  // "in" ends on this frame and "idle" starts
    EXPECT_TRUE(congratulated);
    EXPECT_EQ(graphic->state().GetCurrent(0), idle);
    auto f2 = Frames(4);  // idle's top
    EXPECT_TRUE(Near(At(*f2, {0, 40}), kRed));
    EXPECT_TRUE(Near(At(*f2, {0, -5}), kBack));
    auto f3 = Frames(8);  // a loop later: its top again
    EXPECT_TRUE(Near(At(*f3, {0, 40}), kRed));
    Frames(4);

    const long inEnd = inFrame + 16;
    const std::vector<std::pair<long, std::string>> want{{0, "start init"},
                                                         {inFrame, "end init"},
                                                         {inFrame, "start in"},
                                                         {inEnd, "complete in"},
                                                         {inEnd, "end in"},
                                                         {inEnd, "start idle"},
                                                         {inEnd + 8, "complete idle"},
                                                         {inEnd + 16, "complete idle"}};
    ASSERT_EQ(events.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(events[i].second, want[i].second) << i;
        if (i > 0) {
            EXPECT_EQ(events[i].first, want[i].first) << events[i].second;
        }
    }
}

TEST_F(AnimatedShots, ATweenFadesTheWholeGraphicOverThePartsOwnColours) {
    UseClips(kMoveClip);
    graphic->AddPart({.name = "Child",
                      .parent = "Box",
                      .size = {10, 10},
                      .pivot = {0.5f, 0.5f},
                      .pose = {.position = {0, 30}, .sprite = "blue"}});
    graphic->SetAnimation(0, "move", false);
    graphic->SetAlpha(0);
    EXPECT_EQ(Drawn(*Frames(1)), 0) << "the child is hidden too";
    UITweens::Fade(graphic, 1, 1)->SetEase(Ease::Linear);
    Frames(8);
    EXPECT_NEAR(graphic->alpha(), 0.5f, 0.07f);
    auto f = Frames(9);
    EXPECT_FLOAT_EQ(graphic->alpha(), 1);
    // The clip's own alpha (0.5 at its end) still applies under the graphic's.
    EXPECT_NEAR(graphic->FindPart("Box")->color().a, 0.5f, 1e-4);
    // The child hangs on the moved, turned and scaled box.
    EXPECT_TRUE(Near(At(*f, {50 - 32, 40 + 32}), kBlue));
    EXPECT_EQ(Tween::KillTarget(graphic), 0);
    UITweens::Color(graphic, {1, 1, 1, 0}, 0.5f);
    Frames(9);
    EXPECT_TRUE(Near(At(*renderer->CaptureFrame(), {50, 40}), kBack));
}

// Bad input is logged and leaves the graphic as it was: an unknown clip keeps the track
// playing; a refused clip file leaves the graphic on its bind pose.
TEST_F(AnimatedShots, BadInputIsLoggedAndHarmless) {
    struct Case {
        const char* what;
        std::string file;  // the clip file loaded; kMoveClip where the clips are fine
        std::function<TrackEntryPtr(AnimatedGraphic&)> play;
        const char* logged;
    };
    auto play = [](const char* name) {
        return [name](AnimatedGraphic& g) { return g.SetAnimation(0, name, true); };
    };
    const std::vector<Case> cases{
        {"an unknown clip", kMoveClip, play("nosuch"),
         "no clip \"nosuch\"; track 0 keeps playing \"idle\""},
        {"an unknown clip queued", kMoveClip,
         [](AnimatedGraphic& g) { return g.AddAnimation(0, "nosuch", false, 0); },
         "no clip \"nosuch\""},
        {"a bad track", kMoveClip,
         [](AnimatedGraphic& g) { return g.SetAnimation(9, "idle", false); }, "no track 9"},
        {"not JSON", R"({"clips": {"idle": )", play("idle"), "not JSON"},
        {"no clips", R"({"clip": {}})", play("idle"), "no \"clips\" object"},
        {"times going back",
         R"({"clips": {"idle": {"parts": {"Box": {"rotation": [{"time": 1, "value": 0},
            {"time": 0.5, "value": 10}]}}}}})",
         play("idle"), "clip \"idle\" part \"Box\" rotation key 1: time goes back"},
        {"a short position",
         R"({"clips": {"idle": {"parts": {"Box": {"position": [{"time": 0, "value": [1]}]}}}}})",
         play("idle"), "position key 0 value: not a list of 2 numbers"},
        {"an unknown ease",
         R"({"clips": {"idle": {"parts": {"Box": {"scale": [{"time": 0, "value": 1,
            "ease": "Wobbly"}]}}}}})",
         play("idle"), "no ease named \"Wobbly\""},
        {"a colour out of range",
         R"({"clips": {"idle": {"parts": {"Box": {"color": [{"time": 0, "value": [2, 0, 0]}]}}}}})",
         play("idle"), "a colour component outside 0..1"},
        {"a misspelt channel",
         R"({"clips": {"idle": {"parts": {"Box": {"postion": [{"time": 0, "value": [0, 0]}]}}}}})",
         play("idle"), "unknown channel \"postion\""},
        {"an empty curve", R"({"clips": {"idle": {"parts": {"Box": {"sprite": []}}}}})",
         play("idle"), "sprite: not a list of keys"},
        {"a huge time", R"({"clips": {"idle": {"duration": 1e300}}})", play("idle"),
         "duration: not a finite number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        const bool good = c.file == kMoveClip;
        TrackEntryPtr before;
        {
            LogCapture log;
            EXPECT_EQ(graphic->LoadClips(""), false) << "no resource, nothing loaded";
            auto clips = ClipSet::LoadFile(File(c.file));
            EXPECT_EQ(bool(clips), good);
            if (clips) graphic->SetClips(clips);
            if (good) before = graphic->SetAnimation(0, "idle", true);
            Frames(2);
            EXPECT_EQ(c.play(*graphic), nullptr);
            EXPECT_TRUE(log.Contains(c.logged))
                << "logged: " << ::testing::PrintToString(log.Lines());
        }
        auto f = Frames(2);  // 0.25 s into "idle": at its top
        if (good) {
            EXPECT_EQ(graphic->state().GetCurrent(0), before) << "the track plays on";
            EXPECT_TRUE(Near(At(*f, {0, 40}), kRed));
        } else {
            EXPECT_FALSE(graphic->state().GetCurrent(0));
            EXPECT_TRUE(Near(At(*f, {0, -60}), kRed)) << "the bind pose";
            EXPECT_TRUE(Near(At(*f, {0, 0}), kBack));
        }
    }
}

}  // namespace
