// Headless full-size frames of the theme advert and the shop page, in English and in Chinese.
// The PNGs go to $TESSERA_SCREENSHOT_DIR (else a folder in the system temp folder).
#include <gtest/gtest.h>

#include "content/TKGameManager.h"
#include "engine/bundle/BundleWriter.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "engine/text/TextSystem.h"
#include "framework/FontManager.h"
#include "framework/LanaguageConfigure.h"
#include "framework/Localization.h"
#include "screens/home/popup/ThemePopUpPanel.h"
#include "shell/ShopScreens.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/shell/ScreenshotFiles.h"
#include "tests/shell/UIRootFixture.h"

using namespace engine;

namespace {

// Draws the theme advert and the shop page off screen at 1080 x 1920, once in English and once in
// Chinese, and saves three PNGs per language. One test sets up renderer, fonts, cached advert
// pictures and a pop-up queue, lets the home screen show the first advert, then loops over the
// languages. The advert and the first shop frame must also hold enough drawn pixels; the frame at
// the Hint section is only saved. Language and pop-up data are static, so the test puts them back
// at the end.
constexpr int kW = 1080, kH = 1920;

// An advert picture: diagonal bands of a warm palette.
std::string AdvertBundle() {
    const int w = 450, h = 700;
    const Color32 bands[] = {
        {233, 79, 55, 255}, {246, 174, 45, 255}, {57, 160, 150, 255}, {40, 70, 140, 255}};
    std::vector<Color32> pixels(size_t(w) * h);
    // Bands are 60 wide along x + y: a sum of 70 gives 70 / 60 = 1, the second colour, and 250
    // gives 4 % 4 = 0, the first again.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixels[size_t(y) * w + x] = bands[((x + y) / 60) % 4];
    auto png = ImageConversion::EncodePNG(w, h, pixels);
    BundleWriter writer;
    EXPECT_TRUE(writer.AddTexture("0", std::string(png.begin(), png.end())));
    return writer.ToMemory().value_or("");
}

using shell_test::Drawn;

TEST(ShopShots, TheThemeAdvertAndTheShopInBothLanguages) {
    // The video driver has to be chosen before the renderer starts.
    test::UseOffscreenVideoWithoutDisplay();
    shell_test::UIRoot root(0.02);
    auto& renderer = root.harness.engine().Service<Renderer>();
    ASSERT_TRUE(renderer.Start({true, kW, kH, "shop"}));
    TextSystem::Install();
    auto* fonts = CreateUIObject("FontManager")->AddComponent<FontManager>();
    // DejaVu Sans has no Chinese glyphs, so the Chinese frames need a font of their own.
    fonts->ListConfigure = {{{{SystemLanguage::English, "DejaVu Sans"},
                              {SystemLanguage::ChineseSimplified, "WenQuanYi Micro Hei"}}}};
    Log::SetEcho(false);
    // The advert pictures as the download cache keeps them in the data folder.
    for (const char* folder : {"En", "Ch"})
        ASSERT_TRUE(
            WriteFileAtomic(Paths::Current().data / folder / "pptheme_patterns", AdvertBundle()));
    GameObject::Create("TKGameManager")->AddComponent<TKGameManager>();
    DataManager::PopupManager = std::make_shared<PopupDataManager>();
    DataManager::PopupManager->Version = 1;
    DataManager::PopupManager->ListData = {{"theme_patterns", PopupType::Theme}};
    ContinuePopupManager* queue = BuildPopUpQueue(root.ui, {{ContinuePopupType::Theme}});
    root.config->JumpGuidePanel = true;
    // Today's gift was taken, so the home's start runs the pop-up queue.
    DataManager::DailyGiftGet(DailyGiftType::Ordinary);
    root.harness.StepSeconds(4.5);  // onto the home screen
    if (auto* notes = root.ui->UpdatePanel.Get()) notes->gameObject()->SetActive(false);
    ASSERT_TRUE(root.harness.StepUntil(
        [&] { return queue->ThemePopUpManager && queue->ThemePopUpManager->PictureShown(); }, 300))
        << "the home's start shows the day's advert";
    // The advert that the home's start opened is closed first, so that the loop can open one per
    // language.
    queue->ThemePopUpManager->ClosedPanel();
    DataManager::SetToken(1250);
    DataManager::SetToolCount(ToolType::Hint, 3);

    for (auto [language, code, tag] :
         {std::tuple{"English", SystemLanguage::English, "en"},
          std::tuple{"Chinese (Simplified)", SystemLanguage::ChineseSimplified, "zh"}}) {
        SCOPED_TRACE(tag);
        // Two separate settings hold the language, one by name and one by code; both must change
        // before the pages are built.
        LocalizationManager::SetCurrentLanguage(language);
        LanaguageConfigure::sLanguage = code;
        // The home's start showed the first advert already; this is the language's own.
        ThemePopUpPanel::Clean();
        queue->Clean();
        queue->ShowPopUp(1);
        root.harness.StepSeconds(1.1);
        ASSERT_TRUE(root.harness.StepUntil(
            [&] { return queue->ThemePopUpManager && queue->ThemePopUpManager->PictureShown(); },
            300));
        root.harness.StepSeconds(1);
        auto advert = shell_test::SaveShot(renderer, std::string("theme-advert-") + tag);
        ASSERT_TRUE(advert);
        // The box holds 170 x 225 = 38250 sampled points, of which more than 5000 must differ from
        // the corner colour.
        EXPECT_GT(Drawn(*advert, 200, 500, 880, 1400), 5000) << "the picture";
        queue->ThemePopUpManager->ClosedPanel();

        root.ui->ShowShopPanel();
        root.harness.StepSeconds(0.5);
        auto shop = shell_test::SaveShot(renderer, std::string("shop-") + tag);
        ASSERT_TRUE(shop);
        EXPECT_GT(Drawn(*shop, 0, 300, kW, kH), 5000) << "the rows";
        root.ui->ShopPanel_NewVersion->GotoTag(ShopTag::Hint, 0);
        root.harness.StepSeconds(0.2);
        shell_test::SaveShot(renderer, std::string("shop-hint-") + tag);
        root.ui->ShopPanel_NewVersion->OnClickClosed();
        root.harness.StepSeconds(0.2);
    }
    DataManager::PopupManager.reset();
    ThemePopUpPanel::ForgetList();
    LanaguageConfigure::sLanguage = SystemLanguage::English;
    LocalizationManager::Reset();
}

}  // namespace
