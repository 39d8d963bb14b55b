/*
 * Taps regions of small square pictures and follows the masks that carry each reveal, from the
 * pool in ListMask to the region's flags and the merged mask. A scene opens its picture first,
 * then a colour is chosen, and taps go through the manager, which hands the region to a mask of
 * its layer. Harness time then runs the reveal out. The tests read the state between these steps,
 * so the number of frames and seconds between a tap and a check is part of what they verify.
 */
#include <gtest/gtest.h>

#include "PaintingScene.h"
#include "framework/CWSaveKey.h"

using namespace Calderwyn;
using namespace painting_test;

namespace {

// Twelve red squares in a row at x = 0, 150, ... and a blue one above; optionally a second
// layer with one red square.
struct MaskScene : PaintingScene {
    // Both settings are written before Open, so the picture is loaded with them. The red squares
    // start 150 apart and are 100 wide, which leaves gaps of 50 and keeps a tap on one from
    // touching its neighbour.
    explicit MaskScene(bool moreMasks = true, bool perLayer = false, bool twoLayers = false) {
        manager->MoreMaskForever = moreMasks;
        DataManager::SetGameData(CWSaveKey::Key_LayerColor, perLayer);
        SpriteMaker m;
        for (int i = 0; i < 12; ++i) Square(m, -900 + 150.0f * i, 0, kRed, 100);
        Square(m, 0, 300, kBlue, 100);
        std::map<std::string, engine::SpritePayload> layers{{"0", Layer(m)}};
        if (twoLayers) {
            SpriteMaker other;
            Square(other, 0, -400, kRed, 100);
            layers["1"] = Layer(other);
        }
        bundles["masks"] = Bundle(layers);
        EXPECT_TRUE(Open("masks"));
    }
    CWSVGIMAGE& image(size_t i = 0) { return *manager->ListSVG.at(i); }
    SVGColorBlock& red(int i) { return *Numbered(0)->ListBlock.at(i); }
    void TapRed(int i) {
        // The centre of red square i: its left edge is at -900 + 150 * i and half its width is 50,
        // so square 2 is tapped at (-550, 50).
        EXPECT_TRUE(manager->TouchPosition(Screen(-850 + 150.0f * i, 50))) << i;
        scene.harness.Step();
    }
    // Longer than one reveal, so those started before this call have ended when it returns.
    void Reveals() { scene.harness.StepSeconds(0.45); }
    static bool Active(const CWSVGMask* m) { return m->gameObject()->activeSelf(); }
};

}  // namespace

TEST(RevealMask, EveryTenthFinishedRevealOfTheSelectedColourFoldsIntoTheMergedMask) {
    MaskScene s;
    CWSVGIMAGE& img = s.image();
    s.manager->ChooseColor(s.Numbered(0), false, false);
    s.TapRed(0);
    s.scene.harness.Step(3);
    // A reference, not a copy: the colour check after the reveals must see what the mask's mesh
    // has become by then.
    const auto& mesh = img.ListMask[0]->mesh();
    ASSERT_EQ(mesh.VertexCount(), 4u);
    auto* disc = dynamic_cast<FillMask*>(img.ListMask[0]->fillMask.Get());
    ASSERT_NE(disc, nullptr);
    EXPECT_GT(disc->Alpha(), 0);
    EXPECT_LT(disc->Alpha(), 1) << "the colour comes in with the disc";
    EXPECT_FALSE(disc->CutsOut()) << "no background picture";
    // Together with the first tap this makes nine finished reveals, one short of a fold, which
    // pins the threshold from below.
    for (int i = 1; i < 9; ++i) s.TapRed(i);
    s.Reveals();
    EXPECT_EQ(mesh.colors[0], kRed) << "a finished mask shows the region in its colour";
    EXPECT_EQ(img.ListCompletMask.size(), 9u);
    EXPECT_FALSE(MaskScene::Active(img.FillColorMask)) << "the ninth changes nothing visible";
    const int shown = static_cast<int>(
        std::count_if(img.ListMask.begin(), img.ListMask.end(), MaskScene::Active));
    EXPECT_EQ(shown, 9) << "finished masks stay on screen";
    s.TapRed(9);
    s.Reveals();
    EXPECT_TRUE(img.ListCompletMask.empty());
    ASSERT_TRUE(MaskScene::Active(img.FillColorMask));
    EXPECT_EQ(img.FillColorMask->vertices.size(), 40u) << "ten squares of four vertices";
    EXPECT_EQ(img.FillColorMask->BgMaskColor, static_cast<Color>(kRed));
    EXPECT_EQ(std::count_if(img.ListMask.begin(), img.ListMask.end(), MaskScene::Active), 0)
        << "the ten masks are free again";
    EXPECT_TRUE(s.red(0).Flag_ColorMask) << "folded regions stay in the merged mask";
    // A freed mask is reused before the pool grows.
    const size_t pool = img.ListMask.size();
    // The fold released the first ten masks, so this reveal has to land in entry 0 instead of
    // adding one to the pool.
    s.TapRed(10);
    EXPECT_EQ(img.ListMask.size(), pool);
    EXPECT_EQ(img.ListMask[0]->FillBlock, &s.red(10));
}

