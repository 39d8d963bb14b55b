#include <gtest/gtest.h>

#include <cmath>

#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "tests/engine/text/TextFixture.h"

using namespace engine;
using namespace engine::test;

TEST(RichTextTest, ColourTagsColourWhatTheyEnclose) {
    auto chars = ParseRichText(U"a<color=#FF0000>b<color=blue>c</color>d</color>e<x>", true);
    std::u32string shown;
    for (auto& c : chars) shown.push_back(c.c);
    EXPECT_EQ(shown, U"abcde<x>");  // unknown tags show as written
    EXPECT_FALSE(chars[0].color);
    EXPECT_EQ(*chars[1].color, (Color32{255, 0, 0, 255}));
    EXPECT_EQ(*chars[2].color, (Color32{0, 0, 255, 255}));
    EXPECT_EQ(*chars[3].color, (Color32{255, 0, 0, 255}));
    EXPECT_FALSE(chars[4].color);
    EXPECT_EQ(ParseRichText(U"<b>x</b>", false).size(), 8u);
    EXPECT_EQ(*ParseColorValue("#11223344"), (Color32{0x11, 0x22, 0x33, 0x44}));
    EXPECT_FALSE(ParseColorValue("#12345"));
    EXPECT_FALSE(ParseColorValue("#GG0000"));
    EXPECT_FALSE(ParseColorValue("nocolour"));
}

TEST_F(TextDrawTest, MetricsComeFromTheFontsWithAChineseFallback) {
    EXPECT_GT(text->Advance(U'W', "Arial", 20), text->Advance(U'i', "Arial", 20));
    EXPECT_NEAR(text->LineHeight("Arial", 20), 23, 3);
    EXPECT_NEAR(text->Advance(U'中', "Arial", 20), 20, 2);  // full width, from the fallback
}

TEST_F(TextDrawTest, TheTextSystemBelongsToItsEngine) {
    EXPECT_EQ(&FontMetrics::Current(), static_cast<const FontMetrics*>(text.get()));
    EXPECT_EQ(TextMeshBuilder::Current(), static_cast<TextMeshBuilder*>(text.get()));
    {
        Harness other;  // a second engine sees none of the first one's text system
        EXPECT_EQ(TextMeshBuilder::Current(), nullptr);
        EXPECT_EQ(FontMetrics::Current().Advance(U'W', "Arial", 20), 10);
        auto own = TextSystem::Install();
        ASSERT_TRUE(own);
        EXPECT_EQ(TextMeshBuilder::Current(), static_cast<TextMeshBuilder*>(own.get()));
    }
    EXPECT_EQ(TextMeshBuilder::Current(), static_cast<TextMeshBuilder*>(text.get()));
    harness.reset();
    EXPECT_EQ(TextMeshBuilder::Current(), nullptr);
    EXPECT_EQ(FontMetrics::Current().LineHeight("Arial", 20), 20);
}

namespace {
// Bright pixels of a colour channel inside a screen rect.
int Count(const Texture2D& f, Rect r, bool (*match)(Color32)) {
    int n = 0;
    for (int y = static_cast<int>(r.yMin()); y < static_cast<int>(r.yMax()); ++y)
        for (int x = static_cast<int>(r.xMin()); x < static_cast<int>(r.xMax()); ++x)
            n += match(f.GetPixel32(x, y)) ? 1 : 0;
    return n;
}
bool White(Color32 c) {
    return c.r > 200 && c.g > 200 && c.b > 200;
}
bool Red(Color32 c) {
    return c.r > 200 && c.g < 60 && c.b < 60;
}
bool Back(Color32 c) {
    return c.r < 10 && c.g < 10 && c.b < 90 && c.b > 40;
}
}  // namespace

