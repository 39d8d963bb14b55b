// The fill reveal and the unpainted-area pattern as they are drawn: the painting controller on
// a 1080 x 1920 screen, headless with a renderer; the picture's layer point (x, y) is screen
// pixel (540 + x, 960 + y).
#include <gtest/gtest.h>

#include "PaintingScene.h"
#include "PatternTile.h"
#include "framework/CWSaveKey.h"
#include "tests/engine/render/RenderFixture.h"

using namespace Calderwyn;
using namespace painting_test;

namespace {

struct RevealPixels : PaintingScene {
    engine::Renderer* renderer = nullptr;
    bool rendering = false;
    RevealPixels() {
        DataManager::SetGameData(CWSaveKey::Key_LayerColor, false);
        engine::test::UseOffscreenVideoWithoutDisplay();
        renderer = &scene.harness.engine().Service<engine::Renderer>();
        rendering = renderer->Start({true, 1080, 1920, "reveal"});
    }
    ~RevealPixels() { CWSVGMask::GetMskSprite = nullptr; }
    engine::Color32 At(float x, float y) {
        return renderer->CaptureFrame()->GetPixel32(static_cast<int>(540 + x),
                                                    static_cast<int>(960 + y));
    }
    // A red square of 600 from (-300, -300) and a small blue one; the red colour chosen.
    void OpenSquares(bool background) {
        SpriteMaker m;
        Square(m, -300, -300, kRed, 600);
        Square(m, 400, 400, kBlue, 100);
        std::map<std::string, engine::SpritePayload> assets{{"0", Layer(m)}};
        if (background) {
            SpriteMaker bg;
            Square(bg, -1000, -1000, kBlue, 2000);
            assets["bg"] = Layer(bg);
        }
        bundles["squares"] = Bundle(assets);
        ASSERT_TRUE(Open("squares"));
        manager->ChooseColor(Numbered(0), false, false);
        scene.harness.Step(30);
    }
};

void ExpectNear(engine::Color32 got, engine::Color32 want, const char* what, int tolerance = 4) {
    EXPECT_NEAR(got.r, want.r, tolerance) << what;
    EXPECT_NEAR(got.g, want.g, tolerance) << what;
    EXPECT_NEAR(got.b, want.b, tolerance) << what;
}

// The unpainted look of an open red region under the highlight: its grey form with the tint.
engine::Color32 Highlighted() {
    const Color grey = GreyForm(static_cast<Color>(kRed)), t = CWSVGMask::kHighlightTint;
    return engine::Color32(Color(t.r * t.a + grey.r * (1 - t.a), t.g * t.a + grey.g * (1 - t.a),
                                 t.b * t.a + grey.b * (1 - t.a), 1));
}

}  // namespace

// A tap near the square's lower-left corner: 0.1 s on, the disc (radius about 310) holds the
// colour fading in around the tap, the far corner still looks unpainted, and the disc shows
// nowhere outside the square.
TEST(RevealPixels, TheDiscGrowsFromTheTapAndShowsOnlyInsideTheRegion) {
    RevealPixels s;
    if (!s.rendering) GTEST_SKIP() << "no renderer";
    s.OpenSquares(false);
    const engine::Color32 outside = s.At(-400, -400);
    ExpectNear(s.At(250, 250), Highlighted(), "open and highlighted");
    ASSERT_TRUE(s.manager->TouchLayerPoint({-250, -250}));
    s.scene.harness.StepSeconds(0.1);
    const engine::Color32 near = s.At(-200, -200);
    EXPECT_GT(near.r, near.g + 60) << "the colour comes in with the disc";
    ExpectNear(s.At(250, 250), Highlighted(), "beyond the disc");
    ExpectNear(s.At(-400, -400), outside, "inside the disc but outside the region");
    s.scene.harness.StepSeconds(0.4);
    ExpectNear(s.At(250, 250), kRed, "the whole region once the reveal ends");
    ExpectNear(s.At(-200, -200), kRed, "at the tap");
}

// Over a background picture the disc draws no colour: it cuts the unpainted overlay, so the
// picture shows through it (under the mask's faint grey veil).
TEST(RevealPixels, OverABackgroundPictureTheDiscCutsTheOverlay) {
    RevealPixels s;
    if (!s.rendering) GTEST_SKIP() << "no renderer";
    s.OpenSquares(true);
    ASSERT_TRUE(s.manager->flag_GraphBG);
    const engine::Color32 picture = s.At(-450, 0);
    const float grey = GreyForm(static_cast<Color>(kRed)).r * 255;
    auto veiled = [&](std::uint8_t v) {
        return static_cast<std::uint8_t>(std::lround(v * 0.9f + grey * 0.1f));
    };
    const engine::Color32 seen{veiled(picture.r), veiled(picture.g), veiled(picture.b), 255};
    ASSERT_TRUE(s.manager->TouchLayerPoint({-250, -250}));
    s.scene.harness.StepSeconds(0.1);
    ExpectNear(s.At(-200, -200), seen, "through the disc");
    ExpectNear(s.At(250, 250), Highlighted(), "the overlay beyond the disc");
    s.scene.harness.StepSeconds(0.4);
    ExpectNear(s.At(250, 250), seen, "the whole region once the reveal ends");
}

// The chosen pattern covers the open regions of the chosen colour only; choosing another
// pattern (or one without a picture) swaps it on every mask at once.
TEST(RevealPixels, TheChosenPatternCoversTheChosenColoursOpenRegions) {
    const engine::SpritePtr checker = CheckerTile();
    CWSVGMask::GetMskSprite = [checker](int id) { return id == 7 ? checker : nullptr; };

    RevealPixels s;
    if (!s.rendering) GTEST_SKIP() << "no renderer";
    s.OpenSquares(false);
    const engine::Color32 blue = s.At(405, 405);
    DataManager::SetMskID(7);
    s.scene.harness.Step(2);
    // The tiles start at the layer's lower-left corner (-1024, -1024).
    ExpectNear(s.At(-240, -240), {0, 0, 0, 255}, "a black square of the tile");
    ExpectNear(s.At(-208, -240), {255, 255, 255, 255}, "the white square beside it");
    ExpectNear(s.At(405, 405), blue, "another colour's region");
    CWSVGIMAGE& image = *s.manager->ListSVG[0];
    EXPECT_EQ(image.ListMask[3]->MskImage->sprite(), checker) << "an idle mask too";

    DataManager::SetMskID(99);
    s.scene.harness.Step(2);
    ExpectNear(s.At(-240, -240), Highlighted(), "no pattern has that id");
    ExpectNear(s.At(-208, -240), Highlighted(), "no pattern has that id");
    DataManager::SetMskID(0);
}
