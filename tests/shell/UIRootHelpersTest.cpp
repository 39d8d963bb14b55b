#include <gtest/gtest.h>

#include <fstream>

#include "engine/storage/Config.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/shell/UIRootFixture.h"

using namespace engine;

namespace {

TEST(UIRootHelpers, SafeAreaHeightsInCanvasUnits) {
    shell_test::UIRoot root;
    UIManager* ui = root.ui;
    // A 540 x 960 screen shows the 1080 x 1920 design at half size: 2 units a pixel.
    Screen::Get().SetSize(540, 960);
    root.harness.Step(2);
    EXPECT_FLOAT_EQ(ui->ScreenPiexlToCanvasPiexl(10), 20);
    EXPECT_FLOAT_EQ(ui->SafeAreaTopHeight(), 0) << "the whole screen is safe";
    Screen::Get().SetSafeArea({0, 15, 540, 900});  // 45 px notch on top, 15 px at the bottom
    EXPECT_FLOAT_EQ(ui->SafeAreaTopHeight(), 90);
    EXPECT_FLOAT_EQ(ui->SafeAreaBottomHeight(), 30);
    ui->MoniLiuHai = 77;       // simulated, already in canvas units
    ui->SafeBottomHeight = 5;  // simulated, in screen pixels
    EXPECT_FLOAT_EQ(ui->SafeAreaTopHeight(), 77);
    EXPECT_FLOAT_EQ(ui->SafeAreaBottomHeight(), 10);
}

TEST(UIRootHelpers, AResizedWindowKeepsTheDesignAspectByTheScalersMatch) {
    shell_test::UIRoot root;
    auto* scaler = root.ui->gameObject()->GetComponent<CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_FLOAT_EQ(root.ui->GetCanvasScale(), 0) << "a portrait screen matches width";
    Screen::Get().SetSize(1920, 1080);
    root.harness.Step();
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 1) << "a wide window matches height";
    EXPECT_FLOAT_EQ(root.ui->GetCanvasScale(), 1);
    Screen::Get().SetSize(720, 1280);
    root.harness.Step();
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 0);
}

TEST(UIRootHelpers, LegalPagesOpenTheAddressesTheConfigGives) {
    shell_test::UIRoot root;
    std::vector<std::string> opened;
    UIManager::OpenURL = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    const auto file = root.harness.dataDir() / "config.json";
    std::ofstream(file) << R"({"PrivacyPolicyURL": "https://deploy.example/privacy",
                              "TermsOfUseURL": "https://deploy.example/terms"})";
    Config::SetCurrent(Config::Load(file));
    root.ui->GotoPrivacyPolicy();
    root.ui->GotoTermsOfUse();
    LogCapture log;
    root.ui->GotoCopyRight();  // no address set: nothing opens
    Config::SetCurrent(Config());
    UIManager::OpenURL = nullptr;
    EXPECT_EQ(opened, (std::vector<std::string>{"https://deploy.example/privacy",
                                                "https://deploy.example/terms"}));
    EXPECT_TRUE(log.Contains("no address set"));
}

}  // namespace
