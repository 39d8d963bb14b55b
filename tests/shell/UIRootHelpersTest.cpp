/*
 * Checks what the UI root answers and what others reach through it: conversions between screen and
 * canvas units, the scaler's match, the legal pages, and the static hooks that painting, ads and
 * snapshot code call. Each test builds its own root, changes the screen or a hook, and steps the
 * harness where the canvas or a panel needs frames to follow. Static state that the root does not
 * reset, such as the current config and the texture list, is put back by the test itself.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "content/TKGameManager.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/Config.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/ListLayout.h"
#include "painting/PaintingHooks.h"
#include "painting/ScorllZoom.h"
#include "painting/TestAllSVG.h"
#include "screens/home/GridView.h"
#include "screens/painting/Cap.h"
#include "screens/painting/GamePanel.h"
#include "services/CWAdsMediation.h"
#include "tests/shell/UIRootFixture.h"

using namespace engine;

namespace {

TEST(UIRootHelpers, SafeAreaHeightsInCanvasUnits) {
    shell_test::UIRoot root;
    UIManager* ui = root.ui;
    // A 540 x 960 screen shows the 1080 x 1920 design at half size: 2 units a pixel.
    Screen::Get().SetSize(540, 960);
    // The frames let the canvas take up the new size before a conversion is read; the safe area
    // below is read without another step.
    root.harness.Step(2);
    EXPECT_FLOAT_EQ(ui->ScreenPiexlToCanvasPiexl(10), 20);
    EXPECT_FLOAT_EQ(ui->SafeAreaTopHeight(), 0) << "the whole screen is safe";
    Screen::Get().SetSafeArea({0, 15, 540, 900});  // 45 px notch on top, 15 px at the bottom
    // The area ends at 15 + 900 = 915, which leaves 960 - 915 = 45 pixels above it, or 90 canvas
    // units; the 15 pixels below become 30.
    EXPECT_FLOAT_EQ(ui->SafeAreaTopHeight(), 90);
    EXPECT_FLOAT_EQ(ui->SafeAreaBottomHeight(), 30);
    ui->MoniLiuHai = 77;       // simulated, already in canvas units
    ui->SafeBottomHeight = 5;  // simulated, in screen pixels
    // Simulated values win over the real safe area: 77 is returned unconverted, while 5 pixels are
    // doubled to 10.
    EXPECT_FLOAT_EQ(ui->SafeAreaTopHeight(), 77);
    EXPECT_FLOAT_EQ(ui->SafeAreaBottomHeight(), 10);
}

TEST(UIRootHelpers, AResizedWindowKeepsTheDesignAspectByTheScalersMatch) {
    shell_test::UIRoot root;
    auto* scaler = root.ui->gameObject()->GetComponent<CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_FLOAT_EQ(root.ui->GetCanvasScale(), 0) << "a portrait screen matches width";
    Screen::Get().SetSize(1920, 1080);
    // The match changes in a frame, not in SetSize, so each new size needs a step before it is
    // checked.
    root.harness.Step();
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 1) << "a wide window matches height";
    // GetCanvasScale answers with the scaler's match, 0 or 1 here, and not with a ratio of sizes.
    EXPECT_FLOAT_EQ(root.ui->GetCanvasScale(), 1);
    Screen::Get().SetSize(720, 1280);
    root.harness.Step();
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 0);
}

TEST(UIRootHelpers, LegalPagesOpenTheAddressesTheConfigGives) {
    shell_test::UIRoot root;
    std::vector<std::string> opened;
    // The hook refers to a local vector that is destroyed before the root's destructor resets the
    // hooks, so the test clears it by hand further down.
    UIManager::OpenURL = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    const auto file = root.harness.dataDir() / "config.json";
    // The unnamed stream closes at the end of this statement, so the text is on disk before
    // Config::Load reads it.
    std::ofstream(file) << R"({"PrivacyPolicyURL": "https://deploy.example/privacy",
                              "TermsOfUseURL": "https://deploy.example/terms"})";
    Config::SetCurrent(Config::Load(file));
    root.ui->GotoPrivacyPolicy();
    root.ui->GotoTermsOfUse();
    LogCapture log;
    root.ui->GotoCopyRight();  // no address set: nothing opens
    // The current config is shared beyond this test; putting a default one back keeps these
    // addresses out of later tests.
    Config::SetCurrent(Config());
    UIManager::OpenURL = nullptr;
    EXPECT_EQ(opened, (std::vector<std::string>{"https://deploy.example/privacy",
                                                "https://deploy.example/terms"}));
    EXPECT_TRUE(log.Contains("no address set"));
}

// What the painting controller, the ads and the snapshot service ask of the UI root reaches
// its screens and the content client's texture cache.
TEST(UIRootHelpers, ThePaintingAndServiceHooksReachTheRootsScreensAndCaches) {
    shell_test::UIRoot root;
    UIManager* ui = root.ui;
    using Calderwyn::PaintingHooks;

    // The test sets none of these hooks itself, so each must be in place once the root exists; the
    // assertion stops the test before an unset one is called.
    ASSERT_TRUE(PaintingHooks::ShowHintBucketTips);
    PaintingHooks::ShowHintBucketTips();
    root.harness.Step(2);
    ASSERT_NE(ui->UTipPanel.Get(), nullptr);
    EXPECT_EQ(ui->UTipPanel->Tip, TipType::HintBucketTips);
    ASSERT_NE(ui->UTipPanel->ShownFrame(), nullptr);
    EXPECT_EQ(ui->UTipPanel->ShownFrame()->tip, TipType::HintBucketTips);
    // Closing the panel and stepping first makes the next check start without the hint still
    // showing.
    ui->HideTipPanel();
    root.harness.Step(2);
    ASSERT_TRUE(TKGameManager::ShowCompensataTip);
    TKGameManager::ShowCompensataTip(30);
    root.harness.Step(2);
    ASSERT_NE(ui->UTipPanel.Get(), nullptr);
    EXPECT_EQ(ui->UTipPanel->Tip, TipType::TokenReward);
    EXPECT_EQ(ui->UTipPanel->_TokenRewardValue, 30);

    // The snapshot canvas is seen by the snapshot camera; the finished square goes into the
    // texture cache under its picture, where the controller and the card find it.
    ASSERT_TRUE(GamePanel::CapCanvas);
    GameObject* capCanvas = GamePanel::CapCanvas();
    ASSERT_NE(capCanvas, nullptr);
    Cap* cap = Cap::ShareInstance.Get();
    ASSERT_NE(cap, nullptr);
    EXPECT_EQ(capCanvas->GetComponent<Canvas>()->worldCamera.Get(), cap->camera.Get());
    auto square = engine::Texture2D::Create(4, 4);
    ASSERT_TRUE(Cap::AddTexture2DToList);
    // One call must serve both readers: the painting hook and the graph panel's hook have to
    // return this very texture object, not a copy.
    Cap::AddTexture2DToList("builtin_pear", square);
    EXPECT_EQ(PaintingHooks::GetTexture("builtin_pear"), square);
    EXPECT_EQ(GraphPanel::hooks.GetTexture("builtin_pear"), square);
    // The texture list is static, so the record made above is removed again, matched by the
    // texture itself.
    std::erase_if(TKGameManager::ListGraphTexture2D,
                  [&](const auto& record) { return record.texture == square; });

    // The layout answers of the root.
    Screen::Get().SetSize(540, 960);
    // With 915 of 960 pixels safe from the bottom up, 45 pixels remain on top, which is 90 units
    // at 2 units a pixel.
    Screen::Get().SetSafeArea({0, 0, 540, 915});
    root.harness.Step(2);
    EXPECT_FLOAT_EQ(Calderwyn::ScorllZoom::SafeAreaTopHeight(), 90);
    EXPECT_FLOAT_EQ(GridView::SafeAreaTopHeight(), 90);
    EXPECT_FLOAT_EQ(GamePanel::SafeAreaTopHeight(), 90);
    EXPECT_FLOAT_EQ(GamePanel::SafeAreaBottomHeight(), ui->SafeAreaBottomHeight());
    EXPECT_FLOAT_EQ(GamePanel::ScreenPiexlToCanvasPiexl(480), 960);
    EXPECT_FALSE(Calderwyn::ScorllZoom::TabletLayout());
    // Compared with the root's own answer and not a fixed number, since what matters is that the
    // hook forwards to it.
    EXPECT_FLOAT_EQ(CWAdsMediation::GetCanvasScale(), ui->GetCanvasScale());
    EXPECT_FLOAT_EQ(ListScreenShape::CanvasScale(), ui->GetCanvasScale());

    // The auto-play's switch is the catalogue walk's.
    EXPECT_FALSE(UIManager::IsAutoPlay());
    auto* walk = GameObject::Create("TestAllSVG")->AddComponent<Calderwyn::TestAllSVG>();
    walk->Flag_Test = true;
    // The hook looks at the walk's flag on each call, so it flips from false to true without being
    // installed again.
    EXPECT_TRUE(UIManager::IsAutoPlay());
}

}  // namespace
