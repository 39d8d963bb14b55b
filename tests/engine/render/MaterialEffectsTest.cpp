// The blur and colour materials as drawn, a graphic's own material copy under a tween, and the
// backdrop that blurs what lies beneath it.
#include <gtest/gtest.h>

#include <vector>

#include "RenderFixture.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Backdrop.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UITweens.h"

using namespace engine;
using namespace engine::test;

namespace {

// A texture of `width` x `height` whose pixels left of `split` are `left`, the rest `right`.
TexturePtr Halves(int width, int height, int split, Color32 left, Color32 right) {
    auto t = Texture2D::Create(width, height, TextureFormat::RGBA32, "halves");
    std::vector<Color32> px(static_cast<size_t>(width * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            px[static_cast<size_t>(y * width + x)] = x < split ? left : right;
    // Apply has to follow: it is what makes the pixels set here the ones that are drawn.
    t->SetPixels32(px);
    t->Apply();
    return t;
}

// The pixels of row `y` from x0 to x1 (excluded) that are neither near black nor near white.
int Blended(const Texture2D& f, int y, int x0, int x1) {
    int n = 0;
    for (int x = x0; x < x1; ++x) {
        // Red stands for brightness here, which works because the pictures measured are black and
        // white. Values from 9 to 246 count as blended.
        const int v = f.GetPixel32(x, y).r;
        n += v > 8 && v < 247;
    }
    return n;
}

// Compares exactly, unlike Near. The loops run over the size of `a`, so `b` must be at least as
// large.
bool SamePixels(const Texture2D& a, const Texture2D& b) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!(a.GetPixel32(x, y) == b.GetPixel32(x, y))) return false;
    return true;
}

class MaterialEffectsTest : public RenderTest {
  protected:
    void TearDown() override {
        // The library is shared by all tests, so the name is removed here, where it also happens
        // after an assertion has ended a test early.
        MaterialLibrary::Unregister("test-hsv");
        RenderTest::TearDown();
    }
    RawImage* Picture(GameObject* parent, TexturePtr texture, Vector2 at, Vector2 size) {
        // White as the graphic's colour leaves the texture's own colours unchanged.
        auto* image = Fill<RawImage>(Box("Picture", parent, at, size), Color::white());
        image->SetTexture(std::move(texture));
        return image;
    }
    // Two red raw images side by side, left and right, with one shared "UI/HSV" material.
    struct TwoReds {
        RawImage *left, *right;
        MaterialPtr shared;
    };
    TwoReds SharingHsv() {
        GameObject* canvas = RootCanvas();
        // With the split at the full width of 4, no pixel falls to the right of it and the texture
        // is one plain red.
        TexturePtr red = Halves(4, 4, 4, {204, 0, 0, 255}, {204, 0, 0, 255});
        TwoReds t{Picture(canvas, red, {0, 0}, {100, 100}),
                  Picture(canvas, red, {100, 0}, {100, 100}), Material::Create("UI/HSV")};
        MaterialLibrary::Register("test-hsv", t.shared);
        t.left->SetMaterial("test-hsv");
        t.right->SetMaterial("test-hsv");
        return t;
    }
};

}  // namespace

TEST_F(MaterialEffectsTest, BlurAtSizeZeroIsNoBlurAndABlackWhiteEdgeWidensAsTheSizeGrows) {
    GameObject* canvas = RootCanvas();
    RawImage* edge = Picture(canvas, Halves(200, 200, 100, {0, 0, 0, 255}, {255, 255, 255, 255}),
                             {0, 0}, {200, 200});
    // The picture is 200 pixels wide, like its texture, so the edge falls between pixels 99 and
    // 100 and no pixel mixes the two halves. This frame is also the reference for size 0.
    auto sharp = Frame();
    ASSERT_TRUE(sharp);
    EXPECT_EQ(Blended(*sharp, 100, 0, 200), 0);

    auto blur = Material::Create("UI/Blur");
    MaterialLibrary::Register("test-blur", blur);
    edge->SetMaterial("test-blur");
    EXPECT_TRUE(SamePixels(*sharp, *Frame())) << "_Size 0";
    // Holds the width at the previous size, so each step has to widen the edge, not merely blur
    // it.
    int last = 0;
    for (float size : {2.0f, 4.0f, 8.0f}) {
        blur->SetFloat("_Size", size);
        auto f = Frame();
        const int width = Blended(*f, 100, 0, 200);
        EXPECT_GT(width, last) << "_Size " << size;
        last = width;
        // Far from the edge the halves keep their colours.
        EXPECT_TRUE(Near(f->GetPixel32(20, 100), {0, 0, 0, 255}));
        EXPECT_TRUE(Near(f->GetPixel32(180, 100), {255, 255, 255, 255}));
    }
    // `last` is now the width at size 8.
    EXPECT_GE(last, 6);
    MaterialLibrary::Unregister("test-blur");
}

