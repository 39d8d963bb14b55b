// The older dot-marker layer: when the labels are not searched, its read gives the label points
// and lets the opening go on; the layer is put away after it.
#include <gtest/gtest.h>

#include "PaintingScene.h"
#include "painting/CWSVG.h"

using namespace Calderwyn;
using namespace painting_test;

TEST(DotMarkerRead, TheMarkerReadGivesTheLabelPointsAndTheGoAheadWithoutTheSearch) {
    PaintingScene s;
    CWSVGManager& m = *s.manager;
    m.Flag_CalcDot = false;
    SpriteMaker pic;
    Square(pic, 0, 0, kRed);
    Square(pic, 100, 0, kBlue);
    s.bundles["pic"] = Bundle({{"0", Layer(pic)}});
    s.Play("pic");
    s.scene.harness.Step(60);
    EXPECT_EQ(s.opened, 0) << "the layers' read alone is not enough";
    ASSERT_TRUE(m.flag_ReadImage);

    // A marker graphic that is not the controller's tells it nothing.
    SpriteMaker marks;
    marks.Tri(10, 10, kBlack, 6);
    marks.Tri(110, 10, kBlack, 6);
    marks.Tri(300, 300, kRed);
    engine::GameObject* other = engine::CreateUIObject("OtherDots", s.scene.root);
    auto* stray = other->AddComponent<CWSVGDot>();
    stray->SetSprite(marks.Make());
    stray->ReadData();
    s.scene.harness.Step(2);
    EXPECT_FALSE(m.flag_ReadDot);

    CWSVGDot* dots = m.DotImage.Get();
    ASSERT_TRUE(dots);
    EXPECT_FALSE(dots->gameObject()->activeSelf()) << "off in the painting flow";
    dots->gameObject()->SetActive(true);
    dots->SetSprite(marks.Make());
    dots->ReadData();
    s.scene.harness.Step();
    EXPECT_TRUE(m.flag_ReadDot);
    ASSERT_EQ(m.ListDot.size(), 2u) << "one point per black region";
    EXPECT_TRUE(s.scene.harness.StepUntil([&] { return s.opened == 1; }, 300));
    s.scene.harness.StepSeconds(0.15);
    EXPECT_FALSE(dots->gameObject()->activeSelf()) << "the layer is put away after its read";

    // The next picture forgets the markers.
    s.Play("pic");
    EXPECT_TRUE(m.ListDot.empty());
    EXPECT_FALSE(m.flag_ReadDot);
}
