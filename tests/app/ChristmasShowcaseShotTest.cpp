// The Christmas event on the game's own road, rendered at 1080 x 1920 in English and Chinese:
// the home with the event's button, the pop-up of twelve paintings, the lit tree, the
// scattered tree with its gift, and the reward. Twelve pictures count, completed on 10
// December; the clock reads 15 December 10:00 in Asia/Shanghai. The PNGs go to
// $TESSERA_SCREENSHOT_DIR when it is set, else to the test's data folder.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <set>

#include "app/Scenes.h"
#include "content/TKGameManager.h"
#include "data/DataManager.h"
#include "engine/input/InjectedInput.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Renderer.h"
#include "engine/scene3d/Camera3D.h"
#include "engine/scene3d/Transform3D.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "engine/testing/Harness.h"
#include "engine/text/TextSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/holiday/ChristmasEventManager.h"
#include "events/holiday/ChristmasSceneController.h"
#include "events/holiday/ChristmasTreeGamification.h"
#include "events/holiday/TreeVFXController.h"
#include "events/holiday/UI_PaintingLoader.h"
#include "framework/TKHelper.h"
#include "shell/UIManager.h"
#include "tests/app/GameShots.h"
#include "tests/app/NoUpdateNotes.h"
#include "tests/events/holiday/SeasonSnapshot.h"

namespace fs = std::filesystem;
using GameAssets::ShowCase::_2025_Christmas::Scripts::ChristmasSceneController;

namespace {

void WriteSnapshot(const fs::path& dir, const std::string& id, int k) {
    auto png = SeasonSnapshotPng(id, k);
    ASSERT_TRUE(engine::WriteFileAtomic(dir / (id + "c.png"),
                                        {reinterpret_cast<const char*>(png.data()), png.size()}));
}

TEST(ChristmasShowcaseShot, HomeButtonPopupTreeGiftAndRewardInBothLanguages) {
    if (!game_shots::HavePictures()) GTEST_SKIP() << "the built-in pictures were not imported";
    game_shots::QuietOffscreen();
    engine::test::ScopedEnv tz("TZ", "Asia/Shanghai");
    tzset();
    NoUpdateNotes noNotes;
    for (const char* lang : game_shots::kLanguages) {
        SCOPED_TRACE(lang);
        setenv("LANG", lang, 1);
        // 15 December 2025, 10:00 in Asia/Shanghai; 15 frames a second keep the 3D frames few.
        engine::test::Harness h(1.0 / 15.0, 1765764000);
        ASSERT_TRUE(game_shots::BootGame(h));
        DataManager::SetGuide(100);
        DataManager::DailyGiftGet(DailyGiftType::Ordinary);  // no gift panel over the home
        // Twelve pictures of the catalogue, completed on 10 December with their snapshots.
        TKGameManager* content = TKGameManager::ShareInstance.Get();
        ASSERT_TRUE(content);
        ASSERT_TRUE(h.StepUntil([&] { return content->mainGraphData != nullptr; }, 60));
        const auto& all = content->mainGraphData->ListAllData;
        ASSERT_GE(all.size(), 12u);
        for (int k = 0; k < 12; ++k) {
            const std::string& id = all[k]->GraphID;
            WriteSnapshot(h.dataDir(), id, k);
            auto g = DataManager::CreateGraphData(id);
            g->CompletePercent = 1;
            g->completionTimestamp = engine::WallClock::FromLocal(2025, 12, 10, 20, k, 0);
        }
        UIManager* ui = UIManager::ShareInstance.Get();
        ASSERT_TRUE(h.StepUntil([&] { return ui->uCoverPanel->gameObject()->activeSelf(); }, 1200));
        h.StepSeconds(4);  // the logo has gone, the pages and their thumbnails are in
        const game_shots::Shots shot(h, "xmas", lang, 2);

        auto* manager = h.engine().Scenes().GetSceneByBuildIndex(1)->Find("ChristmasEventManager");
        ASSERT_TRUE(manager);
        auto* event = manager->GetComponent<ChristmasEventManager>();
        ASSERT_TRUE(event->floatingButtonRoot && event->floatingButtonRoot->activeInHierarchy());
        event->UpdateData();  // the pictures were seeded after the button may have come up
        EXPECT_EQ(event->progressText->text(), "12/12");
        EXPECT_EQ(event->progressBadgeBg->color(), engine::Color(1, 0.8f, 0, 1));
        shot("home");

        event->floatingButtonRoot->GetComponent<engine::Button>()->Press();
        h.StepSeconds(1);
        ASSERT_EQ(event->listVelantrineInUI.size(), 12u);
        for (auto& frame : event->listVelantrineInUI)
            EXPECT_TRUE(frame && frame->targetRawImage->texture()) << frame->textureID;
        shot("popup");

        TKHelper::FindDeepChild(event->_uiFrame.Get(), "btnContinue")
            ->GetComponent<engine::Button>()
            ->Press();
        ASSERT_TRUE(h.StepUntil(
            [] { return ChristmasSceneController::ShareInstance.Get() != nullptr; }, 30));
        TreeVFXController* tree = TreeVFXController::ShareInstance.Get();
        ASSERT_TRUE(tree);
        tree->rotationSpeed = 4;  // a steadier frame to look at
        h.StepSeconds(12.5);
        EXPECT_EQ(tree->galleryTextures.size(), 12u);
        EXPECT_TRUE(tree->playLightTree);
        // The light-up has reached the last light, the star's.
        EXPECT_GE(tree->LightUpFactor(static_cast<int>(tree->generatedLights.size()) - 1), 1);
        shot("tree_lit");

        auto* layer = ChristmasSceneController::ShareInstance->gamification.Get();
        tree->rotationSpeed = 0;
        layer->expandButton->Press();
        h.StepSeconds(2.6);
        ASSERT_TRUE(layer->giftBoxRoot->activeSelf());
        shot("scattered_gift");

        engine::Vector3 s = engine::Camera3D::main()->WorldToScreenPoint(
            engine::Transform3D::Of(layer->giftBoxRoot.Get())->position());
        auto& in = engine::Input::Get().UseInjected();
        in.Press({s.x, s.y});
        h.Step();
        in.Release();
        h.StepSeconds(1.5);
        ASSERT_TRUE(layer->rewardPopupUI->activeSelf());
        shot("reward");

        // Back home.
        h.engine()
            .Scenes()
            .GetSceneByBuildIndex(2)
            ->Find("TreeCanvas/Closed")
            ->GetComponent<engine::Button>()
            ->Press();
        h.StepSeconds(3);
        EXPECT_FALSE(h.engine().Scenes().GetSceneByBuildIndex(2));
        EXPECT_TRUE(ui->uCoverPanel->gameObject()->activeInHierarchy());
        shot("home_after");
    }
    unsetenv("LANG");
}

}  // namespace
