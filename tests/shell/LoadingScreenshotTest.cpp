// Headless screenshots of the logo screen, the loading mask and the brush tool's finger on the
// manual clock, written as PNG files ($TESSERA_SCREENSHOT_DIR, else a folder in the system temp
// folder) and checked pixel by pixel.
#include <gtest/gtest.h>

#include "engine/anim/AnimatedGraphic.h"
#include "engine/render/Renderer.h"
#include "painting/TKDrawLine.h"
#include "shell/LoadManager.h"
#include "shell/LoadingAnimationManager.h"
#include "shell/SpriteAtlas.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/shell/ScreenshotFiles.h"
#include "tests/shell/UIRootFixture.h"

using namespace engine;

namespace {

constexpr int kW = 270, kH = 480;  // a quarter of the design size
constexpr double kDt = 0.02;
const Color32 kBrand{38, 70, 140, 255};
const Color32 kRedTile{230, 57, 70, 255};

struct LoadingShots : ::testing::Test {
    std::unique_ptr<shell_test::UIRoot> root;
    Renderer* renderer = nullptr;
    LoadingAnimationManager* spinners = nullptr;
    int frames = 0;
    int width = kW, height = kH;

    void SetUp() override {
        // The spinner frames and the logo come from the loading atlas, the logo's brush from
        // the common one, as in the game.
        auto atlas = SpriteAtlas::Load("Atlas/Loading");
        auto common = SpriteAtlas::Load("Atlas/UICommon");
        if (!atlas || atlas->spriteCount() == 0 || !common)
            GTEST_SKIP() << "the atlases were not drawn (build target atlases)";
        LoadManager::ListAtlas = {atlas, common};
        LoadingAnimationManager::GetSpriteWithName = &LoadManager::GetSpriteWithName;
        test::UseOffscreenVideoWithoutDisplay();
        root = std::make_unique<shell_test::UIRoot>(kDt);
        renderer = &root->harness.engine().Service<Renderer>();
        ASSERT_TRUE(renderer->Start({true, width, height, "shots"}));
        spinners = GameObject::Create("Spinners")->AddComponent<LoadingAnimationManager>();
        root->config->JumpGuidePanel = true;
    }
    void TearDown() override {
        root.reset();
        LoadingAnimationManager::GetSpriteWithName = nullptr;
        LoadManager::Reset();
    }
    void StepTo(double seconds) {
        while (frames * kDt < seconds - 1e-9) {
            root->harness.Step();
            ++frames;
        }
    }
    std::shared_ptr<Texture2D> Shot(const std::string& name) {
        return shell_test::SaveShot(*renderer, name);
    }
    // The logo's upper-left tile: the logo (560 units, centred 160 above the middle) at a
    // quarter scale, the tile's centre 116/512 of the logo's side off its centre.
    static Vector2 RedTile(float logoScale) {
        float off = 560 * 116.0f / 512.0f * logoScale / 4;
        return {kW / 2.0f - off, kH / 2.0f + 40 + off};
    }
    static Color32 At(const Texture2D& t, Vector2 p) {
        return t.GetPixel32(static_cast<int>(p.x), static_cast<int>(p.y));
    }
};

TEST_F(LoadingShots, TheLogoGrowsInAndFadesOut) {
    StepTo(0.14);  // shown at 0.1 s, its first frame drawn
    ASSERT_TRUE(root->ui->uLogoLoading->gameObject()->activeSelf());
    auto start = Shot("logo-start");
    EXPECT_TRUE(test::Near(At(*start, RedTile(0.85f)), kBrand)) << "the logo starts invisible";
    EXPECT_TRUE(test::Near(At(*start, {10, 10}), kBrand));

    StepTo(1.9);  // faded in at 1.1 s; grown to about 0.97
    auto middle = Shot("logo-middle");
    EXPECT_TRUE(test::Near(At(*middle, RedTile(0.97f)), kRedTile, 6));
    EXPECT_TRUE(test::Near(At(*middle, {10, 10}), kBrand));

    StepTo(2.1 + 0.6);  // closed at 2.1 s: fading out over 1.25 s
    auto fading = Shot("logo-fade-out");
    Color32 tile = At(*fading, RedTile(1.0f));
    EXPECT_FALSE(test::Near(tile, kRedTile, 20)) << "the logo is fading";
    EXPECT_FALSE(test::Near(tile, kBrand, 20));
    EXPECT_FALSE(test::Near(At(*fading, {10, 10}), kBrand, 10)) << "so is the background";

    StepTo(2.1 + 2.1);
    EXPECT_FALSE(root->ui->uLogoLoading->gameObject()->activeSelf());
    auto home = Shot("logo-gone");
    EXPECT_FALSE(test::Near(At(*home, RedTile(1.0f)), kRedTile, 20));
}

// The brush on the logo plays its clips, and the logo's fade walk takes it out in half the
// logo's time.
TEST_F(LoadingShots, TheLogoBrushPlaysAndFadesOutBeforeTheLogo) {
    auto* brush =
        root->ui->uLogoLoading->gameObject()->GetComponentInChildren<AnimatedGraphic>(true);
    ASSERT_NE(brush, nullptr);
    SpritePart* part = brush->FindPart("Brush");
    ASSERT_TRUE(part && part->sprite()) << "its sprite comes from the common atlas";
    // The middle of the brush's handle on the screen.
    auto handle = [&] {
        Rect r = part->rectTransform()->rect();
        Vector3 p = part->rectTransform()->TransformPoint(
            {r.x + r.width * 82 / 128.0f, r.y + r.height * (1 - 50 / 128.0f), 0});
        return Vector2{p.x, p.y};
    };
    const Color32 kHandle{141, 110, 99, 255};

    StepTo(0.3);  // shown at 0.1 s; "in" keeps it hidden for half a second
    EXPECT_EQ(brush->state().GetCurrent(0)->name(), "in");
    EXPECT_FALSE(test::Near(At(*Shot("logo-brush-hidden"), handle()), kHandle, 30));

    StepTo(1.9);
    EXPECT_EQ(brush->state().GetCurrent(0)->name(), "idle");
    EXPECT_TRUE(brush->state().GetCurrent(0)->loop);
    EXPECT_TRUE(test::Near(At(*Shot("logo-brush"), handle()), kHandle, 12));
    // It moves: half an idle loop later the handle is elsewhere.
    const Vector2 before = handle();
    StepTo(1.9 + 0.6);
    EXPECT_GT(Vector2::Distance(handle(), before), 5);

    // Closed at 2.1 s: the brush fades over 0.625 s, the logo over 1.25 s.
    StepTo(2.1 + 0.3);
    EXPECT_GT(brush->alpha(), 0.3f);
    EXPECT_LT(brush->alpha(), 1);
    StepTo(2.1 + 0.66);
    EXPECT_FLOAT_EQ(brush->alpha(), 0);
    auto faded = Shot("logo-brush-gone");
    EXPECT_FALSE(test::Near(At(*faded, handle()), kHandle, 40)) << "no trace of the handle";
    Image* logo = root->ui->uLogoLoading->LogoImage.Get();
    EXPECT_GT(logo->alpha(), 0.2f) << "while the logo still shows";
    EXPECT_FALSE(test::Near(At(*faded, RedTile(1.0f)), kBrand, 20));
}

// The brush tool's stroke surface shows the UI root's finger while it is open; the finger
// loops its stroke over whatever is on screen.
TEST_F(LoadingShots, TheStrokeSurfaceShowsTheLoopingFinger) {
    StepTo(4.5);  // the logo is gone
    GameObject* finger = root->ui->Mapping_DrawLineFingerAnimation.Get();
    ASSERT_NE(finger, nullptr);
    EXPECT_FALSE(finger->activeSelf());
    auto* graphic = finger->GetComponent<AnimatedGraphic>();
    SpritePart* part = graphic ? graphic->FindPart("Finger") : nullptr;
    ASSERT_TRUE(part && part->sprite());
    // A point of the palm, and where the fingertip is, on the screen.
    auto at = [&](float u, float v) {
        Rect r = part->rectTransform()->rect();
        Vector3 p = part->rectTransform()->TransformPoint(
            {r.x + r.width * u / 128, r.y + r.height * (1 - v / 128), 0});
        return Vector2{p.x, p.y};
    };

    GameObject* surface = CreateStretchedUIObject("Surface", root->ui->Mapping_UICanvas.Get());
    auto* line = surface->AddComponent<Calderwyn::TKDrawLine>();
    EXPECT_EQ(line->FingerAnimation.Get(), finger) << "the UI root's finger by default";
    EXPECT_TRUE(finger->activeInHierarchy());
    EXPECT_TRUE(graphic->state().GetCurrent(0)->loop);

    StepTo(4.5 + 0.6);
    // The finger's outline, in the square around its palm.
    const Vector2 palm = at(74, 90);
    auto outline = [&](const Texture2D& shot) {
        int n = 0;
        for (int y = -12; y <= 12; ++y)
            for (int x = -12; x <= 12; ++x)
                n += test::Near(At(shot, palm + Vector2(x, y)), {46, 58, 89, 255}, 24);
        return n;
    };
    const int shown = outline(*Shot("stroke-finger"));
    const Vector2 tip = at(50, 10);
    StepTo(4.5 + 1.2);
    EXPECT_GT(at(50, 10).x, tip.x + 10) << "drawing to the right";
    StepTo(4.5 + 2.6);  // a loop later: back on the left
    EXPECT_LT(at(50, 10).x, tip.x);

    surface->SetActive(false);
    EXPECT_FALSE(finger->activeSelf()) << "closing the surface hides it";
    StepTo(4.5 + 2.7);
    EXPECT_GT(shown, outline(*Shot("stroke-finger-gone")) + 20);
}

// The flow-light band runs in a track centred in the design frame, filled at every moment.
class LogoTrackShots : public LoadingShots,
                       public ::testing::WithParamInterface<std::pair<int, int>> {
  protected:
    void SetUp() override {
        std::tie(width, height) = GetParam();
        LoadingShots::SetUp();
    }
};

TEST_P(LogoTrackShots, TheFlowLightTrackIsCentredInTheDesignFrame) {
    const float scale = height / 1920.0f;
    const int row = static_cast<int>(height / 2.0f - 420 * scale);
    const float half = 360 * scale;
    for (double t = 0.2; t < 2.0; t += 0.3) {
        StepTo(t);
        auto frame = renderer->CaptureFrame();
        int left = -1, right = -1;
        for (int x = 0; x < width; ++x)
            if (!test::Near(frame->GetPixel32(x, row), kBrand, 8)) {
                if (left < 0) left = x;
                right = x;
            }
        SCOPED_TRACE(::testing::Message() << width << "x" << height << " at " << t << " s");
        EXPECT_NEAR(left, width / 2.0f - half, 2);
        EXPECT_NEAR(right + 1, width / 2.0f + half, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, LogoTrackShots,
                         ::testing::Values(std::pair{540, 960}, std::pair{1080, 1920}));

TEST_F(LoadingShots, TheLoadingMaskShowsTheSharedSpinner) {
    StepTo(0.5);
    UIManager* ui = root->ui;
    int called = 0;
    ui->ShowMask(0.5f, [&] { ++called; });
    StepTo(1.2);
    auto shot = Shot("loading-mask");
    // Every spinner on screen shows the same frame of the shared clock.
    auto* logoSpinner = ui->uLogoLoading->wait.Get();
    auto* maskSpinner = ui->MaskSpinner.Get();
    ASSERT_TRUE(logoSpinner->flag_play && maskSpinner->flag_play);
    ASSERT_TRUE(maskSpinner->LoadingImage->sprite());
    EXPECT_EQ(logoSpinner->LoadingImage->sprite(), maskSpinner->LoadingImage->sprite());
    EXPECT_EQ(maskSpinner->LoadingImage->sprite()->name(),
              "load" + std::to_string(spinners->index + 1));

    // The mask darkens the screen; the spinner's dots are orange on it.
    Color32 corner = At(*shot, {10, 10});
    EXPECT_LT(corner.r + corner.g + corner.b, 120) << "the mask covers the screen";
    int orange = 0;
    const int side = 180 / 4;
    for (int y = kH / 2 - side / 2; y < kH / 2 + side / 2; ++y)
        for (int x = kW / 2 - side / 2; x < kW / 2 + side / 2; ++x) {
            Color32 c = shot->GetPixel32(x, y);
            orange += c.r > 150 && c.r > c.g + 40 && c.g > c.b;
        }
    EXPECT_GT(orange, 20) << "the spinner's dots";
    Color32 middle = At(*shot, {kW / 2.0f, kH / 2.0f});
    EXPECT_LT(middle.r + middle.g + middle.b, 120) << "the ring's hole is the mask";

    // The spinner turns: a frame later on the clock the image is another.
    const std::string before = maskSpinner->LoadingImage->sprite()->name();
    StepTo(1.2 + 0.2);
    EXPECT_NE(maskSpinner->LoadingImage->sprite()->name(), before);
    auto turned = Shot("loading-mask-next-frame");
    int changed = 0;
    for (int y = kH / 2 - side / 2; y < kH / 2 + side / 2; ++y)
        for (int x = kW / 2 - side / 2; x < kW / 2 + side / 2; ++x)
            changed += !test::Near(shot->GetPixel32(x, y), turned->GetPixel32(x, y), 8);
    EXPECT_GT(changed, 10);

    StepTo(2.05);
    EXPECT_EQ(called, 1) << "the callback comes 1 s after the fade";
    ui->CloseMask(0.25f, nullptr);
    EXPECT_FALSE(ui->MaskInactive->activeSelf());
}

}  // namespace
