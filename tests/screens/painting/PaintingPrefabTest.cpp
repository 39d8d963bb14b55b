/*
 * Opens a two-colour picture from memory through the registered scene object, taps the second
 * square and follows that one fill into the panel, the palette bar, the progress text and the
 * saved progress. Control goes from `PlayGraph` through the bundle hook back to the callback, then
 * from the tap into the bar on the harness's clock. The hooks are statics, set before the scene
 * object exists and cleared at the end.
 */
#include <gtest/gtest.h>

#include "data/LocalFileManager.h"
#include "engine/ui/Templates.h"
#include "framework/CWSaveKey.h"
#include "screens/painting/AdsToolManager.h"
#include "screens/painting/GamePanel.h"
#include "screens/painting/PaintingPrefab.h"
#include "screens/painting/UBtnScroll.h"
#include "tests/painting/PaintingScene.h"

using namespace Calderwyn;
using namespace painting_test;

TEST(PaintingPrefab, APictureOpensAndATapFillsThroughTheSceneObject) {
    engine::test::UIScene scene;
    DataManager::LoadData();
    DataManager::SetGameData(CWSaveKey::Key_LayerColor, false);
    engine::GameObject::Create("AutoSaveManager")->AddComponent<AutoSaveManager>();
    // Label searches as parallel jobs, so the opening needs no worker thread to catch up.
    engine::GameObject::Create("GConfigure")->AddComponent<GConfigure>()->UseJobs = true;
    GamePanel::UICanvas = [&] { return scene.root; };
    GamePanel::GraphClickCount = [] { return 1; };
    SpriteMaker m;
    Square(m, 0, 0, kRed, 100);
    Square(m, 200, 0, kBlue, 100);
    const std::string bytes = Bundle({{"0", Layer(m)}});
    // The bytes are captured by reference and must outlive the hook; `done` runs inside the call,
    // so the load itself waits for no frame.
    CWSVGManager::LoadPictureBundle = [&](const CGraphData&,
                                          std::function<void(engine::AssetBundlePtr)> done) {
        done(engine::AssetBundle::LoadFromMemory(bytes));
    };

    RegisterPaintingPrefab();
    ASSERT_NE(engine::Templates::Get().Instantiate(kGameManagerPrefab, scene.root), nullptr);
    CWSVGManager* manager = CWSVGManager::ShareInstance.Get();
    ASSERT_NE(manager, nullptr);
    GamePanel* panel = GamePanel::ShareInstance.Get();
    ASSERT_NE(panel, nullptr);
    int opened = 0;
    // A failed opening adds 0, so the wait below runs out instead of passing.
    manager->PlayGraph(
        PaintingScene::Entry("prefab"), [&](bool ok) { opened += ok; }, false);
    ASSERT_TRUE(scene.harness.StepUntil([&] { return opened == 1; }, 600));
    EXPECT_EQ(panel->gameObject()->Parent(), scene.root) << "the panel hangs on the UI canvas";

    auto* bar = scene.root->GetComponentInChildren<UBtnScroll>(true);
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->ListBtnData.size(), 2u) << "the bar shows the palette";
    EXPECT_EQ(bar->ListBtnData[1]->Number, 2);
    // Index 1 is colour 2, the blue square. Its corner is at (200, 0) and its side is 100, so the
    // centre tapped below is (250, 50).
    manager->ChooseColor(manager->NumberedGroups().at(1), false, false);
    // The zoom view holds the picture at its fit: the screen point over layer point (250, 50).
    const engine::Vector3 at = manager->ListSVG[0]->rectTransform()->TransformPoint({250, 50, 0});
    ASSERT_TRUE(manager->TouchPosition({at.x, at.y}));
    ASSERT_NE(AdsToolManager::ShareInstance.Get(), nullptr);
    EXPECT_TRUE(AdsToolManager::ShareInstance->Cor_Touch.Valid())
        << "the panel started the offer's touch timer";
    // One of the two squares is filled: 1 / 2.
    EXPECT_EQ(manager->TextProgress, "50%");
    // The reveal, then the ring runs down, the button pauses and shrinks away.
    scene.harness.StepSeconds(1.5);
    ASSERT_EQ(bar->ListBtnData.size(), 1u) << "the finished colour left the bar";
    EXPECT_EQ(bar->ListBtnData[0]->Group, manager->NumberedGroups().at(0));
    // Nothing here asks for a save, so the file is read only 1.5 + 1.6 = 3.1 seconds after the
    // tap.
    scene.harness.StepSeconds(1.6);
    EXPECT_EQ(LocalFileManager::LoadPaintingProgress("prefab"), (std::vector<int>{1}));

    CWSVGManager::LoadPictureBundle = nullptr;
    ClearPaintingPrefabHooks();
    GamePanel::UICanvas = nullptr;
    GamePanel::GraphClickCount = nullptr;
    GamePanel::AdsTool = {};
}