TEST_F(MaterialEffectsTest,
       HsvOnARawImageTurnsRedIntoGreenAtAThirdTurnAndIntoGreyWithoutSaturation) {
    TwoReds t = SharingHsv();
    // OwnMaterial gives this graphic a copy, so the two pictures can differ though they were given
    // the same material. A third of a turn is 120 degrees, which takes red to green.
    t.left->OwnMaterial().SetFloat("_Hue", 1.0f / 3);
    t.right->OwnMaterial().SetFloat("_Saturation", 0);
    auto f = Frame();
    EXPECT_TRUE(Near(f->GetPixel32(50, 50), {0, 204, 0, 255}));
    // Without saturation each channel takes the value of the colour, its largest channel, so (204,
    // 0, 0) becomes 204 in all three.
    EXPECT_TRUE(Near(f->GetPixel32(150, 50), {204, 204, 204, 255}));
    EXPECT_EQ(t.shared->GetFloat("_Hue"), 0) << "the shared material is as it was";
}

TEST_F(MaterialEffectsTest, AMaterialFloatTweenOnOneGraphicLeavesAnotherWithTheSameMaterialAlone) {
    TwoReds t = SharingHsv();
    // Linear, so that half of the 0.5 s gives half of the way: 1/3 / 2 = 1/6.
    UITweens::MaterialFloat(t.left, "_Hue", 1.0f / 3, 0.5f)->SetEase(Ease::Linear);
    harness->StepSeconds(0.25);
    EXPECT_NEAR(t.left->OwnMaterial().GetFloat("_Hue"), 1.0f / 6, 0.02f);
    // 0.55 s in total, past the end of the tween, so the hue rests at its target.
    harness->StepSeconds(0.3);
    auto f = Frame();
    EXPECT_TRUE(Near(f->GetPixel32(50, 50), {0, 204, 0, 255}));
    EXPECT_TRUE(Near(f->GetPixel32(150, 50), {204, 0, 0, 255}));
    // The tween made a copy for the left picture only; the right one still draws with the shared
    // material.
    EXPECT_FALSE(t.right->hasOwnMaterial());
    EXPECT_EQ(t.shared->GetFloat("_Hue"), 0);
}

TEST_F(MaterialEffectsTest, ABackdropBlursWhatLayBeneathItWhenItShowed) {
    GameObject* canvas = RootCanvas();
    RawImage* beneath = Picture(canvas, Halves(200, 200, 100, {0, 0, 0, 255}, {255, 255, 255, 255}),
                                {0, 0}, {200, 200});
    // Taken before the backdrop exists, as the reference for what it should show at size 0.
    auto plain = Frame();
    // Over the middle of the screen, with a box drawn after it that it does not take in.
    auto* backdrop = Fill<Backdrop>(Box("Backdrop", canvas, {40, 40}, {120, 120}), Color::white());
    Fill(Box("Dialog", canvas, {90, 150}, {20, 20}), kRed);
    auto f = Frame();
    EXPECT_EQ(backdrop->captureCount(), 1);
    EXPECT_EQ(Blended(*f, 100, 0, 200), 0) << "_Size 0 shows what is beneath as it is";
    for (int y : {20, 60, 100, 140})
        for (int x : {20, 60, 99, 100, 140, 180})
            EXPECT_TRUE(Near(f->GetPixel32(x, y), plain->GetPixel32(x, y))) << x << "," << y;
    // The dialog covers x 90 to 110 and y 150 to 170, so this point lies inside it and within the
    // backdrop's area as well.
    EXPECT_TRUE(Near(f->GetPixel32(100, 160), kRed));

    UITweens::MaterialFloat(backdrop, "_Size", 8, 0.25f);
    harness->StepSeconds(0.3);
    f = Frame();
    EXPECT_GE(Blended(*f, 100, 40, 160), 6) << "the edge is blurred inside the backdrop";
    // Row 20 lies outside the backdrop, which begins at 40.
    EXPECT_EQ(Blended(*f, 20, 0, 200), 0) << "and sharp outside it";
    EXPECT_TRUE(Near(f->GetPixel32(100, 160), kRed)) << "what lies over it stays sharp";
    EXPECT_EQ(backdrop->captureCount(), 1) << "taken once, when it showed";

    // What changes beneath an open backdrop does not show through until it shows again.
    beneath->SetColor({0, 1, 0, 1});
    f = Frame();
    // The colour multiplies the texture, so the white half is green by now; the backdrop still
    // shows the white of its old copy. x 140 is far enough from the edge at 100 to be free of
    // blur.
    EXPECT_TRUE(Near(f->GetPixel32(140, 100), {255, 255, 255, 255}));
    EXPECT_TRUE(Near(f->GetPixel32(180, 100), {0, 255, 0, 255})) << "outside it";
    // Hiding and showing it again is what makes the backdrop take a new copy.
    backdrop->gameObject()->SetActive(false);
    backdrop->gameObject()->SetActive(true);
    f = Frame();
    EXPECT_EQ(backdrop->captureCount(), 2);
    EXPECT_TRUE(Near(f->GetPixel32(150, 100), {0, 255, 0, 255}));
}

