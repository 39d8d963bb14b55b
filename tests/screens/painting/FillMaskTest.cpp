// The fill reveal's disc on its own: its end size (rendered), a quick fill, and a reveal
// started again before the last one ended.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/painting/FillMask.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

class FillMaskPixels : public engine::test::RenderTest {
  protected:
    FillMaskPixels() { width = height = 400; }
    // The red pixels along a row and a column through the screen's centre.
    std::pair<int, int> RedSpan() {
        auto frame = Frame();
        int row = 0, column = 0;
        for (int i = 0; i < width; ++i) {
            row += frame->GetPixel32(i, height / 2).r > 200;
            column += frame->GetPixel32(width / 2, i).r > 200;
        }
        return {row, column};
    }
};

}  // namespace

// A tap at the centre of a circular region of radius 100: the farthest squared distance is
// 10000, so the disc ends 2 x 100 + 0.15 x 512 = 276.8 units wide.
TEST_F(FillMaskPixels, ARevealEndsAsADiscTwiceTheFarthestDistancePlusAFractionOfItsSize) {
    engine::GameObject* canvas = RootCanvas();
    auto* area = Box("Mask", canvas, {0, 0}, {400, 400});
    FillMask* disc = FillMask::Make(area->gameObject());
    int calls = 0;
    disc->StartMask(
        10000, engine::Color(1, 0, 0, 1), [&] { ++calls; }, false);
    harness->StepSeconds(0.2);
    EXPECT_EQ(calls, 0);
    const auto [midRow, midColumn] = RedSpan();
    EXPECT_GT(midRow, 150) << "growing";
    EXPECT_LT(midRow, 270);
    harness->StepSeconds(0.25);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(FillMask::TargetScale(10000, 512), 0.540625f);
    EXPECT_FLOAT_EQ(disc->Scale(), 0.540625f) << "a kept disc stays at its end size";
    const auto [row, column] = RedSpan();
    EXPECT_NEAR(row, 276.8, 1.5);
    EXPECT_NEAR(column, 276.8, 1.5);
    EXPECT_FALSE(disc->CutsOut()) << "no background picture";
}

TEST(FillMask, AQuickFillCallsBackAtOnceAndARestartEndsTheRunningRevealFirst) {
    engine::test::Harness h;
    FillMask* disc = FillMask::Make(engine::CreateUIObject("Mask"));
    std::vector<std::string> calls;
    const engine::Color red(1, 0, 0, 1), blue(0, 0, 1, 1);
    disc->StartMask(
        10000, red, [&] { calls.push_back("quick"); }, true);
    EXPECT_EQ(calls, std::vector<std::string>{"quick"}) << "before StartMask returns";
    EXPECT_FLOAT_EQ(disc->Scale(), 0.540625f);
    EXPECT_FLOAT_EQ(disc->Alpha(), 1);
    EXPECT_FALSE(disc->CutsOut());

    disc->StartMask(
        10000, red, [&] { calls.push_back("first"); }, false);
    EXPECT_EQ(disc->Scale(), 0) << "every reveal starts from nothing";
    EXPECT_EQ(disc->Alpha(), 0);
    h.StepSeconds(0.2);
    disc->StartMask(
        40000, blue, [&] { calls.push_back("second"); }, false);
    EXPECT_EQ(calls, (std::vector<std::string>{"quick", "first"}))
        << "the earlier reveal's end step runs when it is cut short";
    EXPECT_EQ(disc->FillCircle->color().b, 1);
    h.StepSeconds(0.45);
    EXPECT_EQ(calls, (std::vector<std::string>{"quick", "first", "second"}));
    EXPECT_FLOAT_EQ(disc->Scale(), FillMask::TargetScale(40000, 512));
    EXPECT_FALSE(disc->sequence) << "nothing left running";
}
