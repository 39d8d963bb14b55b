/*
 * Checks that texture pixels survive storage, encoding, GPU upload and drawing. The plain tests
 * work on CPU pixels alone, except the one that starts its own renderer to force an upload and the
 * one about threads. The fixture-based tests draw into a render texture, copy it back with
 * ToTexture2D and compare single pixels, within a small tolerance where drawing or lossy coding
 * may round. Tests of refused input hold a LogCapture, opened before the failing call, so that the
 * logged reason can be checked along with the untouched texture.
 */
#include <gtest/gtest.h>

#include <thread>

#include "RenderFixture.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraTarget.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/Files.h"
#include "engine/ui/Image.h"

using namespace engine;
using namespace engine::test;

TEST(Texture2DTest, FormatsKeepTheirPrecision) {
    struct Case {
        // The RGBA4444 input uses only multiples of 17, the values four bits can hold exactly: 136
        // is 8 * 17, stored as 8 and widened back to 136. A value such as 130 could not come back
        // unchanged.
        TextureFormat format;
        Color32 in, out;
    } cases[] = {
        {TextureFormat::RGBA32, {1, 2, 3, 4}, {1, 2, 3, 4}},
        {TextureFormat::RGB24, {1, 2, 3, 4}, {1, 2, 3, 255}},
        {TextureFormat::RGBA4444, {255, 136, 0, 17}, {255, 136, 0, 17}},
    };
    for (const Case& c : cases) {
        Texture2D t(3, 2, c.format, "t");
        t.SetPixel32(2, 1, c.in);
        EXPECT_EQ(t.GetPixel32(2, 1), c.out) << static_cast<int>(c.format);
        // An unwritten pixel reads as zero, but RGB24 stores no alpha, so its alpha reads as 255
        // even there.
        std::uint8_t a = c.format == TextureFormat::RGB24 ? 255 : 0;
        EXPECT_EQ(t.GetPixel32(0, 0), (Color32{0, 0, 0, a}));
        EXPECT_EQ(t.GetRawTextureData().size(), 6u * static_cast<size_t>(BytesPerPixel(c.format)));
    }
}

TEST(Texture2DTest, BadInputLeavesThePixelsAlone) {
    LogCapture log;
    Texture2D t(2, 2);
    t.SetPixels32(std::vector<Color32>(4, {9, 9, 9, 9}));
    // A 2x2 texture needs four colours, so three are refused as a whole rather than written in
    // part.
    EXPECT_FALSE(t.SetPixels32(std::vector<Color32>(3)));
    EXPECT_FALSE(t.LoadRawTextureData(std::vector<std::uint8_t>(5)));
    EXPECT_EQ(t.GetPixel32(1, 1), (Color32{9, 9, 9, 9}));
    EXPECT_FALSE(ImageConversion::LoadImage(t, {1, 2, 3, 4, 5}));
    // A successful load resizes the texture to the image, so an unchanged width shows that the
    // failed one stopped before that.
    EXPECT_EQ(t.width(), 2);
    EXPECT_EQ(t.GetPixel32(1, 1), (Color32{9, 9, 9, 9}));
    EXPECT_TRUE(log.Contains("cannot load image"));
}

