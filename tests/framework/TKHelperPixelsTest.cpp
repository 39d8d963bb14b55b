#include <gtest/gtest.h>

#include <vector>

#include "engine/log/Log.h"
#include "engine/render/Texture2D.h"
#include "framework/TKHelper.h"

using engine::Color32;
using engine::Texture2D;
using engine::Texture2DPtr;

namespace {

Texture2DPtr Make(int w, int h, std::vector<Color32> pixels, const char* name = "t") {
    auto t = Texture2D::Create(w, h, engine::TextureFormat::RGBA32, name);
    EXPECT_TRUE(t->SetPixels32(pixels));
    return t;
}

constexpr Color32 kGrey{191, 191, 191, 255};
constexpr Color32 kClear{0, 0, 0, 0};

}  // namespace

TEST(TKHelperPixels, AddLogoBlendsOnlyTheOverlappingLowerLeftArea) {
    // Image 3 x 3, logo 4 x 2: rows 0-1 and columns 0-2 overlap.
    const Color32 im{10, 20, 30, 40};
    auto image = Make(3, 3, std::vector<Color32>(9, im), "photo");
    auto logo = Make(4, 2,
                     {{200, 0, 100, 128},
                      {9, 9, 9, 0},
                      {1, 2, 3, 255},
                      {7, 7, 7, 255},
                      {9, 9, 9, 0},
                      {50, 60, 70, 255},
                      {9, 9, 9, 0},
                      {7, 7, 7, 255}});
    auto out = TKHelper::AddLogo(image.get(), logo.get());
    ASSERT_TRUE(out);
    ASSERT_NE(out, image);
    EXPECT_EQ(out->width(), 3);
    EXPECT_EQ(out->height(), 3);
    EXPECT_EQ(out->format(), image->format());
    const std::vector<Color32> want{
        {105, 9, 65, 255},
        im,
        {1, 2, 3, 255},  // row 0: half, transparent, opaque
        im,
        {50, 60, 70, 255},
        im,  // row 1
        im,
        im,
        im,  // row 2: above the logo
    };
    EXPECT_EQ(out->GetPixels32(), want);
    EXPECT_EQ(image->GetPixel32(0, 0), im) << "the image itself is left alone";

    EXPECT_EQ(TKHelper::AddLogo(nullptr, logo.get()), nullptr);
    EXPECT_EQ(TKHelper::AddLogo(image.get(), nullptr), nullptr);
}

TEST(TKHelperPixels, MergeBlendsLayersOverTheFirstSkippingClearAndGrey) {
    const Color32 base{100, 100, 100, 10};
    std::vector<Texture2DPtr> layers{
        Make(2, 2, std::vector<Color32>(4, base)),
        Make(2, 2, {kClear, kGrey, {255, 0, 0, 255}, {0, 0, 200, 51}}),
        Make(1, 1, {{0, 255, 0, 255}}),  // shorter: only the first pixel
    };
    std::weak_ptr<Texture2D> first = layers[1];
    auto merged = TKHelper::MergeAllTextures(layers);
    ASSERT_TRUE(merged);
    EXPECT_TRUE(layers.empty());
    EXPECT_TRUE(first.expired()) << "layers are dropped once read";
    EXPECT_EQ(merged->name(), "FinalMergedTexture");
    EXPECT_EQ(merged->format(), engine::TextureFormat::RGBA32);
    // a = 0.2: int(0.2 * 0 + 0.8 * 100) = 80, int(0.2 * 200 + 0.8 * 100) = 120.
    const std::vector<Color32> want{{0, 255, 0, 255}, base, {255, 0, 0, 255}, {80, 80, 120, 255}};
    EXPECT_EQ(merged->GetPixels32(), want);

    std::vector<Texture2DPtr> none;
    EXPECT_EQ(TKHelper::MergeAllTextures(none), nullptr);
}

TEST(TKHelperPixels, TextureOverLayBlendsCopiesAndKeepsGreyAndClearOut) {
    auto fg = Make(2, 1, {kGrey, {255, 0, 0, 255}});
    auto bg = Make(2, 1, {{1, 2, 3, 4}, {0, 0, 255, 9}});
    auto out = TKHelper::TextureOverLay(fg.get(), bg.get());
    ASSERT_TRUE(out);
    EXPECT_EQ(out->GetPixels32(), (std::vector<Color32>{{1, 2, 3, 4}, {255, 0, 0, 255}}));
    EXPECT_EQ(bg->GetPixel32(1, 0), (Color32{0, 0, 255, 9}));
}

TEST(TKHelperPixels, RepareTextureFillsGreyFromTheSweeps) {
    const Color32 a{1, 0, 0, 255}, b{2, 0, 0, 200}, c{3, 0, 0, 255}, d{4, 0, 0, 255},
        e{5, 0, 0, 255}, f{6, 0, 0, 255}, g{7, 0, 0, 255}, h{8, 0, 0, 255};
    struct Case {
        const char* what;
        int w, h;
        std::vector<Color32> in, want;
    };
    const std::vector<Case> cases{
        // The remembered pixel crosses rows: the centre takes the end of row 0 (full RGBA).
        {"square centre", 3, 3, {a, b, c, d, kGrey, e, f, g, h}, {a, b, c, d, a, e, f, g, h}},
        // The first pixel of a row sweep seeds it and stays grey there; the column sweep down
        // from the centre row then gives it the pixel above.
        {"square seed", 3, 3, {a, kGrey, c, d, e, f, g, h, b}, {a, e, c, d, e, f, g, h, b}},
        {"grey alpha ignored", 3, 1, {a, c, Color32{191, 191, 191, 7}}, {a, c, c}},
        // One column: only the column sweeps reach row 0 after its seed; they must start
        // from the centre row, not the centre column.
        {"tall", 1, 3, {kGrey, b, c}, {b, b, c}},
        // A grey run in the first row is carried grey by its own seed, then filled by the
        // column sweeps from the row above.
        {"wide", 4, 2, {a, kGrey, kGrey, b, kGrey, c, d, kGrey}, {a, c, d, b, c, c, d, d}},
    };
    for (const Case& k : cases) {
        auto t = Make(k.w, k.h, k.in);
        t->wrapMode = engine::TextureWrapMode::Repeat;
        auto out = TKHelper::RepareTexture(t);
        EXPECT_EQ(out, t) << k.what;
        EXPECT_EQ(t->wrapMode, engine::TextureWrapMode::Clamp) << k.what;
        EXPECT_EQ(t->GetPixels32(), k.want) << k.what;
    }
    EXPECT_EQ(TKHelper::RepareTexture(nullptr), nullptr);
}

TEST(TKHelperPixels, CopyTextureKeepsSizeFormatAndPixels) {
    auto t = Texture2D::Create(2, 1, engine::TextureFormat::RGB24, "x");
    t->SetPixels32({{1, 2, 3, 255}, {4, 5, 6, 255}});
    auto copy = TKHelper::CopyTexture(t.get());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), "CopyTexture_Fixed");
    EXPECT_EQ(copy->format(), engine::TextureFormat::RGB24);
    EXPECT_EQ(copy->GetPixels32(), t->GetPixels32());
    EXPECT_EQ(TKHelper::CopyTexture(nullptr), nullptr);
}
