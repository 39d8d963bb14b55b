// A theme page at 1080x1920, opened and grown, in English and in Chinese. The PNGs go to
// $TESSERA_SCREENSHOT_DIR when it is set, else to the test's data folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "content/TKGameManager.h"
#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Screen.h"
#include "engine/storage/Files.h"
#include "engine/ui/Templates.h"
#include "framework/FontManager.h"
#include "framework/Localization.h"
#include "screens/home/theme/OneThemePanel.h"
#include "screens/home/theme/OneThemePanelTemplate.h"
#include "tests/engine/text/TextFixture.h"

using namespace engine;

namespace {

// One flat colour makes a later pixel probe exact: whatever the page draws from this texture must
// show c. Apply comes once, after the last pixel is written.
TexturePtr Solid(const std::string& name, int w, int h, Color c) {
    auto texture = Texture2D::Create(w, h, TextureFormat::RGBA32, name);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) texture->SetPixel(x, y, c);
    texture->Apply();
    return texture;
}

// Builds one canvas as large as the frame and works on a theme list of its own. The shared theme
// manager is put back in TearDown, and the textures and the language, which are shared as well,
// are cleared there, so nothing set here reaches the next test.
class ThemePageScreenshot : public test::TextDrawTest {
  protected:
    // The size is assigned before the base SetUp runs, so that 1080 x 1920 is already in place
    // when the inherited scene is built.
    void SetUp() override {
        width = 1080;
        height = 1920;
        TextDrawTest::SetUp();
        Log::SetEcho(false);
        Screen::Get().SetSize(1080, 1920);
        DataManager::LoadData();
        previousThemes = DataManager::ThemeManager;
        DataManager::ThemeManager = std::make_shared<ThemeDataMananger>();
        canvas = RootCanvas();
        // The canvas has the frame's size, so one canvas unit is one pixel; the pixel positions
        // probed at the end of the test count on that.
        RectOf(canvas)->SetSizeDelta({1080, 1920});
        OneThemePanelTemplate::Register();
    }
    void TearDown() override {
        DataManager::ThemeManager = previousThemes;
        TKGameManager::ListGraphTexture2D.clear();
        LocalizationManager::Reset();
        TextDrawTest::TearDown();
    }
    // The canvases are brought up to date first, so that texts changed since the last frame are in
    // the picture. Without a frame the expectation fails and null is returned, which the caller
    // has to check before it reads pixels. A failed write fails the test too, but the frame is
    // still returned.
    std::shared_ptr<Texture2D> Shot(const std::string& name) {
        Canvas::ForceUpdateCanvases();
        auto frame = Frame();
        EXPECT_TRUE(frame);
        if (!frame) return frame;
        const char* dir = std::getenv("TESSERA_SCREENSHOT_DIR");
        // A variable that is set but empty counts as unset.
        const std::filesystem::path out =
            (dir && *dir ? std::filesystem::path(dir) : harness->dataDir()) / (name + ".png");
        EXPECT_TRUE(WriteFileAtomic(out, [&] {
            auto png = ImageConversion::EncodeToPNG(*frame);
            return std::string(png.begin(), png.end());
        }()));
        return frame;
    }
    GameObject* canvas = nullptr;
    std::shared_ptr<ThemeDataMananger> previousThemes;
};