TEST(ImageConversionTest, PngRoundTripsExactlyAndJpegClosely) {
    Texture2D t(5, 3);
    std::vector<Color32> px;
    // No channel wraps within 15 steps (red ends at 238, green at 115), so all pixels differ and a
    // swapped row or channel would show. Alpha stays below 255 to prove that it is kept too.
    for (int i = 0; i < 15; ++i)
        px.push_back({static_cast<std::uint8_t>(i * 17), static_cast<std::uint8_t>(255 - i * 10),
                      static_cast<std::uint8_t>(i * 3), static_cast<std::uint8_t>(100 + i)});
    t.SetPixels32(px);
    auto png = ImageConversion::EncodeToPNG(t);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    // Starts at 1x1 so that the 5x3 size can only come from the loaded image.
    Texture2D back(1, 1);
    ASSERT_TRUE(ImageConversion::LoadImage(back, png));
    EXPECT_EQ(back.width(), 5);
    EXPECT_EQ(back.height(), 3);
    EXPECT_EQ(back.GetPixels32(), px);  // rows keep their order (bottom row first)

    Texture2D flat(16, 16, TextureFormat::RGB24);
    // One flat colour leaves JPEG no edges to smear, so a tolerance of 4 is enough for its lossy
    // coding.
    flat.SetPixels32(std::vector<Color32>(256, {200, 40, 90, 255}));
    auto jpg = ImageConversion::EncodeToJPG(flat, 95);
    ASSERT_GT(jpg.size(), 2u);
    EXPECT_EQ(jpg[0], 0xFF);
    auto img = ImageConversion::Decode(jpg);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->width, 16);
    EXPECT_TRUE(Near(img->pixels[100], {200, 40, 90, 255}, 4));
}

TEST(ImageConversionTest, RefusesAHeaderClaimingAHugeImageBeforeDecoding) {
    auto png = ImageConversion::EncodePNG(2, 2, std::vector<Color32>(4, {1, 2, 3, 255}));
    ASSERT_GT(png.size(), 24u);
    // Eight signature bytes, a four-byte length and a four-byte chunk type put the width at offset
    // 16 and the height at 20. Both are big-endian: 0x7530 is 0x75 * 256 + 0x30 = 29952 + 48 =
    // 30000. The size assertion above keeps the last write, at offset 23, in bounds.
    for (int i : {16, 20}) {  // IHDR width and height: 30000 each
        png[i] = 0, png[i + 1] = 0, png[i + 2] = 0x75, png[i + 3] = 0x30;
    }
    LogCapture log;
    std::string why;
    EXPECT_FALSE(ImageConversion::Decode(png, &why));
    EXPECT_NE(why.find("30000x30000"), std::string::npos) << why;
    EXPECT_TRUE(log.Contains("Image decode refused"));
    Texture2D t(2, 2);
    EXPECT_FALSE(ImageConversion::LoadImage(t, png));
    EXPECT_EQ(t.width(), 2);
}

TEST(Texture2DTest, NotReadableAfterApplyingAway) {
    LogCapture log;
    Texture2D t(2, 2);
    // No renderer is running yet, so the request to drop the CPU copy has to wait for an upload.
    t.Apply(true);
    EXPECT_TRUE(t.isReadable());  // the copy goes once uploaded
    UseOffscreenVideoWithoutDisplay();
    Harness h;
    auto& r = h.engine().Service<Renderer>();
    ASSERT_TRUE(r.Start({true, 8, 8, "t"}));
    // Once a GL handle exists the pixels are on the GPU and the CPU copy is gone, which is why
    // encoding then yields an empty result.
    EXPECT_NE(t.NativeHandle(), 0u);
    EXPECT_FALSE(t.isReadable());
    EXPECT_TRUE(ImageConversion::EncodeToPNG(t).empty());
    EXPECT_TRUE(log.Contains("not readable"));
}

