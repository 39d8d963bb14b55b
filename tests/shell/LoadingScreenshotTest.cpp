// Headless screenshots of the logo screen and the loading mask on the manual clock, written as
// PNG files ($TESSERA_SCREENSHOT_DIR, else a folder in the system temp folder) and checked
// pixel by pixel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/ImageConversion.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Files.h"
#include "shell/LoadManager.h"
#include "shell/LoadingAnimationManager.h"
#include "shell/SpriteAtlas.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/shell/UIRootFixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr int kW = 270, kH = 480;  // a quarter of the design size
constexpr double kDt = 0.02;
const Color32 kBrand{38, 70, 140, 255};
const Color32 kRedTile{230, 57, 70, 255};

fs::path ShotDir() {
    const char* env = std::getenv("TESSERA_SCREENSHOT_DIR");
    fs::path dir = env && *env ? fs::path(env) : fs::temp_directory_path() / "tessera-screenshots";
    fs::create_directories(dir);
    return dir;
}

struct LoadingShots : ::testing::Test {
    std::unique_ptr<shell_test::UIRoot> root;
    Renderer* renderer = nullptr;
    LoadingAnimationManager* spinners = nullptr;
    int frames = 0;

    void SetUp() override {
        // The spinner frames and the logo come from the loading atlas, as in the game.
        auto atlas = SpriteAtlas::Load("Atlas/Loading");
        if (!atlas || atlas->spriteCount() == 0)
            GTEST_SKIP() << "the loading atlas was not drawn (build target atlases)";
        LoadManager::ListAtlas = {atlas};
        LoadingAnimationManager::GetSpriteWithName = &LoadManager::GetSpriteWithName;
        test::UseOffscreenVideoWithoutDisplay();
        root = std::make_unique<shell_test::UIRoot>(kDt);
        renderer = &root->harness.engine().Service<Renderer>();
        ASSERT_TRUE(renderer->Start({true, kW, kH, "shots"}));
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
        auto frame = renderer->CaptureFrame();
        EXPECT_TRUE(frame);
        if (frame) {
            auto png = ImageConversion::EncodeToPNG(*frame);
            EXPECT_TRUE(WriteFileAtomic(ShotDir() / (name + ".png"),
                                        {reinterpret_cast<const char*>(png.data()), png.size()}));
        }
        return frame;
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
