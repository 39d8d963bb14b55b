// A built-in picture painted to the end through the painting scene object, headless with a
// renderer: the completion is recorded and saved once, the snapshot shows the painted
// picture, and the upload and the picture card are asked for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "BuiltinPainting.h"
#include "PngFile.h"
#include "data/AutoSaveManager.h"
#include "data/DataManager.h"
#include "data/GConfigure.h"
#include "data/LocalFileManager.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Templates.h"
#include "framework/CWSaveKey.h"
#include "painting/CWSVGManager.h"
#include "painting/PaintingHooks.h"
#include "screens/painting/Cap.h"
#include "screens/painting/GamePanel.h"
#include "screens/painting/GraphPanel.h"
#include "screens/painting/PaintingPrefab.h"

namespace fs = std::filesystem;
using namespace Calderwyn;

// The order matters: the hooks and the capture objects are in place before the picture opens, the
// probe region is picked before painting, and the pixels are compared after the card has appeared,
// when the snapshot has been written.
TEST(FinishPicture, ABuiltInPictureEndsWithItsRecordSnapshotUploadAndCard) {
    const std::string id = GeneratedBuiltinPicture();
    ASSERT_FALSE(id.empty());
    if (!fs::exists(BuiltinBundleFile(id)))
        GTEST_SKIP() << "the built-in pictures were not imported";
    engine::test::Harness harness;
    auto* saver = StartBuiltinPainting(harness, 1080, 1920, "finish");
    ASSERT_NE(saver, nullptr);
    DataManager::SetToolCount(ToolType::Bucket, 999);
    engine::GameObject* ui = CreateBuiltinPaintingCanvas();
    // The snapshot canvas: world space, seen by the capture camera.
    auto* cam = engine::GameObject::Create("CapCamera")->AddComponent<engine::Camera>();
    engine::GameObject* capCanvas = engine::CreateUIObject("CapCanvas");
    auto* canvas = capCanvas->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::WorldSpace;
    canvas->worldCamera = cam;
    engine::RectOf(capCanvas)->SetSizeDelta({1080, 1920});
    // This hook and the two below capture locals by reference, so they are cleared at the end of
    // the test.
    GamePanel::CapCanvas = [&] { return capCanvas; };
    std::vector<std::string> uploads;
    DataManager::UploadOneGraph = [&](const std::string& g) { uploads.push_back(g); };
    int wins = 0;
    CWSVGManager::OnWinAnimation = [&](float) { ++wins; };

    CWSVGManager* manager = InstantiateBuiltinPainting(ui);
    ASSERT_NE(manager, nullptr);
    auto* card = engine::CreateUIObject("GraphPanel", ui)->AddComponent<GraphPanel>();
    auto* cap = engine::GameObject::Create("Cap")->AddComponent<Cap>();
    cap->camera = cam;
    // The capture frames the picture's own root, which is why the pixel arithmetic below starts
    // from that rectangle's size.
    cap->target = engine::RectOf(manager->TargetRoot);

    ASSERT_TRUE(OpenBuiltinPicture(harness, *manager, id));
    // With no background picture the region's flat colour is what the snapshot must show.
    ASSERT_FALSE(manager->flag_GraphBG);

    // The largest region: its label point shows its colour in the snapshot.
    const SVGColorBlock* probe = nullptr;
    // The widest label circle leaves the most room around the sampled point, away from outlines
    // and neighbouring colours. On a tie the first region found stays.
    for (SVGColorGroup* g : manager->NumberedGroups())
        for (const BlockPtr& b : g->ListBlock)
            if (!probe || b->dotRadius() > probe->dotRadius()) probe = b.get();
    ASSERT_NE(probe, nullptr);
    const engine::Vector2 label = probe->dotPos();
    const engine::Color colour = probe->group->c;

    for (SVGColorGroup* g : manager->NumberedGroups()) {
        // A group that is already complete has nothing left to fill.
        if (g->IsCompleteColorGroup()) continue;
        // The colour is chosen first because the fill works on the current one; the step then
        // gives the screen a frame before the next group.
        manager->ChooseColor(g, false, false);
        manager->FillCurrentColor();
        harness.Step();
    }
    // One win for the whole picture, not one per colour group.
    ASSERT_EQ(wins, 1);
    // Kept to compare after the closing animation, which must not stamp the picture again.
    const std::int64_t stamp = manager->graphData->completionTimestamp;
    EXPECT_EQ(stamp, harness.engine().Wall().UnixNow());
    EXPECT_FALSE(saver->IsDirty()) << "saved at once";
    // Read back through the file manager, the saved progress has one entry for each region of the
    // picture.
    EXPECT_EQ(static_cast<int>(LocalFileManager::LoadPaintingProgress(id).size()),
              manager->BlockCount);

    // The card's last view marks the end of the closing sequence; the upload, the win count and
    // the snapshot are checked after it.
    ASSERT_TRUE(harness.StepUntil(
        [&] { return card->Current == GraphPanel::View::AnimationComplete; }, 900));
    EXPECT_EQ(card->GraphID, id);
    EXPECT_EQ(uploads, (std::vector<std::string>{id}));
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(manager->graphData->completionTimestamp, stamp) << "stamped once";

    auto png = ReadPng(harness.dataDir() / (id + "c.png"));
    ASSERT_TRUE(png);
    ASSERT_EQ(png->width(), 512);
    ASSERT_EQ(png->height(), 512);
    // The picture's rectangle is fitted into the square and centred.
    const engine::Vector2 size = engine::RectOf(manager->TargetRoot)->sizeDelta();
    const engine::Vector2 kept =
        Cap::FitSize(static_cast<int>(size.x), static_cast<int>(size.y), 512);
    // One scale serves both axes because the fit keeps the aspect.
    const float s = kept.x / size.x;
    // The label is measured from the picture's centre, so half the size is added to count from its
    // lower left corner. For a 1000 x 1000 picture the scale is 0.512 and the border 0: a label at
    // (100, -200) lands on pixel (307, 153).
    const int px = static_cast<int>((512 - kept.x) / 2 + (label.x + size.x / 2) * s);
    const int py = static_cast<int>((512 - kept.y) / 2 + (label.y + size.y / 2) * s);
    const engine::Color32 got = png->GetPixel32(px, py);
    const engine::Color32 want = engine::Texture2D::ToColor32(colour);
    // Filtering and scaling may shift a colour a little, so each channel may differ by 12; alpha
    // has to be exactly 255.
    auto near = [](int a, int b) { return std::abs(a - b) <= 12; };
    EXPECT_TRUE(near(got.r, want.r) && near(got.g, want.g) && near(got.b, want.b) && got.a == 255)
        << "got " << int(got.r) << "," << int(got.g) << "," << int(got.b) << "," << int(got.a)
        << " want " << int(want.r) << "," << int(want.g) << "," << int(want.b);

    // The hooks are static and outlive the test, while the locals they refer to do not.
    PaintingHooks::Clear();
    DataManager::UploadOneGraph = nullptr;
    CWSVGManager::LoadPictureBundle = nullptr;
    CWSVGManager::OnWinAnimation = nullptr;
    GamePanel::UICanvas = GamePanel::CapCanvas = nullptr;
}
