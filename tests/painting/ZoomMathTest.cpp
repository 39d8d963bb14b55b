#include <gtest/gtest.h>

#include "painting/CWSVGManager.h"
#include "painting/ZoomMath.h"

using namespace Calderwyn;
using engine::Vector2;

namespace {
void ExpectNear(Vector2 got, Vector2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
}
}  // namespace

TEST(ZoomMath, FitTakesTheTighterSideBetweenTheBars) {
    const ZoomMath::Bands bands{40 + 20, 50 + 160 + 20};  // notch, banner and palette
    struct Case {
        Vector2 view;
        float width, height, zoom;
    };
    for (const Case& c : {
             Case{{1080, 1920}, 2048, 2048, 1080.0f / 2148},          // width-bound
             Case{{1080, 1920}, 2048, 1024, 1080.0f / 2148},          // wide picture
             Case{{1080, 1000}, 2048, 2048, (1000.0f - 290) / 2148},  // height-bound
             Case{{1, 1}, 2048, 2048, 0.001f},                        // never below 0.001
         })
        EXPECT_NEAR(ZoomMath::Fit(c.view, c.width, c.height, 100, bands), c.zoom, 1e-6f);
    // The picture's rectangle sits in the middle of the free band, in content units.
    ExpectNear(ZoomMath::FitTargetPosition(1920, bands, 0.5f),
               {0, (230 + (1920 - 290) * 0.5f) / 0.5f});
    // At the fit the content (pivot (0, 1)) is centred horizontally and top aligned.
    ExpectNear(ZoomMath::FitContentPosition(1080, {2160, 3840}, 0.5f), {0, 0});
    ExpectNear(ZoomMath::FitContentPosition(1000, {2160, 3840}, 0.5f), {-40, 0});
}

TEST(ZoomMath, ToolAndSnapshotFramings) {
    const ZoomMath::Bands bands{60, 230};
    // A wide picture fits the width, a tall one the free band's height; no limits apply.
    EXPECT_FLOAT_EQ(ZoomMath::ToolZoom({1080, 1920}, {2048, 1024}, bands), 1080.0f / 2048);
    EXPECT_FLOAT_EQ(ZoomMath::ToolZoom({1080, 1920}, {1024, 2048}, bands), 1630.0f / 2048);
    EXPECT_FLOAT_EQ(ZoomMath::ToolZoom({1080, 1920}, {100, 100}, bands), 10.8f);
    // The content's target: centred horizontally, the picture's centre in the free band.
    const float z = 0.5f;
    const Vector2 s{2160, 3840};
    const Vector2 p = ZoomMath::ToolZoomPosition({1080, 1920}, bands, z, s, {0, 1}, 1000);
    ExpectNear(p, {-(s.x * z - 1080) * 0.5f, -1630 * 0.5f - 60 + z * (s.y - 1000)});

    EXPECT_FLOAT_EQ(ZoomMath::TakePhotoZoom(2048, 1024), 0.5f);
    EXPECT_FLOAT_EQ(ZoomMath::TakePhotoZoom(1024, 2048), 0.5f);
    EXPECT_FLOAT_EQ(ZoomMath::TakePhotoZoom(512, 512), 2);
}

TEST(ZoomMath, BringingARegionIntoViewKeepsTheContentOverTheView) {
    EXPECT_FLOAT_EQ(ZoomMath::FocusZoom(true, 0.5f), 4) << "the label at twice its size";
    EXPECT_FLOAT_EQ(ZoomMath::FocusZoom(false, 0), 10);
    const Vector2 view{1080, 1920}, size{2160, 3840}, scale{2, 2}, pivot{0, 1};
    // Inside the bounds the content moves by the point's offset.
    ExpectNear(ZoomMath::FocusPosition({-1000, 3000}, {100, -200}, view, size, scale, pivot),
               {-1100, 3200});
    // Past them it stops at the edge: x in [1080 - 4320, 0], y in [0, 7680 - 1920].
    ExpectNear(ZoomMath::FocusPosition({-1000, 3000}, {-5000, 9000}, view, size, scale, pivot),
               {0, 0});
    ExpectNear(ZoomMath::FocusPosition({-1000, 3000}, {9000, -9000}, view, size, scale, pivot),
               {1080 - 4320, 7680 - 1920});
}

TEST(ZoomMath, PivotMovesKeepTheContentStillAndZoomsStayInTheirLimits) {
    // A content point 100 units right of and 50 below the pivot becomes the pivot.
    const Vector2 pivot = ZoomMath::PivotAt({0, 1}, {1000, 2000}, {100, -50});
    ExpectNear(pivot, {0.1f, 0.975f});
    // At scale 2 the anchored position makes up for the moved pivot.
    ExpectNear(ZoomMath::PivotShift({0, 1}, pivot, {1000, 2000}, 2), {200, -100});

    EXPECT_FLOAT_EQ(ZoomMath::PinchZoom(1, 100, 100, 0.5f, 10), 1.2f)
        << "the gain applies before the fingers move";
    EXPECT_FLOAT_EQ(ZoomMath::PinchZoom(1, 100, 300, 0.5f, 10), 3.6f);
    EXPECT_FLOAT_EQ(ZoomMath::PinchZoom(5, 100, 1000, 0.5f, 10), 10);
    EXPECT_FLOAT_EQ(ZoomMath::PinchZoom(1, 100, 10, 0.5f, 10), 0.5f);
    EXPECT_FLOAT_EQ(ZoomMath::WheelZoom(1, 0.1f, 2, 0.5f, 10), 1.2f);
    EXPECT_FLOAT_EQ(ZoomMath::WheelZoom(9, 0.1f, 2, 0.5f, 10), 10);
    EXPECT_FLOAT_EQ(ZoomMath::WheelZoom(0.6f, -0.3f, 2, 0.5f, 10), 0.5f);
    EXPECT_FLOAT_EQ(ZoomMath::EaseScale(1, 2, 20, 1.0f / 60), 1 + 1.0f / 3);
    EXPECT_FLOAT_EQ(ZoomMath::EaseScale(1, 2, 20, 1), 2) << "at most the whole way";
}

TEST(ZoomMath, TheCardsDisplayScaleFitsASixHundredByNineHundredBox) {
    EXPECT_FLOAT_EQ(CWSVGManager::CompleteTargetScale(2048, 2048), 600.0f / 2048);
    EXPECT_FLOAT_EQ(CWSVGManager::CompleteTargetScale(600, 900), 1) << "exactly 900 high";
    EXPECT_FLOAT_EQ(CWSVGManager::CompleteTargetScale(1000, 2000), 450.0f / 1000);
}
