#include <gtest/gtest.h>

#include "tests/shell/UIRootFixture.h"

namespace {

const std::string kOverlay = "Prefabs/UI/Panel/Loadding_GraphPanel";

// The opening overlay is black with its spinner; hidden before its template has even landed,
// it goes as soon as it lands instead of staying over the picture.
TEST(LoadingOverlay, AnOverlayHiddenBeforeItLandsGoesWhenItLands) {
    shell_test::UIRoot root;
    root.source->modes[kOverlay] = shell_test::ScriptedSource::Mode::Stall;
    root.ui->ShowLoadingGraphPanel();
    root.harness.Step(3);
    EXPECT_FALSE(root.ui->LoadingGraph);
    root.ui->HideLoadingGraphPanel();
    auto& request = root.source->requests.at(kOverlay);
    request->asset = TemplateSource::Registry()->Load(kOverlay);
    request->isDone = true;
    ASSERT_TRUE(root.harness.StepUntil([&] { return bool(root.ui->LoadingGraph); }, 60));
    ULoadingGraph* overlay = root.ui->LoadingGraph.Get();
    EXPECT_EQ(overlay->BgImage->color().r, 0.0f) << "black";
    EXPECT_LT(overlay->BgImage->color().a, 1.0f) << "already fading out";
    EXPECT_TRUE(overlay->Wait->activeSelf()) << "its spinner turns";
    EXPECT_TRUE(root.harness.StepUntil([&] { return !root.ui->LoadingGraph; }, 70))
        << "gone 0.8 s after it landed";
}

TEST(LoadingOverlay, HidingWithNoOverlayDoesNothing) {
    shell_test::UIRoot root;
    root.ui->HideLoadingGraphPanel();
    root.ui->ShowLoadingGraphPanel();
    ASSERT_TRUE(root.harness.StepUntil([&] { return bool(root.ui->LoadingGraph); }, 60));
    root.harness.StepSeconds(2);
    EXPECT_TRUE(root.ui->LoadingGraph) << "an earlier hide with nothing pending is not kept";
}

}  // namespace
