/*
 * Checks that glyph sizes fall into few steps, that the number of open fonts stays bounded, that
 * replacing a registered font drops what was measured and drawn with the old one, and that a
 * family is found by name under a Chinese language setting. The tests work on fonts installed on
 * the system, and the replacement test needs both DejaVu Sans and DejaVu Sans Mono. Counters such
 * as opens() and Epoch() show whether cached work was reused or done again.
 */
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>

#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "engine/ui/Text.h"
#include "tests/engine/text/TextFixture.h"

using namespace engine;
using namespace engine::test;

TEST(GlyphStepTest, SizesRoundUpToFewStepsThatGiveThemselvesBack) {
    TextSystem text;
    const TextMeshBuilder& builder = text;
    for (int fontSize : {1, 8, 14, 20, 24, 37, 96}) {
        SCOPED_TRACE(fontSize);
        EXPECT_EQ(builder.GlyphPixelSize(fontSize, 1), fontSize) << "unscaled text stays crisp";
        int last = 0, inOneDoubling = 0;
        // The scale grows by 0.2% a turn, about 347 samples per doubling, so a step is sampled
        // many times and none should be jumped over.
        for (float ppu = 0.01f; ppu < 100; ppu *= 1.002f) {
            int step = builder.GlyphPixelSize(fontSize, ppu);
            float want = static_cast<float>(fontSize) * ppu;
            ASSERT_GE(step, last) << "at " << ppu;
            // A step asked for as the wanted size must return itself: if size 20 gives step s,
            // then scale s / 20 gives s again and not the next one up.
            ASSERT_EQ(builder.GlyphPixelSize(fontSize, static_cast<float>(step) / fontSize), step)
                << "at " << ppu;
            // Outside this range the result is held at 1 or at kMaxGlyphPixels, so the bounds on
            // scaling below do not apply.
            if (want >= 1 && want <= TextSystem::kMaxGlyphPixels) {
                // Drawn downscaled from at most one step above, never upscaled.
                ASSERT_GE(step, want * 0.9999f) << "at " << ppu;
                // One step is an eighth of a doubling, a factor of about 1.09, with room for
                // rounding: for 40 wanted pixels the limit is ceil(43.6 + 0.5) = 45.
                ASSERT_LE(step, std::ceil(want * std::exp2(1.0f / 8) + 0.5f)) << "at " << ppu;
            }
            // Counts the distinct steps within one doubling, for size 20 those from 41 to 80
            // pixels.
            if (step != last && step > 2 * fontSize && step <= 4 * fontSize) ++inOneDoubling;
            last = step;
        }
        EXPECT_LE(inOneDoubling, 8);
        EXPECT_EQ(builder.GlyphPixelSize(fontSize, 1e4f), TextSystem::kMaxGlyphPixels);
    }
    // Zero, negative and NaN scales give the smallest size, 1, and infinity gives the largest, so
    // a bad scale still yields a usable pixel size.
    EXPECT_EQ(builder.GlyphPixelSize(20, 0), 1);
    EXPECT_EQ(builder.GlyphPixelSize(20, -3), 1);
    EXPECT_EQ(builder.GlyphPixelSize(20, std::numeric_limits<float>::quiet_NaN()), 1);
    EXPECT_EQ(builder.GlyphPixelSize(20, std::numeric_limits<float>::infinity()),
              TextSystem::kMaxGlyphPixels);
    EXPECT_EQ(builder.GlyphPixelSize(0, 2), 1);
}

