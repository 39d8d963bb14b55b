// A server picture whose bundle does not come: the card, the loading panel and the download bar
// go, and the player is back home with the no-network notice.
#include <gtest/gtest.h>

#include "shell/ProgressLoading.h"
#include "tests/shell/UIRootFixture.h"

namespace {

TEST(NoNetwork, AServerPictureWithoutItsBundleTakesTheCardAndTheLoadingPanelAway) {
    shell_test::UIRoot root{0.05};
    root.config->JumpGuidePanel = true;
    UIManager* ui = root.ui;
    std::vector<std::string> asked;
    std::function<void(engine::AssetBundlePtr)> answer;
    Calderwyn::CWSVGManager::LoadPictureBundle =
        [&](const CGraphData& entry, std::function<void(engine::AssetBundlePtr)> done) {
            asked.push_back(entry.GraphID);
            answer = std::move(done);
        };
    ui->ShowCoverPanel();
    root.harness.Step();
    auto entry = std::make_shared<CGraphData>();
    entry->GraphID = "far";
    entry->location = GraphLocation::Internet;
    DataManager::ListGuideGraph = {entry};  // where the card finds it in the catalogue
    ui->ShowGraph(entry, {10, 20}, {300, 300}, nullptr, {300, 300});
    ASSERT_TRUE(root.harness.StepUntil([&] { return !asked.empty(); }, 200));
    EXPECT_EQ(asked, std::vector<std::string>{"far"});
    root.harness.Step(10);  // the download fails half a second later
    ASSERT_TRUE(ui->LoadingGraph) << "the loading panel is up meanwhile";
    ProgressLoading* bar = ProgressLoading::ShareInstance.Get();
    ASSERT_NE(bar, nullptr) << "the canvas has its download bar";
    bar->StartProgress();
    answer(nullptr);
    root.harness.Step(20);  // one second: the loading panel fades out
    EXPECT_FALSE(bar->gameObject()->activeSelf()) << "the download bar ended";
    ASSERT_NE(ui->_UGraphPanel.Get(), nullptr);
    EXPECT_FALSE(ui->_UGraphPanel->gameObject()->activeSelf()) << "the card is gone";
    EXPECT_FALSE(ui->LoadingGraph) << "the loading panel is gone";
    EXPECT_TRUE(ui->uCoverPanel->gameObject()->activeSelf()) << "back home";
    ASSERT_EQ(ui->Parent_NoAdsPanel->ChildCount(), 1);
    EXPECT_EQ(ui->Parent_NoAdsPanel->Child(0)->name(), "NoNetworkPanel");
    DataManager::ListGuideGraph.clear();
}

}  // namespace
