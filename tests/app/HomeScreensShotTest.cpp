// The home screen, the picture sheet, the interest tiles and the consent panel rendered at
// 1080 x 1920 in English and Chinese. The PNGs go to $TESSERA_SCREENSHOT_DIR when it is set,
// else to the test's data folder; the test checks that the frames are not blank.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/Scenes.h"
#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Paths.h"
#include "engine/testing/Harness.h"
#include "engine/text/TextSystem.h"
#include "screens/home/CoverPanel.h"
#include "screens/home/UGraphCategoryPageView.h"
#include "screens/painting/GuidePanel.h"
#include "shell/UIManager.h"
#include "tests/app/GameShots.h"
#include "tests/app/NoUpdateNotes.h"

namespace fs = std::filesystem;

namespace {

TEST(HomeScreensShot, HomeSheetTilesAndConsentInBothLanguages) {
    if (!game_shots::HavePictures()) GTEST_SKIP() << "the built-in pictures were not imported";
    game_shots::QuietOffscreen();
    NoUpdateNotes notes;
    for (const char* lang : game_shots::kLanguages) {
        SCOPED_TRACE(lang);
        setenv("LANG", lang, 1);
        engine::test::Harness h;
        UIManager* ui = game_shots::StartOnHome(h);  // with the day's gift taken
        ASSERT_NE(ui, nullptr);
        const game_shots::Shots shot(h, "home", lang, 45);
        shot("home");

        // A started picture's sheet.
        auto* pages = UGraphCategoryPageView::ShareInstance.Get();
        ASSERT_TRUE(pages && !pages->ListPerGraph.empty());
        CGraphDataPtr entry = pages->ListPerGraph.front()->GetData().front();
        DataManager::CreateGraphData(entry->GraphID)->CompletePercent = 0.4f;
        ui->ShowGraph(entry, {}, {300, 300}, nullptr, {300, 300});
        shot("sheet");
        ui->ImageClickTipsPanel->Hide();

        ui->UGuidePanel->gameObject()->SetActive(true);
        shot("tiles");
        // A chosen tile: filled by its wave, its label white.
        ui->UGuidePanel->ListGuideItem.front().first->OnClickGuideChoose();
        shot("tiles_chosen");
        ui->UGuidePanel->gameObject()->SetActive(false);

        // My works, the in-progress side of its switch, then the completed side with a
        // finished picture.
        ASSERT_TRUE(ui->uCoverPanel);
        ui->uCoverPanel->BtnCollect->Press();
        shot("mywork");
        const auto& shown = pages->ListPerGraph.front()->GetData();
        ASSERT_GE(shown.size(), 2u);
        DataManager::CreateGraphData(shown[1]->GraphID)->CompletePercent = 1;
        ui->CollectPanel->switchButton->SetStatus(true, false);
        shot("mywork_complete");
        ui->CollectPanel->switchButton->SetStatus(false, true);
        ui->uCoverPanel->BtnCategory->Press();

        ui->ShowPrivacypanel();
        shot("consent");
    }
    unsetenv("LANG");
}

}  // namespace