TEST(RevealMask, ARevealOfAColourNoLongerSelectedIsNotFolded) {
    MaskScene s;
    CWSVGIMAGE& img = s.image();
    s.manager->ChooseColor(s.Numbered(0), false, false);
    s.TapRed(0);
    // The colour changes one frame after the tap, while the reveal still runs. The region must
    // still fill, but its mask must not join the list that is folded into the merged mask.
    s.manager->ChooseColor(s.Numbered(1), false, false);
    s.Reveals();
    EXPECT_TRUE(s.red(0).Flag_Color);
    EXPECT_TRUE(img.ListCompletMask.empty());
}

TEST(RevealMask, TheHighlightCoversTheSelectedColoursOpenRegionsOnItsOwnLayer) {
    // With colours kept per layer the two reds get separate numbers: 0 is layer 0's red, 1 its
    // blue and 2 the red of layer 1.
    MaskScene s(true, /*perLayer=*/true, /*twoLayers=*/true);
    CWSVGIMAGE &zero = s.image(0), &one = s.image(1);
    s.manager->ChooseColor(s.Numbered(0), false, false);
    ASSERT_TRUE(MaskScene::Active(zero.HighLightMask));
    // Twelve open red squares of four vertices each; the blue square adds none.
    EXPECT_EQ(zero.HighLightMask->vertices.size(), 48u);
    EXPECT_FALSE(MaskScene::Active(one.HighLightMask)) << "layer 1's red is another colour";
    EXPECT_EQ(zero.HighLightMask->BgMaskColor.a, 0) << "fading in";
    s.scene.harness.StepSeconds(0.3);
    EXPECT_EQ(zero.HighLightMask->BgMaskColor.a, 1);
    s.manager->ChooseColor(s.Numbered(2), false, false);
    EXPECT_FALSE(MaskScene::Active(zero.HighLightMask));
    ASSERT_TRUE(MaskScene::Active(one.HighLightMask));
    EXPECT_EQ(one.HighLightMask->vertices.size(), 4u);
}

// The six taps are one frame apart, so the first reveal is still running at the sixth and none of
// the five masks can be taken over.
TEST(RevealMask, WithoutKeptMasksThePoolHoldsFiveAndGrowsForASixthRunningReveal) {
    MaskScene s(/*moreMasks=*/false);
    CWSVGIMAGE& img = s.image();
    ASSERT_EQ(img.ListMask.size(), 5u);
    s.manager->ChooseColor(s.Numbered(0), false, false);
    for (int i = 0; i < 6; ++i) s.TapRed(i);
    EXPECT_EQ(img.ListMask.size(), 6u);
    s.Reveals();
    EXPECT_EQ(std::count_if(img.ListMask.begin(), img.ListMask.end(), MaskScene::Active), 0)
        << "finished masks are freed at once";
    EXPECT_TRUE(s.red(5).Flag_Color);
}

