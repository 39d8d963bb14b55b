// Headless frames of the home lists and of a panel switched to Chinese. The PNGs go to
// $TESSERA_SCREENSHOT_DIR when it is set, else to the test's data folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/render/ImageConversion.h"
#include "engine/storage/Files.h"
#include "engine/ui/Templates.h"
#include "engine/ui/Text.h"
#include "framework/FontManager.h"
#include "framework/Localization.h"
#include "screens/home/ConverItem.h"
#include "screens/home/MainGraphScroll.h"
#include "screens/home/PageViews.h"
#include "screens/home/UGraphCategoryPageView.h"
#include "tests/engine/text/TextFixture.h"

using namespace engine;

namespace {

// A picture cell coloured after its picture, on a white frame.
struct SwatchItem : MainGraphItem {
    Ref<Image> Picture;
    // The colour depends on the GraphID alone, so a test can work out which item a pixel belongs
    // to. The id must be a number, as std::stoi throws on other text; null data counts as 0 and
    // gives black.
    void InitData(CGraphDataPtr data) override {
        MainGraphItem::InitData(data);
        const int n = data ? std::stoi(data->GraphID) : 0;
        if (auto* p = Picture.Get())
            p->SetColor(
                {(n * 53 % 256) / 255.f, (n * 97 % 256) / 255.f, (n * 151 % 256) / 255.f, 1});
    }
};

class HomeScreenshotTest : public test::TextDrawTest {
  protected:
    void SetUp() override {
        // The size is set before the base SetUp runs, and the background and all pixel checks
        // below count on a frame of 360 by 640.
        width = 360;
        height = 640;
        TextDrawTest::SetUp();
        Log::SetEcho(false);
        ListScreenShape::GetCanvasScale = [] { return 0.f; };
        canvas = RootCanvas();
        auto* bg = Box("Background", canvas, {0, 0}, {360, 640});
        test::Fill(bg, {0.93f, 0.93f, 0.95f, 1});
    }
    void TearDown() override {
        // These statics outlive the fixture, so they are reset here, before the base class takes
        // down what it set up.
        ListScreenShape::GetCanvasScale = nullptr;
        DataManager::TData.reset();
        LocalizationManager::Reset();
        TextDrawTest::TearDown();
    }
    std::shared_ptr<Texture2D> Shot(const std::string& name) {
        // Applies pending layout changes, since a test may alter objects after its last step.
        Canvas::ForceUpdateCanvases();
        auto frame = Frame();
        EXPECT_TRUE(frame);
        // A failed draw is only recorded here and comes back as null, so callers must check the
        // frame before they read pixels.
        if (!frame) return frame;
        const char* dir = std::getenv("TESSERA_SCREENSHOT_DIR");
        const std::filesystem::path out =
            (dir && *dir ? std::filesystem::path(dir) : harness->dataDir()) / (name + ".png");
        EXPECT_TRUE(WriteFileAtomic(out, [&] {
            auto png = ImageConversion::EncodeToPNG(*frame);
            return std::string(png.begin(), png.end());
        }()));
        return frame;
    }
    // A scroll view filling `rt`, with its content anchored at the top-left.
    std::pair<ScrollRect*, RectTransform*> Scroller(RectTransform* rt) {
        auto* content = RectOf(CreateUIObject("Content", rt->gameObject()));
        content->SetAnchors({0, 1}, {0, 1});
        content->SetPivot({0, 1});
        content->SetSizeDelta(rt->sizeDelta());
        auto* scroll = rt->gameObject()->AddComponent<ScrollRect>();
        scroll->content = content;
        return {scroll, content};
    }
    GameObject* canvas = nullptr;
};

TEST_F(HomeScreenshotTest, AListOfPictureCells) {
    Templates::Get().Register("Shot/Cell", [](GameObject* parent) {
        auto* cell = CreateUIObject("Cell", parent);
        cell->AddComponent<Image>()->SetColor(Color::white());
        auto* picture = CreateStretchedUIObject("Picture", cell);
        // The inset of 8 on each side lets the white cell show as a frame around the picture.
        RectOf(picture)->SetOffsetMin({8, 8});
        RectOf(picture)->SetOffsetMax({-8, -8});
        cell->AddComponent<ConverItem>()->GraphImage = picture;
        cell->AddComponent<SwatchItem>()->Picture = picture->AddComponent<Image>();
        return cell;
    });
    auto* area = Box("List", canvas, {0, 0}, {360, 640});
    auto [scroll, content] = Scroller(area);
    scroll->horizontal = false;
    auto* list = area->gameObject()->AddComponent<MainGraphScroll>();
    list->ItemObject = "Shot/Cell";
    list->ColCount = 3;
    // Rows repeat every 110 + 5 = 115, and 1000 items in three columns make 334 rows, far more
    // than the view can show.
    list->ItemWidth = list->ItemHeight = 110;
    list->SpacingX = list->SpacingY = 5;
    list->TopPadding = 10;
    list->SetContextWidth(360);
    for (int i = 1; i <= 1000; ++i) {
        auto g = std::make_shared<CGraphData>();
        g->GraphID = std::to_string(i);
        list->AddData(g);
    }
    list->InitData();
    // Scrolled to the middle of the list: only the cells in view exist.
    list->SetContextOffset(115 * 100);
    // No harness step runs between here and the shot, so this call moves the cells to the new
    // offset before the frame is drawn.
    list->OnValueChange();
    auto frame = Shot("home_list");
    ASSERT_TRUE(frame);
    // The view shows 11500 to 12140 of the content, which touches rows 99 to 105: seven rows of
    // three are 21 cells. The limit of 24 leaves space for one more row.
    EXPECT_LE(list->ListItemObjectPool.size(), 24u);
    // Cell of item 301 (row 100, first column): centre at x 60, 10 + 115 * 100 + 55 below the top.
    const int n = 301;
    // Item 301 gives 301 * 53 % 256 = 81, 301 * 97 % 256 = 13 and 301 * 151 % 256 = 139.
    const Color32 want(
        Color{(n * 53 % 256) / 255.f, (n * 97 % 256) / 255.f, (n * 151 % 256) / 255.f, 1});
    EXPECT_TRUE(test::Near(frame->GetPixel32(60, 640 - 65), want));
    // Twelve below the top is 2 inside the cell, which starts at 10, so the pixel lies in the
    // white frame that is 8 wide.
    EXPECT_TRUE(test::Near(frame->GetPixel32(60, 640 - 12), Color32(255, 255, 255)))
        << "the cell's frame";
}

TEST_F(HomeScreenshotTest, TheTopBannerCarousel) {
    Templates::Get().Register("Shot/Banner", [](GameObject* parent) {
        auto* o = CreateUIObject("Banner", parent);
        o->AddComponent<Image>();
        o->AddComponent<LoopPageViewItem>();
        return o;
    });
    Templates::Get().Register("Shot/Dot", [](GameObject* parent) {
        auto* o = CreateUIObject("Dot", parent);
        RectOf(o)->SetSizeDelta({14, 14});
        o->AddComponent<Image>();
        return o;
    });
    DataManager::TData = std::make_shared<TopBanner>();
    // Empty entries are enough, as only their number matters here; the pages get their colours by
    // hand below.
    for (int i = 0; i < 3; ++i) DataManager::TData->ListTopBanner.push_back({});
    auto* area = Box("Carousel", canvas, {0, 400}, {360, 200});
    auto [scroll, content] = Scroller(area);
    // Replaces the top-left anchor from Scroller, so the pages line up along the middle height of
    // the view, y 500 in the frame.
    content->SetAnchors({0, 0.5f}, {0, 0.5f});
    content->SetPivot({0, 0.5f});
    scroll->vertical = false;
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    auto* dots = Box("Dots", canvas, {120, 370}, {120, 20});
    auto* layout = dots->gameObject()->AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(10);
    auto* loop = area->gameObject()->AddComponent<LoopPageView>();
    loop->MainScroll = scroll;
    loop->BannerPrefbas = "Shot/Banner";
    loop->DotPrefbas = "Shot/Dot";
    loop->BannerRoot = content->gameObject();
    loop->DotRoot = dots->gameObject();
    loop->viewport = area;
    loop->content = content;
    // Pages are 300 + 10 = 310 apart. In the view of 360 the middle page covers x 30 to 330, so
    // its neighbours end at 20 and begin at 340, and a strip of 20 shows on each side.
    loop->GridWith = 300;
    loop->Space = 10;
    loop->ViewWidth = 300;
    loop->ItemHeight = 180;
    loop->ChooseColor = {0.9f, 0.3f, 0.2f, 1};
    // The pages are built in this step, so they can be coloured only after it. Three entries give
    // three pages, which keeps the index within colours.
    harness->Step();
    const Color colours[] = {{0.2f, 0.5f, 0.9f, 1}, {0.3f, 0.8f, 0.4f, 1}, {0.95f, 0.75f, 0.2f, 1}};
    for (size_t i = 0; i < loop->ListItem.size(); ++i)
        loop->ListItem[i]->gameObject()->GetComponent<Image>()->SetColor(colours[i]);
    // The first move leads from banner 0 to banner 1. A shot taken before ChooseRT is null would
    // catch the pages on their way.
    ASSERT_TRUE(harness->StepUntil([&] { return !loop->ChooseRT; }, 600));
    auto frame = Shot("home_carousel");
    ASSERT_TRUE(frame);
    // Banner 1 in the middle, banner 0 peeking in on the left and banner 2 on the right.
    EXPECT_TRUE(test::Near(frame->GetPixel32(180, 500), Color32(colours[1]), 4));
    EXPECT_TRUE(test::Near(frame->GetPixel32(10, 500), Color32(colours[0]), 4));
    EXPECT_TRUE(test::Near(frame->GetPixel32(350, 500), Color32(colours[2]), 4));
}

TEST_F(HomeScreenshotTest, APanelSwitchedToChineseShowsChineseGlyphs) {
    auto* fonts = CreateUIObject("FontManager")->AddComponent<FontManager>();
    fonts->ListConfigure = {{{{SystemLanguage::English, "DejaVu Sans"},
                              {SystemLanguage::ChineseSimplified, "WenQuanYi Micro Hei"}}}};
    harness->Step();
    LocalizationManager::SetCurrentLanguage("English");
    auto* panel = Box("Panel", canvas, {30, 120}, {300, 400});
    test::Fill(panel, Color::white());
    std::vector<Text*> labels;
    int row = 0;
    for (auto* term : {"set_title", "set_sound", "set_vibrate", "gift_title", "btn_ok"}) {
        // Positions are given in the frame, and {30, 120} is the corner of the panel. Rows go down
        // by 70 from y 450, so the fifth label is at 170, still inside the panel.
        auto* rt = Box(term, panel->gameObject(), {50, 450 - 70.f * row++}, {260, 50}, {30, 120});
        auto* text = rt->gameObject()->AddComponent<Text>();
        text->SetFontSize(28);
        text->SetColor({0.1f, 0.1f, 0.2f, 1});
        rt->gameObject()->AddComponent<FontLocalize>();
        rt->gameObject()->AddComponent<Localize>()->SetTerm(term);
        labels.push_back(text);
    }
    auto english = Shot("panel_english");
    EXPECT_EQ(labels[0]->text(), "Settings");

    LocalizationManager::SetCurrentLanguage("Chinese (Simplified)");
    // No step runs after the language change, so the font of each label is chosen by a direct
    // call.
    for (auto* label : labels) fonts->LocalizeFont(label);
    EXPECT_EQ(labels[0]->text(), "设置");
    // No engine language is named "Chinese (Simplified)": the font stays, its fallback draws Han.
    EXPECT_EQ(labels[0]->font(), "DejaVu Sans");
    auto chinese = Shot("panel_chinese");

    // The same labels with a character no font has, to tell real glyphs from missing ones.
    for (auto* label : labels) label->SetText("\xEE\x80\x80\xEE\x80\x80");
    auto missing = Shot("panel_missing_glyphs");
    ASSERT_TRUE(english && chinese && missing);
    // Counts the dark pixels in a rectangle. The text has a red of 0.1, about 26 of 255, and the
    // panel is white, so 128 parts the two.
    auto ink = [](const Texture2D& f, int x0, int y0, int w, int h) {
        int dark = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                if (f.GetPixel32(x, y).r < 128) ++dark;
        return dark;
    };
    int differ = 0;
    // Covers just the panel, x 30 to 330 and y 120 to 520. Missing-glyph boxes leave ink too, so
    // counting ink is not enough and the two pictures are compared; a tolerance of 8 ignores
    // slight differences.
    for (int y = 120; y < 520; ++y)
        for (int x = 30; x < 330; ++x)
            if (!test::Near(chinese->GetPixel32(x, y), missing->GetPixel32(x, y), 8)) ++differ;
    // "设置" on the title row: at least a few hundred pixels of ink.
    EXPECT_GT(ink(*chinese, 50, 450, 120, 50), 150);
    EXPECT_GT(differ, 500) << "Chinese text drawn as real glyphs, not as missing-glyph boxes";
}

}  // namespace