TEST_F(MaterialEffectsTest, ABackdropBlursItsCopyOnceTheBlurHolds) {
    GameObject* canvas = RootCanvas();
    Picture(canvas, Halves(200, 200, 100, {0, 0, 0, 255}, {255, 255, 255, 255}), {0, 0},
            {200, 200});
    auto* backdrop = Fill<Backdrop>(Box("Backdrop", canvas, {40, 40}, {120, 120}), Color::white());
    Frame();
    auto row = [](const Texture2D& f) {
        std::vector<Color32> px;
        for (int x = 40; x < 160; ++x) px.push_back(f.GetPixel32(x, 100));
        return px;
    };
    // Each size is new for its first frame, which is drawn live through the blur. From the second
    // frame on the size holds, and the blurred copy is shown instead.
    for (float size : {8.0f, 3.0f}) {
        backdrop->OwnMaterial().SetFloat("_Size", size);
        const long before = backdrop->blurCount();
        auto live = Frame();  // changed this frame: drawn through the blur
        EXPECT_FALSE(backdrop->showsBlurred());
        auto held = Frame();
        EXPECT_TRUE(backdrop->showsBlurred()) << size;
        // A third frame with nothing changed; had it blurred again, the count would be 2 higher.
        Frame();
        EXPECT_EQ(backdrop->blurCount(), before + 1) << "blurred once while it holds";
        // Makes sure there is a blurred edge to compare; two sharp rows would match without
        // proving anything.
        ASSERT_GE(Blended(*held, 100, 40, 160), 2) << size;
        const auto a = row(*live), b = row(*held);
        for (size_t x = 0; x < a.size(); ++x)
            EXPECT_TRUE(Near(a[x], b[x])) << "size " << size << " at x " << 40 + x;
    }
    // A new copy is blurred anew.
    backdrop->gameObject()->SetActive(false);
    backdrop->gameObject()->SetActive(true);
    // Read after the backdrop shows again and before a frame is drawn, so the count covers exactly
    // the two frames below.
    const long before = backdrop->blurCount();
    Frame();
    Frame();
    EXPECT_EQ(backdrop->captureCount(), 2);
    EXPECT_EQ(backdrop->blurCount(), before + 1);
}

TEST_F(MaterialEffectsTest, ABlurredCopyOverTheWholeViewLeavesWhatLiesBeneathUndrawn) {
    GameObject* canvas = RootCanvas();
    Picture(canvas, Halves(200, 200, 100, {0, 0, 0, 255}, {255, 255, 255, 255}), {0, 0},
            {200, 200});
    // Four boxes at x 20, 60, 100 and 140 give the live frame more to draw beneath the backdrop.
    for (int k = 0; k < 4; ++k)
        Fill(Box("Beneath" + std::to_string(k), canvas, {20.0f + 40 * k, 20}, {30, 30}), kBlue);
    auto* backdrop = Fill<Backdrop>(Box("Backdrop", canvas, {0, 0}, {200, 200}), Color::white());
    Fill(Box("Dialog", canvas, {90, 150}, {20, 20}), kRed);
    backdrop->OwnMaterial().SetFloat("_Size", 6);
    auto calls = [&] {
        // The device keeps a running total, so the calls of one frame are the difference around
        // it.
        const long before = renderer->device().drawCalls();
        auto f = Frame();
        return std::make_pair(renderer->device().drawCalls() - before, f);
    };
    // Drawn uncounted, so that the work of taking the copy does not inflate the live figure and
    // make the comparison too easy.
    Frame();  // the copy
    auto [liveCalls, live] = calls();
    auto [heldCalls, held] = calls();
    ASSERT_TRUE(backdrop->showsBlurred());
    EXPECT_LT(heldCalls, liveCalls);
    // The picture and the four boxes add nothing: the backdrop is opaque and fills the view, so
    // they could not be seen.
    EXPECT_EQ(heldCalls, 2) << "the copy and what lies over it";
    for (int x = 0; x < 200; x += 7)
        EXPECT_TRUE(Near(held->GetPixel32(x, 100), live->GetPixel32(x, 100))) << x;
    EXPECT_TRUE(Near(held->GetPixel32(100, 160), kRed));

    // Faded, it lets what is beneath show through, so that is drawn.
    backdrop->SetAlpha(0.5f);
    // At half alpha the copy no longer hides what is beneath, so skipping it would show in the
    // picture; the calls must rise above the 2 of the held frame.
    EXPECT_GT(calls().first, heldCalls);
}
