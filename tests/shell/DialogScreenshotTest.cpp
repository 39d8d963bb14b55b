// Headless full-size frames of the X3 reward tip, the restart sheet and the counters with
// reward icons flying in, in English and in Chinese. The PNGs go to
// $TESSERA_SCREENSHOT_DIR (else a folder in the system temp folder).
#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "engine/text/TextSystem.h"
#include "framework/FontManager.h"
#include "framework/Localization.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/shell/ScreenshotFiles.h"
#include "tests/shell/ShotRoot.h"
#include "tests/shell/UIRootFixture.h"

using namespace engine;

namespace {

using shell_test::Drawn;

struct DialogShots : ::testing::Test, shell_test::ShotRoot {
    void SetUp() override {
        ASSERT_TRUE(Start("dialogs"));
        Log::SetEcho(false);
        root->config->JumpGuidePanel = true;
        root->harness.StepSeconds(4.5);  // past the logo and its fade, onto the home screen
        DataManager::SetToken(1250);
        DataManager::SetToolCount(ToolType::Hint, 3);
    }
    void TearDown() override {
        root.reset();
        LocalizationManager::Reset();
    }
    std::shared_ptr<Texture2D> Shot(const std::string& name) {
        root->harness.Step();
        return shell_test::SaveShot(*renderer, name);
    }
};

TEST_F(DialogShots, TheX3TipTheRestartSheetAndTheCountersInBothLanguages) {
    for (auto [language, tag] : {std::pair{"English", "en"}, {"Chinese (Simplified)", "zh"}}) {
        SCOPED_TRACE(tag);
        LocalizationManager::SetCurrentLanguage(language);
        UIManager* ui = root->ui;

        ui->ShowTipPanel(
            TipType::ManyReward,
            {{"ManyReward", std::vector<HolidayItems>{{Enum_HolidayItemsType::Diamond, 5},
                                                      {Enum_HolidayItemsType::Hint, 2}}},
             {"DoubleRewardsFlag", 3}});
        root->harness.StepSeconds(0.4);
        auto tip = Shot(std::string("tip-x3-") + tag);
        ASSERT_TRUE(tip);
        EXPECT_GT(Drawn(*tip, 120, 560, 960, 1360), 2000) << "the reward card";
        ui->HideTipPanel();  // its rewards fly in
        root->harness.StepSeconds(0.9);
        auto flying = Shot(std::string("counters-") + tag);
        ASSERT_TRUE(flying);
        EXPECT_GT(Drawn(*flying, 0, kH - 150, kW, kH), 1000) << "the bar along the top";
        root->harness.StepSeconds(3);

        ui->ShowConfirmPanel(ConfirmType::CT_Restart, [] {});
        root->harness.StepSeconds(0.6);
        auto sheet = Shot(std::string("confirm-restart-") + tag);
        ASSERT_TRUE(sheet);
        EXPECT_GT(Drawn(*sheet, 0, 0, kW, 600), 3000) << "the sheet at the bottom";
        ASSERT_TRUE(ui->UConfirmPanel);
        ui->UConfirmPanel->OnClickClosed();
        root->harness.StepSeconds(0.6);
    }
}

}  // namespace
