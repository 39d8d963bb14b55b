// A server picture whose bundle does not come: the card, the loading panel and the download bar
// go, and the player is back home with the no-network notice.
#include <gtest/gtest.h>

#include "framework/TKHelper.h"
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

// Sharing or downloading a server picture renders it anew; without its bundle the player sees
// the no-network notice and neither the share nor the download goes on.
TEST(NoNetwork, ARenderOfAServerPictureWithoutItsBundleShowsTheNotice) {
    shell_test::UIRoot root{0.05};
    root.config->JumpGuidePanel = true;
    UIManager* ui = root.ui;
    ui->ShowCoverPanel();
    root.harness.Step();
    TKHelper::GraphSource.FindGraph = [](const std::string& id) {
        return std::optional<TKGraphEntry>(TKGraphEntry{id, id == "far"});
    };
    TKHelper::GraphSource.GetGraphData =
        [](const TKGraphEntry&, std::function<void(Torvesk::AssetBundle)> done) { done(nullptr); };
    int answers = 0;
    TKHelper::SVGGraphToTexture2d("near", nullptr, [&](engine::Texture2DPtr) { ++answers; });
    EXPECT_EQ(answers, 1) << "a packaged picture answers with none";
    EXPECT_EQ(ui->Parent_NoAdsPanel->ChildCount(), 0);

    TKHelper::SVGGraphToTexture2d("far", nullptr, [&](engine::Texture2DPtr) { ++answers; });
    root.harness.Step(5);
    EXPECT_EQ(answers, 1) << "the notice answers instead";
    ASSERT_EQ(ui->Parent_NoAdsPanel->ChildCount(), 1);
    EXPECT_EQ(ui->Parent_NoAdsPanel->Child(0)->name(), "NoNetworkPanel");
    TKHelper::GraphSource.FindGraph = nullptr;
    TKHelper::GraphSource.GetGraphData = nullptr;
}

}  // namespace