TEST(FontLibraryTest, OpenSizesAreBoundedLeastRecentFirstAndHoldNoFiles) {
    FontLibrary fonts(8);
    ASSERT_TRUE(fonts.ok());
    TTF_Font* hot = fonts.Primary("Arial", 10);
    ASSERT_TRUE(hot);
    int lineSkip = TTF_FontLineSkip(hot);
    // Counted once the first font is open, so a font that kept its file open in the loop would
    // raise the later count.
    int files = OpenFiles();
    for (int px = 11; px < 200; ++px) {
        long opens = fonts.opens();
        ASSERT_TRUE(fonts.FontFor("Arial", U'中', px));  // the default face and the fallback
        EXPECT_EQ(fonts.opens(), opens + 2);
        EXPECT_LE(fonts.openCount(), 8);
        // Asking for size 10 each turn keeps it recent. Left alone, it would be the oldest of nine
        // fonts by the fourth turn, as each turn opens two, and would be closed.
        EXPECT_EQ(fonts.Primary("Arial", 10), hot) << "a size in use stays open";
        EXPECT_EQ(fonts.opens(), opens + 2);
    }
    EXPECT_EQ(OpenFiles(), files) << "every size reads from the faces' bytes in memory";
    EXPECT_EQ(fonts.openCount(), 8);
    long opens = fonts.opens();
    TTF_Font* cold = fonts.Primary("Arial", 11);  // long closed: opened again, measuring the same
    ASSERT_TRUE(cold);
    EXPECT_EQ(fonts.opens(), opens + 1);
    EXPECT_EQ(TTF_FontLineSkip(fonts.Primary("Arial", 10)), lineSkip);
}

TEST_F(TextDrawTest, ARegisteredFontReplacedIsMeasuredAndDrawnAnew) {
    auto sans = ReadFile(FontLibrary::FindFontFile("DejaVu Sans"));
    auto mono = ReadFile(FontLibrary::FindFontFile("DejaVu Sans Mono"));
    ASSERT_TRUE(sans && mono);
    ASSERT_TRUE(text->fonts().Register("Label", {sans->begin(), sans->end()}));
    float i = text->Advance(U'i', "Label", 20), m = text->Advance(U'm', "Label", 20);
    // In a proportional font "i" is far narrower than "m", while in a monospaced one they are
    // equal, so these widths tell which font is in use.
    EXPECT_LT(i, m / 2);
    auto* label = Box("Label", RootCanvas(), {0, 0}, {100, 40})->gameObject()->AddComponent<Text>();
    label->SetFont("Label");
    label->SetText("im");
    label->Rebuild();
    std::vector<TextRun> runs;
    // Glyphs of the first font must be built before the epoch is read, so that the replacement has
    // something to discard.
    text->Build(*label, 1, runs);
    long epoch = text->Epoch();

    LogCapture log;
    EXPECT_FALSE(text->fonts().Register("Label", {1, 2, 3}));
    EXPECT_EQ(log.Count("is not a font"), 1);
    EXPECT_EQ(text->Advance(U'i', "Label", 20), i) << "a refused font changes nothing";

    ASSERT_TRUE(text->fonts().Register("Label", {mono->begin(), mono->end()}));
    EXPECT_EQ(text->Advance(U'i', "Label", 20), text->Advance(U'm', "Label", 20));
    EXPECT_GT(text->Advance(U'i', "Label", 20), i);
    text->Build(*label, 1, runs);
    EXPECT_GT(text->Epoch(), epoch) << "glyphs of the old font are not drawn for the new one";
    EXPECT_FALSE(runs.empty());
}

// Under a Chinese locale fontconfig names the Chinese font in Chinese first; it is still found
// by the family name the game asks for. (Each test runs in a process of its own, so the
// locale is read here first.)
TEST(FontLibraryTest, AFamilyIsFoundByItsNameWhateverTheLocalesLanguage) {
    if (!std::filesystem::exists("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"))
        GTEST_SKIP() << "no Chinese font installed";
    // fontconfig takes its default language from FC_LANG when that is set, so the Chinese locale
    // itself need not be installed. It has to be set before the first lookup.
    setenv("FC_LANG", "zh-cn", 1);
    EXPECT_FALSE(FontLibrary::FindFontFile("WenQuanYi Micro Hei").empty());
}
