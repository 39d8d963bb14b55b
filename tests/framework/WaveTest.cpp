/*
 * Drives a wave strip through its life frame by frame: building the mesh, rising until full,
 * falling until empty, and rolling between the two by itself. The fixture sets the wave's numbers
 * but leaves Init to each test, so a test can still change a field first. Progress is read from
 * the heights of the strip's top vertices and from callback counts, and the harness supplies the
 * frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/VT2dWave.h"

using namespace engine;

namespace {

// A 200 x 100 wave over a plain texture; nothing runs until Init.
class WaveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameObject* canvas = CreateUIObject("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* o = CreateUIObject("Wave", canvas);
        RectOf(o)->SetSizeDelta({200, 100});
        image = o->AddComponent<Image>();
        wave = o->AddComponent<VT2dWave>();
        wave->SrcSprite = Sprite::Create("src", Texture2D::Create(4, 4), {0, 0, 4, 4}, {2, 2});
        wave->TagetImage = image;
        wave->IntervalWidthCount = 10;
        wave->A = 5;
        wave->W = 0.05f;
        wave->K = 0;
        wave->Speed = 100;
        wave->SpeedUpY = 100;
        wave->SpeedDownY = 100;
        wave->DA = 5;
        wave->DW = 0.05f;
        wave->AutoPlay = false;
    }
    // Vertices come in pairs per column edge, bottom then top, so the odd indices are the tops;
    // ten columns give eleven values.
    std::vector<float> Tops() const {
        std::vector<float> tops;
        for (size_t i = 1; i < wave->ListVectices.size(); i += 2)
            tops.push_back(wave->ListVectices[i].y);
        return tops;
    }
    // The comparison is exact, so a finished rise or fall must land on the limit itself and not
    // merely near it. An empty strip would pass too, hence the separate test of the vertex count.
    bool AllAt(float y) const {
        auto t = Tops();
        return std::all_of(t.begin(), t.end(), [y](float v) { return v == y; });
    }

    test::Harness harness;
    Image* image = nullptr;
    VT2dWave* wave = nullptr;
};

TEST_F(WaveTest, StripHasTwoVerticesPerColumnEdgeAndOneColumnForNone) {
    wave->Init();
    // Ten columns have eleven edges with two vertices each, which makes 22, and two triangles per
    // column make 10 x 6 = 60 indices.
    EXPECT_EQ(wave->ListVectices.size(), 22u);
    EXPECT_EQ(wave->ListTriangles.size(), 60u);
    EXPECT_EQ(wave->ListVectices.back(), (Vector2{200, 100}));
    ASSERT_TRUE(image->activeSprite());
    EXPECT_EQ(image->activeSprite()->triangles().size(), 60u) << "the image draws the strip";

    wave->IntervalWidthCount = 0;
    wave->Init();
    // A count of zero is raised to one and written back to the field. The second Init must also
    // replace the old strip: appending would leave 26 vertices instead of 4.
    EXPECT_EQ(wave->IntervalWidthCount, 1);
    EXPECT_EQ(wave->ListVectices, (std::vector<Vector2>{{0, 0}, {0, 100}, {200, 0}, {200, 100}}));
    EXPECT_EQ(wave->ListTriangles, (std::vector<std::uint32_t>{0, 1, 2, 1, 3, 2}));
}

TEST_F(WaveTest, RisesUntilEveryColumnIsFullThenFallsUntilEmpty) {
    wave->Init();
    int ups = 0, downs = 0;
    wave->ShowWave([&] {
        ++ups;
        EXPECT_TRUE(AllAt(100)) << "reported while a column is still below the top";
    });
    // Starts 2A below the bottom and climbs 100 a second: full after (100 + 10 + 5) / 100 s.
    int frames = 0;
    // The bound of 200 frames keeps a wave that never fills from looping forever.
    while (ups == 0 && frames < 200) {
        EXPECT_FALSE(AllAt(100));
        harness.Step();
        ++frames;
    }
    EXPECT_EQ(ups, 1);
    // 1.15 s is 69 frames at 60 a second, and the tolerance allows 3 frames either way.
    EXPECT_NEAR(frames / 60.0, 1.15, 0.05);
    EXPECT_FALSE(wave->flag_Show);
    harness.Step(30);
    EXPECT_EQ(ups, 1) << "the rise ended; the callback ran once";
    EXPECT_TRUE(AllAt(100));

    wave->HideWave([&] {
        ++downs;
        EXPECT_TRUE(AllAt(0));
    });
    EXPECT_TRUE(harness.StepUntil([&] { return downs > 0; }, 200));
    EXPECT_FALSE(wave->flag_hide);
    EXPECT_EQ(wave->deltaYSum, 0);
    harness.Step(30);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
}

TEST_F(WaveTest, AutoRollFallsAtOnceAfterFillingAndRisesAgainAfterEmptying) {
    wave->AutoRoll = true;
    wave->Init();
    int ups = 0;
    wave->ShowWave([&] { ++ups; });
    ASSERT_TRUE(harness.StepUntil([&] { return ups == 1; }, 200));
    // The switch to falling has to happen in the same frame as the callback, since StepUntil
    // returns as soon as ups changes.
    EXPECT_TRUE(wave->flag_hide);
    EXPECT_FALSE(wave->flag_Show);
    // Empty after (100 + 5) / 100 s, then rising again.
    ASSERT_TRUE(harness.StepUntil([&] { return wave->flag_Show; }, 200));
    EXPECT_FALSE(wave->flag_hide);
    harness.Step(5);
    EXPECT_FALSE(AllAt(100));
    EXPECT_EQ(ups, 1) << "the one-shot callback is not kept for the next rise";
}

}  // namespace