TEST_F(ThemePageScreenshot, ALockedThemesPageInBothLanguages) {
    auto* fonts = CreateUIObject("FontManager")->AddComponent<FontManager>();
    fonts->ListConfigure = {{{{SystemLanguage::English, "DejaVu Sans"},
                              {SystemLanguage::ChineseSimplified, "WenQuanYi Micro Hei"}}}};
    harness->Step();
    LocalizationManager::SetCurrentLanguage("English");

    auto theme = std::make_shared<ThemeData>();
    theme->ID = "patterns";
    theme->NameID = "theme_patterns";
    theme->CostType = ThemeCostType::Token;
    theme->CostValue = 300;
    for (int i = 0; i < 6; ++i) {
        auto e = std::make_shared<CGraphData>();
        e->GraphID = "patterns_" + std::to_string(i);
        e->location = GraphLocation::Local;
        e->SvgWidth = e->SvgHeight = 2048;
        // k runs from 0 to 5/6, so the cells go from red 0.3, green 0.8 to red 0.8, green about
        // 0.38, and each can be told from its neighbours.
        const float k = static_cast<float>(i) / 6;
        TKGameManager::ListGraphTexture2D.push_back(
            {Solid(e->GraphID, 64, 64, {0.3f + 0.6f * k, 0.8f - 0.5f * k, 0.5f, 1}),
             GraphLocation::Local});
        // The first picture costs nothing and the other five cost 5, so the page shows free and
        // locked cells side by side.
        theme->ListGraph.push_back({i == 0 ? 0 : 5, e, theme->ID});
    }
    DataManager::ThemeManager->ListTheme.push_back(theme);

    // The list card the page grows from, with its cover.
    GameObject* o = CreateUIObject("Card", canvas);
    PlaceAt(o, {0.5f, 0.5f}, {1000, 480}, {0, 200});
    auto* card = o->AddComponent<ThemeItem>();
    GameObject* mask = CreateUIObject("GraphMask", o);
    PlaceAt(mask, {0.5f, 1}, {1000, 350});
    card->GraphMask = RectOf(mask);
    card->RtTitleRoot = RectOf(CreateUIObject("RtTitleRoot", o));
    card->ThemeImage = CreateStretchedUIObject("ThemeImage", mask)->AddComponent<Image>();
    // In bytes this colour is 0.95 * 255 = 242, 0.6 * 255 = 153 and 0.2 * 255 = 51, the value
    // probed in the English shot.
    auto cover = Solid("cover", 750, 350, {0.95f, 0.6f, 0.2f, 1});
    card->ThemeImage->SetSprite(Sprite::Create("cover", cover, {0, 0, 750, 350}, {375, 175}));
    card->InitData(theme);

    auto* page = Templates::Get()
                     .Instantiate(OneThemePanelTemplate::kPanel, canvas)
                     ->GetComponent<OneThemePanel>();
    page->ShowTheme(card, ThemeItemClickFrom::ThemePanel);
    // Long enough for the growth and the settling after it; the flag checked next shows that the
    // page has come to rest before it is shot.
    harness->StepSeconds(1.5);
    ASSERT_TRUE(page->flag_Observation);

    auto english = Shot("theme_page_english");
    EXPECT_EQ(page->TextTheme->text(), "Patterns");
    LocalizationManager::SetCurrentLanguage("Chinese (Simplified)");
    // The fonts are set again by hand after the switch, on inactive labels too, so that the
    // Chinese shot is drawn with the font configured for that language.
    for (auto* label : page->gameObject()->GetComponentsInChildren<Text>(true))
        fonts->LocalizeFont(label);
    auto chinese = Shot("theme_page_chinese");
    EXPECT_EQ(page->TextTheme->text(), "图案集");
    ASSERT_TRUE(english && chinese);

    // The grown cover across the page under the title bar; the title drawn in either language.
    const int coverY = 1920 - (150 + 200);
    // Pixel rows count from the bottom: 150 for the title bar and 200 into the cover give 1920 -
    // 350 = 1570, at the middle column.
    EXPECT_TRUE(test::Near(english->GetPixel32(540, coverY), Color32(242, 153, 51), 6));
    // Counts pixels in the middle 700 columns of the 150 rows at the top, 105000 in all, leaving
    // out 190 columns at either side. A pixel counts only when it differs by more than the
    // tolerance of 8.
    int differ = 0;
    for (int y = 1920 - 150; y < 1920; ++y)
        for (int x = 190; x < 890; ++x)
            if (!test::Near(english->GetPixel32(x, y), chinese->GetPixel32(x, y), 8)) ++differ;
    EXPECT_GT(differ, 300) << "the title bar's texts switched language";
}

}  // namespace