TEST(RevealMask, OverABackgroundPictureARegionCountsAsFilledAtTheTap) {
    PaintingScene s;
    DataManager::SetGameData(CWSaveKey::Key_LayerColor, false);
    SpriteMaker m;
    Square(m, 0, 0, kRed, 100);
    SpriteMaker bg;
    // Reaches from -1000 to 1000 both ways, so there is picture behind the whole red square.
    Square(bg, -1000, -1000, kBlue, 2000);
    s.bundles["bg"] = Bundle({{"0", Layer(m)}, {"bg", Layer(bg)}});
    ASSERT_TRUE(s.Open("bg"));
    EXPECT_TRUE(s.manager->flag_GraphBG);
    s.manager->ChooseColor(s.Numbered(0), false, false);
    ASSERT_TRUE(s.manager->TouchPosition(PaintingScene::Screen(50, 50)));
    SVGColorBlock& red = *s.Numbered(0)->ListBlock[0];
    // Read straight after the tap with no frame stepped: the region is already filled and never
    // passes through the colouring state here, although its mask still needs the usual time to
    // complete.
    EXPECT_TRUE(red.Flag_Color);
    EXPECT_FALSE(red.Flag_Coloring);
    CWSVGMask& mask = *s.manager->ListSVG[0]->ListMask[0];
    EXPECT_FLOAT_EQ(mask.defaultAlpha, 0.1f);
    ASSERT_TRUE(mask.fillMask);
    EXPECT_TRUE(mask.fillMask->CutsOut()) << "the disc shows the picture through the overlay";
    s.scene.harness.StepSeconds(0.45);
    EXPECT_TRUE(mask.flag_Complete);
}

// A reveal cut short (its mask hidden or given another region before it ended) still leaves
// its region filled, so that the picture can be finished.
TEST(RevealMask, RevealsRestartedWithinTheirTimeBothFill) {
    MaskScene s;
    CWSVGIMAGE& img = s.image();
    s.manager->ChooseColor(s.Numbered(0), false, false);
    s.TapRed(0);
    CWSVGMask* mask = img.ListMask[0];
    ASSERT_FALSE(mask->flag_Complete);
    // Hiding the masks has to end the running reveal as well; otherwise the region would stay
    // marked as colouring and never count as filled.
    img.HideAllMask();
    EXPECT_TRUE(s.red(0).Flag_Color) << "hidden mid-reveal";
    EXPECT_FALSE(s.red(0).Flag_Coloring);
    s.TapRed(1);
    ASSERT_EQ(mask->FillBlock, &s.red(1)) << "the freed mask is taken again";
    s.scene.harness.StepSeconds(0.1);
    // Calls the mask directly, 0.1 s into the reveal of region 1, to force a restart on a busy
    // mask. The point is the centre of square 2. The callback alone sets that region's flag here,
    // so the flag shows whether the callback has run.
    mask->FillColorWithBlock(
        s.red(2), 100 * 100, {-550, 50}, [&] { s.red(2).Flag_Color = true; }, false);
    EXPECT_TRUE(s.red(1).Flag_Color) << "the earlier reveal ended at the restart";
    EXPECT_TRUE(s.red(1).Flag_ColorMask);
    EXPECT_FALSE(s.red(2).Flag_Color);
    s.Reveals();
    EXPECT_TRUE(s.red(2).Flag_Color);
    EXPECT_TRUE(mask->flag_Complete);

    // One that ends while its layer is hidden fills its region as well.
    s.TapRed(3);
    engine::GameObject* layer = s.manager->ListLayer[0]->gameObject();
    // Switched off mid-reveal, so the region has to fill although its layer is inactive. The mask
    // flag is checked only once the layer is on again.
    layer->SetActive(false);
    s.Reveals();
    EXPECT_TRUE(s.red(3).Flag_Color);
    EXPECT_FALSE(s.red(3).Flag_Coloring);
    layer->SetActive(true);
    EXPECT_TRUE(s.red(3).Flag_ColorMask) << "its mask shows it when the layer is back";
}