// The whole toolkit at once: nested canvases, an image, a text with a coloured word, a
// stencil mask, an inverse-masked circle and a clipped scroll view.
TEST_F(TextDrawTest, ASmallScreenDrawsEveryPartWhereItBelongs) {
    GameObject* canvas = RootCanvas();
    auto* back = Box("Back", canvas, {0, 0}, {200, 200});
    back->gameObject()->AddComponent<Image>()->SetColor(Color32{0, 0, 64, 255});
    auto* nestedRt = Box("Nested", canvas, {0, 100}, {200, 100});
    nestedRt->gameObject()->AddComponent<Canvas>();
    auto* label = Box("Label", nestedRt->gameObject(), {10, 150}, {180, 40}, {0, 100});
    auto* t = label->gameObject()->AddComponent<Text>();
    t->SetFontSize(24);
    t->SetHorizontalOverflow(Text::HorizontalWrap::Overflow);
    t->SetText("HI <color=#FF0000>RED</color> 中");
    t->SetColor(Color::white());

    // A stencil-masked content: a square mask hides the half of the image below it.
    auto* maskRt = Box("Mask", canvas, {10, 10}, {40, 40});
    maskRt->gameObject()->AddComponent<Image>();
    maskRt->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
    auto* inside = Box("Inside", maskRt->gameObject(), {30, 10}, {60, 40}, {10, 10});
    inside->gameObject()->AddComponent<Image>()->SetColor(Color(1, 0, 0));

    // A scroll view viewport over (110..190, 10..90) with content sticking out.
    auto* viewport = Box("Viewport", canvas, {110, 10}, {80, 80});
    viewport->gameObject()->AddComponent<RectMask2D>();
    auto* content = Box("Content", viewport->gameObject(), {100, 0}, {100, 200}, {110, 10});
    content->gameObject()->AddComponent<Image>()->SetColor(Color::white());

    auto f = Frame();
    ASSERT_TRUE(f);
    // Text: white glyphs on the left, red ones in the middle, none outside its line.
    EXPECT_GT(Count(*f, {10, 150, 40, 40}, White), 30);
    EXPECT_GT(Count(*f, {40, 150, 70, 40}, Red), 30);
    EXPECT_EQ(Count(*f, {0, 100, 200, 45}, White), 0);
    EXPECT_GT(Count(*f, {100, 150, 60, 40}, White), 20);  // the Chinese glyph, from the fallback
    // Stencil: red only inside the mask's square.
    EXPECT_TRUE(Near(f->GetPixel32(45, 30), {255, 0, 0, 255}));
    EXPECT_TRUE(Back(f->GetPixel32(70, 30)));
    // Clip: white only inside the viewport.
    EXPECT_TRUE(Near(f->GetPixel32(150, 50), {255, 255, 255, 255}));
    EXPECT_TRUE(Back(f->GetPixel32(105, 50)));
    EXPECT_TRUE(Back(f->GetPixel32(150, 95)));
}

TEST_F(TextDrawTest, AGlyphTooLargeForTheAtlasIsDrawnFromAPageOfItsOwnAndTheAtlasKept) {
    TextSystem small(64);
    GameObject* canvas = RootCanvas();
    auto* t = Box("Small", canvas, {0, 0}, {100, 40})->gameObject()->AddComponent<Text>();
    t->SetFontSize(20);
    t->SetText("ab");
    t->Rebuild();
    std::vector<TextRun> out;
    small.Build(*t, 1, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].texture, small.atlas().get());
    long epoch = small.Epoch();

    LogCapture log;
    auto* huge = Box("Huge", canvas, {0, 50}, {100, 40})->gameObject()->AddComponent<Text>();
    huge->SetFontSize(20);
    huge->SetText("MWM");
    huge->Rebuild();
    for (int i = 0; i < 3; ++i) {
        small.Build(*huge, 8, out);  // 160 px glyphs, their ink taller than the atlas
        ASSERT_EQ(out.size(), 2u) << "one run per page: the M's, then the W's";
        EXPECT_EQ(out[0].mesh.VertexCount(), 8u);
        EXPECT_EQ(out[1].mesh.VertexCount(), 4u);
        EXPECT_NE(out[0].texture, out[1].texture);
        for (const TextRun& run : out) {
            EXPECT_NE(run.texture, small.atlas().get());
            EXPECT_GT(run.texture->height(), 64);
            // In local units, as the atlas's glyphs are: page pixels over 8 pixels a unit.
            EXPECT_NEAR(run.mesh.Bounds().height, static_cast<float>(run.texture->height()) / 8,
                        1e-3);
        }
    }
    EXPECT_EQ(small.pageCount(), 3) << "each large glyph is rasterised once";
    EXPECT_EQ(small.Epoch(), epoch) << "the atlas did not start over";
    EXPECT_EQ(log.Count("not drawn"), 0);
    small.Build(*t, 1, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(small.Epoch(), epoch) << "the small glyphs are still there";
}

TEST_F(TextDrawTest, ALargeGlyphPageIsDrawnOnScreen) {
    auto small = std::make_shared<TextSystem>(64);
    FontMetrics::SetCurrent(small);
    TextMeshBuilder::SetCurrent(small);
    GameObject* canvas = RootCanvas();
    auto* t = Box("Label", canvas, {10, 20}, {190, 160})->gameObject()->AddComponent<Text>();
    t->SetFontSize(120);
    t->SetHorizontalOverflow(Text::HorizontalWrap::Overflow);
    t->SetText("M.");
    t->SetColor(Color::white());
    auto f = Frame();
    ASSERT_TRUE(f);
    EXPECT_GE(small->pageCount(), 2);
    EXPECT_GT(Count(*f, {10, 20, 110, 160}, White), 3000);  // the M, from its own page
    EXPECT_GT(Count(*f, {110, 20, 60, 160}, White), 100);   // the dot
    EXPECT_EQ(Count(*f, {0, 0, 200, 20}, White), 0);
}