TEST_F(RenderTest, SpriteIntoA512TargetReadsBackAndEncodes) {
    // A two-colour texture; the sprite's mesh is a triangle over its left half with a
    // vertex colour, so both the texture and the geometry show in the result.
    auto tex = Texture2D::Create(2, 1, TextureFormat::RGBA32, "two");
    tex->SetPixels32({{255, 255, 255, 255}, {0, 0, 255, 255}});
    tex->filterMode = FilterMode::Point;
    tex->Apply();
    auto sprite = Sprite::Create("s", tex, {0, 0, 2, 1}, {1, 0.5f}, 1);
    // The indices form two triangles that cover the whole rect, each corner mapped to the matching
    // texture corner. Texel and vertex colour multiply per channel: white times red stays red on
    // the left, blue times red gives black on the right.
    ASSERT_TRUE(sprite->SetGeometry(
        {{-1, -0.5f}, {1, -0.5f}, {1, 0.5f}, {-1, 0.5f}}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
        {0, 1, 2, 2, 3, 0},
        {{255, 0, 0, 255}, {255, 0, 0, 255}, {255, 0, 0, 255}, {255, 0, 0, 255}}));
    RenderTexture target(512, 512, "target");
    ASSERT_TRUE(renderer->DrawSprite(target, *sprite));
    auto read = target.ToTexture2D();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->width(), 512);
    EXPECT_TRUE(Near(read->GetPixel32(100, 256), {255, 0, 0, 255}));  // white texel, red vertex
    EXPECT_TRUE(Near(read->GetPixel32(400, 256), {0, 0, 0, 255}));    // blue texel, red vertex

    auto png = ImageConversion::EncodeToPNG(*read);
    TempDir dir;
    // The view is built with an explicit length because PNG data contains zero bytes.
    ASSERT_TRUE(
        WriteFileAtomic(dir.path() / "target.png",
                        std::string_view(reinterpret_cast<const char*>(png.data()), png.size())));
    auto bytes = ReadFile(dir.path() / "target.png");
    ASSERT_TRUE(bytes);
    auto decoded = ImageConversion::Decode(std::vector<std::uint8_t>(bytes->begin(), bytes->end()));
    ASSERT_TRUE(decoded);
    // PNG is lossless, so this comparison is exact, with no tolerance.
    EXPECT_EQ(decoded->pixels, read->GetPixels32());
}

TEST_F(RenderTest, CameraWithATargetDrawsItsCanvasThere) {
    auto* camObj = GameObject::Create("Cam");
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = 100;
    cam->position = {0, 0, -10};
    auto* ct = camObj->AddComponent<CameraTarget>();
    ct->target = RenderTexture::Create(64, 64, "cam");
    ct->background = {0, 0, 1, 1};
    GameObject* canvasObj = CreateUIObject("CamCanvas");
    auto* canvas = canvasObj->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    auto* rt = RectOf(CreateUIObject("Full", canvasObj));
    rt->SetAnchors({0, 0}, {1, 1});
    // With the anchors stretched over a 200-unit width, -100 leaves 100 units, or about columns 16
    // to 48 of the 64-pixel target. Column 32 is therefore green and column 2 shows the
    // background.
    rt->SetSizeDelta({-100, 0});  // the middle half of the width
    rt->gameObject()->AddComponent<Image>()->SetColor(Color(0, 1, 0));
    // The target is read only after this call, since stepping the engine is what gets the canvas
    // drawn.
    auto frame = Frame();
    auto t = ct->target->ToTexture2D();
    ASSERT_TRUE(t);
    EXPECT_TRUE(Near(t->GetPixel32(32, 32), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(t->GetPixel32(2, 32), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(frame->GetPixel32(100, 100), {0, 0, 0, 255}));  // not on screen
}

TEST(Texture2DTest, IsMainThreadOnlyInDebugBuilds) {
#if defined(NDEBUG) && !defined(TESSERA_THREAD_CHECKS)
    GTEST_SKIP() << "checked in debug builds only";
#else
    // The threadsafe style runs the test binary afresh for each death check instead of continuing
    // from a bare fork, which is unreliable once threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    test::Harness h;
    auto texture = Texture2D::Create(2, 2);
    // The thread starts and is joined inside the checked statement, so the abort happens in the
    // child process before that statement can finish.
    EXPECT_DEATH(std::thread([&] {
                     texture->SetPixel32(0, 0, {1, 2, 3, 4});
                 }).join(),
                 "Texture2D used off the main thread");
    // Creating a texture off the main thread must abort as well, not just writing to an existing
    // one.
    EXPECT_DEATH(std::thread([] { Texture2D::Create(1, 1); }).join(),
                 "Texture2D used off the main thread");
#endif
}
