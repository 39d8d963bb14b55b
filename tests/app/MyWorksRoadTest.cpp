// My works in the whole main scene: its tab lists the started pictures, its switch the finished
// ones; the achievements page slides its top bar away and back; the card's refresh reaches it.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Scenes.h"
#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/storage/Paths.h"
#include "engine/testing/Harness.h"
#include "screens/account/UAchievementPanel.h"
#include "screens/home/UGraphCategoryPageView.h"
#include "shell/UIManager.h"
#include "tests/app/NoUpdateNotes.h"

namespace {

std::vector<std::string> Listed(GridView* grid) {
    std::vector<std::string> ids;
    for (auto& entry : grid->Scroll->GetData()) ids.push_back(entry->GraphID);
    return ids;
}

TEST(MyWorksRoad, TheSwitchListsFinishedPicturesAndTheAchievementsPageSlidesTheBar) {
    if (!std::filesystem::exists(engine::Paths::Current().streamingAssets / "android/svg/svg"))
        GTEST_SKIP() << "the built-in pictures were not imported";
    engine::Log::SetEcho(false);
    engine::test::Harness h;
    NoUpdateNotes notes;
    RegisterScenes(h.engine().Scenes());
    h.engine().Scenes().LoadScene(0);
    ASSERT_TRUE(h.StepUntil([] { return UIManager::ShareInstance.Get() != nullptr; }, 600));
    UIManager* ui = UIManager::ShareInstance.Get();
    DataManager::SetGuide(100);
    DataManager::DailyGiftGet(DailyGiftType::Ordinary);
    ASSERT_TRUE(h.StepUntil([&] { return ui->uCoverPanel->gameObject()->activeSelf(); }, 600));
    h.Step(150);

    auto* pages = UGraphCategoryPageView::ShareInstance.Get();
    ASSERT_TRUE(pages && !pages->ListPerGraph.empty());
    const auto& entries = pages->ListPerGraph.front()->GetData();
    ASSERT_GE(entries.size(), 3u);
    const std::string started = entries[0]->GraphID, finished = entries[1]->GraphID,
                      later = entries[2]->GraphID;
    DataManager::CreateGraphData(started)->CompletePercent = 0.3f;
    DataManager::CreateGraphData(finished)->CompletePercent = 1;

    GridView* grid = ui->CollectPanel.Get();
    ASSERT_TRUE(grid);
    ui->uCoverPanel->BtnCollect->Press();
    h.Step();
    ASSERT_TRUE(grid->gameObject()->activeInHierarchy());
    EXPECT_EQ(Listed(grid), std::vector<std::string>{started});
    grid->switchButton->SetStatus(true, false);  // as a click on its completed side does
    EXPECT_EQ(Listed(grid), std::vector<std::string>{finished});
    EXPECT_FALSE(grid->ObjectTips->activeSelf());

    // The card's refresh (after a deletion or a finish) rebuilds the open side, newest first
    // as in the progress list.
    DataManager::CreateGraphData(later)->CompletePercent = 1;
    ui->CollectPanelReflashNow();
    EXPECT_EQ(Listed(grid), (std::vector<std::string>{later, finished}));

    engine::LogCapture log;
    const float height = grid->TopFrame->rect().height;
    ui->ShowAchievementPanel();
    ASSERT_TRUE(h.StepUntil([&] { return log.Contains("UAchievementPanel: shown"); }, 300));
    EXPECT_FLOAT_EQ(grid->TopAnimation->anchoredPosition().y, -height) << "slid away";
    auto* page = ui->Parent_AchievementPanel->GetComponentInChildren<UAchievementPanel>();
    ASSERT_TRUE(page);
    page->OnClickClosed();
    ASSERT_TRUE(h.StepUntil([&] { return log.Contains("UAchievementPanel: closed"); }, 300));
    h.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(grid->TopAnimation->anchoredPosition().y, 0) << "back in place";
    EXPECT_FALSE(log.Contains("Failed to load resource"));
}

}  // namespace
