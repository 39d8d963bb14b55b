// The testers' fill-everything actions on a built-in picture, opened from its packaged bundle.
#include <gtest/gtest.h>

#include <filesystem>

#include "PaintingScene.h"
#include "data/LocalFileManager.h"
#include "engine/testing/Harness.h"

using namespace Calderwyn;
using namespace painting_test;

namespace fs = std::filesystem;

namespace {

const char* kPicture = "builtin_mosaic_3";

// Opens the packaged picture, with the completion callback replaced by a list of the pauses it is
// given. When the file is absent the constructor returns early and ready stays false, which leaves
// the verdict to SKIP_WITHOUT_PICTURE.
struct BuiltinScene : PaintingScene {
    std::vector<float> wins;
    bool ready = false;
    BuiltinScene() {
        const fs::path file = engine::test::SourceDir() /
                              "resources/StreamingAssets/android/svg/svg" /
                              (std::string(kPicture) + "s");
        if (!fs::exists(file)) return;
        LoadPictureBundle(file);
        CWSVGManager::OnWinAnimation = [this](float d) { wins.push_back(d); };
        ready = Open(kPicture, 20000);
    }
    void LoadPictureBundle(const fs::path& file) {
        // The path is captured by value because the loader is still used after the constructor has
        // returned, when a test opens the picture again.
        CWSVGManager::LoadPictureBundle = [file](const CGraphData&, auto done) {
            done(engine::AssetBundle::LoadFromFile(file));
        };
    }
    // Each flag adds 0 or 1, so the sum is the number of coloured regions and can be compared with
    // BlockCount.
    int Filled() const {
        int n = 0;
        for (SVGColorGroup* g : manager->NumberedGroups())
            for (const BlockPtr& b : g->ListBlock) n += b->Flag_Color;
        return n;
    }
};

// A macro, because GTEST_SKIP and ASSERT_TRUE return from the function they stand in and so must
// expand in the test body itself. A missing resource folder skips the test; a folder that is
// present with a picture that does not open fails it.
#define SKIP_WITHOUT_PICTURE(s)                                                       \
    if (!fs::exists(engine::test::SourceDir() / "resources/StreamingAssets/android")) \
        GTEST_SKIP() << "the built-in pictures were not imported";                    \
    ASSERT_TRUE(s.ready)

TEST(FillEverything, QuickFillRecordsEveryRegionAtOnceThenCompletesWithAHalfSecondPause) {
    BuiltinScene s;
    SKIP_WITHOUT_PICTURE(s);
    CWSVGManager& m = *s.manager;
    ASSERT_GT(m.BlockCount, 40);
    // A region painted by hand stays first in the order, once.
    SVGColorBlock* first = s.Numbered(0)->ListBlock.at(0).get();
    m.ChooseColor(s.Numbered(0), false, false);
    m.FillRegion(*first, first->dotPos());
    s.scene.harness.StepSeconds(0.5);

    m.QuickCompletedGraph();
    s.scene.harness.StepSeconds(1.9);
    EXPECT_EQ(m.graphData->ListBlock.size(), 1u) << "nothing for the first two seconds";
    s.scene.harness.StepSeconds(0.2);
    // The size equals BlockCount although one region was already recorded by hand, so the fill has
    // to pass over that region and not add it twice.
    EXPECT_EQ(static_cast<int>(m.graphData->ListBlock.size()), m.BlockCount);
    EXPECT_EQ(m.graphData->ListBlock.front(), first->BlockID);
    EXPECT_FLOAT_EQ(m.graphData->CompletePercent, 1);
    EXPECT_EQ(s.Filled(), m.BlockCount);
    for (SVGColorGroup* g : m.NumberedGroups())
        for (const BlockPtr& b : g->ListBlock) {
            EXPECT_FALSE(b->Flag_Coloring) << "no reveal";
            // A region may have no label object, so the pointer is checked before its state.
            if (b->TextObject) {
                EXPECT_FALSE(b->TextObject->activeSelf());
            }
        }
    EXPECT_TRUE(s.wins.empty());
    s.scene.harness.StepSeconds(2.1);
    EXPECT_EQ(s.wins, std::vector<float>{0.5f});

    s.scene.harness.StepSeconds(1.5);
    EXPECT_EQ(static_cast<int>(LocalFileManager::LoadPaintingProgress(kPicture).size()),
              m.BlockCount)
        << "the auto-save wrote the whole order";
}

TEST(FillEverything, AnimatedFillRevealsTheRegionsInTurnWithTheProgressText) {
    BuiltinScene s;
    SKIP_WITHOUT_PICTURE(s);
    CWSVGManager& m = *s.manager;
    m.OnClickFillFull();
    s.scene.harness.StepSeconds(2.1);
    const size_t early = m.graphData->ListBlock.size();
    EXPECT_GT(early, 0u);
    EXPECT_LT(static_cast<int>(early), m.BlockCount) << "two regions every 0.1 s";
    bool revealing = false;
    for (SVGColorGroup* g : m.NumberedGroups())
        for (const BlockPtr& b : g->ListBlock) revealing |= b->Flag_Coloring;
    EXPECT_TRUE(revealing);
    // The text drops the fraction and does not round: a share of 0.129 shows as 12%.
    EXPECT_EQ(m.TextProgress,
              std::to_string(static_cast<int>(m.graphData->CompletePercent * 100)) + "%");

    ASSERT_TRUE(s.scene.harness.StepUntil(
        [&] { return static_cast<int>(m.graphData->ListBlock.size()) == m.BlockCount; }, 20000));
    EXPECT_EQ(m.TextProgress, "100%");
    // A full order does not yet mean that the completion has been called, so that is awaited
    // separately.
    ASSERT_TRUE(s.scene.harness.StepUntil([&] { return !s.wins.empty(); }, 400));
    EXPECT_EQ(s.wins, std::vector<float>{0.5f});
    EXPECT_EQ(s.Filled(), m.BlockCount) << "every reveal has ended";
}

TEST(FillEverything, APictureOpenedMeanwhileIsNotFilled) {
    BuiltinScene s;
    SKIP_WITHOUT_PICTURE(s);
    s.manager->QuickCompletedGraph();
    s.scene.harness.StepSeconds(1);
    // Reopening after 1 s falls inside the two-second delay of the fill. It is the same picture,
    // so comparing names could not tell the old opening from the new one. The 5 s that follow
    // outlast both the delay and the wait before completion.
    ASSERT_TRUE(s.Open(kPicture, 20000));
    s.scene.harness.StepSeconds(5);
    EXPECT_TRUE(s.manager->graphData->ListBlock.empty());
    EXPECT_TRUE(s.wins.empty());
}

}  // namespace
