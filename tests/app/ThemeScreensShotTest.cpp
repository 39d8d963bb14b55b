// The theme list in both switch states and the theme buy pop-up, in the running game at
// 1080 x 1920, in English and Chinese. The PNGs go to $TESSERA_SCREENSHOT_DIR when it is set,
// else to the test's data folder; the test checks that the frames are not blank.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "app/Scenes.h"
#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Paths.h"
#include "engine/testing/Harness.h"
#include "engine/text/TextSystem.h"
#include "engine/ui/Button.h"
#include "framework/TKHelper.h"
#include "screens/home/theme/ThemePanel.h"
#include "shell/UIManager.h"
#include "tests/app/GameShots.h"
#include "tests/app/NoUpdateNotes.h"

namespace fs = std::filesystem;

namespace {

TEST(ThemeScreensShot, BothListStatesAndTheBuyPopUpInBothLanguages) {
    if (!game_shots::HavePictures()) GTEST_SKIP() << "the built-in pictures were not imported";
    game_shots::QuietOffscreen();
    NoUpdateNotes noNotes;
    for (const char* lang : game_shots::kLanguages) {
        SCOPED_TRACE(lang);
        setenv("LANG", lang, 1);
        engine::test::Harness h;
        UIManager* ui = game_shots::StartOnHome(h);
        ASSERT_TRUE(ui);
        const game_shots::Shots shot(h, "theme", lang, 60);

        engine::GameObject* tab =
            TKHelper::FindDeepChild(ui->uCoverPanel->gameObject(), "BtnTheme");
        ASSERT_TRUE(tab);
        tab->GetComponent<engine::Button>()->onClick.Invoke();
        ThemePanel* page = nullptr;
        ASSERT_TRUE(h.StepUntil([&] {
            page = ThemePanel::ShareInstance.Get();
            return page && page->gameObject()->activeInHierarchy();
        }));
        ASSERT_EQ(page->ListTheme.size(), 1u);
        EXPECT_EQ(page->ListTheme[0]->ID, "theme_patterns");
        shot("locked");

        page->SwitchButton->SetStatus(true, false);
        ASSERT_EQ(page->ListTheme.size(), 1u);
        EXPECT_EQ(page->ListTheme[0]->ID, "theme_garden");
        shot("open");

        ui->ShowThemeBuy(DataManager::GetThemeData("theme_patterns"));
        ASSERT_TRUE(h.StepUntil([&] { return ui->UThemeBuyPanel.Get() != nullptr; }));
        shot("buy");
    }
    unsetenv("LANG");
}

}  // namespace
