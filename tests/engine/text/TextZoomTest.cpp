#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/ui/Text.h"
#include "tests/engine/text/TextFixture.h"

using namespace engine;
using namespace engine::test;

namespace {
// Zooms from 0.5x up to 4x and back every `period` frames, evenly in log scale.
float ZoomAt(int frame, int period) {
    float t = static_cast<float>(frame % period) / static_cast<float>(period);
    float tri = t < 0.5f ? 2 * t : 2 - 2 * t;
    return 0.5f * std::pow(8.0f, tri);
}
}  // namespace

// The painting screen's numbers under a zooming picture: a long session must neither run out
// of descriptors nor keep rasterising its glyphs anew.
TEST_F(TextDrawTest, ZoomingManyLabelsHoldsNoFilesAndKeepsTheAtlas) {
    GameObject* canvas = RootCanvas();
    auto* picture = Box("Picture", canvas, {0, 0}, {200, 200});
    for (int i = 0; i < 300; ++i) {
        Vector2 at{static_cast<float>(i % 20) * 10, static_cast<float>(i / 20) * 13};
        auto* label = Box("Label" + std::to_string(i), picture->gameObject(), at, {30, 24});
        auto* t = label->gameObject()->AddComponent<Text>();
        t->SetFontSize(20);
        t->SetHorizontalOverflow(Text::HorizontalWrap::Overflow);
        t->SetText(i % 50 == 0 ? "中" + std::to_string(i) : std::to_string(i + 1));
    }
    long epoch = text->Epoch();
    harness->Step(5);  // fonts read, fallback included
    int before = OpenFiles();
    for (int frame = 0; frame < 2000; ++frame) {
        float s = ZoomAt(frame, 400);
        picture->SetLocalScale({s, s, 1});
        harness->Step();
    }
    int after = OpenFiles();
    EXPECT_EQ(after, before) << "open files before " << before << ", after " << after;
    EXPECT_LE(text->Epoch() - epoch, 1)
        << "the glyph atlas started over " << text->Epoch() - epoch << " times";
    std::printf("open files %d before, %d after; atlas resets %ld\n", before, after,
                text->Epoch() - epoch);
}
