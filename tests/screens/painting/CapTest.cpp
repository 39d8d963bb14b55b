/*
 * Tests Cap on two levels: its size and padding functions on plain textures, and whole captures
 * read back from the PNG they write. The capture tests build a CapScene, queue requests with
 * TakePhoto and step the harness until the callbacks have filled the scene's answers list. That
 * list keeps the order of the answers, so it also shows that requests run one after another.
 * Without a renderer the pixel checks are skipped, while the answer to a failed capture is still
 * checked.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "PngFile.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screens/painting/Cap.h"

namespace {

using engine::Color32;

// The limit holds for each channel by itself, alpha included: red 252 passes for 255, 251 does
// not.
bool Near(Color32 a, Color32 b, int tolerance = 3) {
    auto d = [](int x, int y) { return x > y ? x - y : y - x; };
    return d(a.r, b.r) <= tolerance && d(a.g, b.g) <= tolerance && d(a.b, b.b) <= tolerance &&
           d(a.a, b.a) <= tolerance;
}

// A started renderer on a 200 x 200 screen, a world-space canvas seen by the capture camera,
// and a 300 x 400 red picture on it with a green top quarter.
struct CapScene {
    // A pointer, so that the constructor can set the log echo and the video driver before the
    // engine is made.
    std::unique_ptr<engine::test::Harness> harness;
    Cap* cap = nullptr;
    bool rendering = false;
    // One entry per answered request: the path of the file written, or none for a failure.
    std::vector<std::optional<std::string>> answers;

    CapScene() {
        engine::Log::SetEcho(false);
        const char* d = std::getenv("DISPLAY");
        // SDL reads this variable when its video starts, so it has to be set before the renderer's
        // Start. An empty DISPLAY counts as no display.
        if (!(d && *d)) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        harness = std::make_unique<engine::test::Harness>();
        rendering = harness->engine().Service<engine::Renderer>().Start({true, 200, 200, "cap"});
        auto* camObj = engine::GameObject::Create("CapCamera");
        auto* cam = camObj->AddComponent<engine::Camera>();
        engine::GameObject* canvasObj = engine::CreateUIObject("CapCanvas");
        auto* canvas = canvasObj->AddComponent<engine::Canvas>();
        canvas->renderMode = engine::RenderMode::WorldSpace;
        canvas->worldCamera = cam;
        engine::RectOf(canvasObj)->SetSizeDelta({2000, 2000});
        engine::GameObject* picture = engine::CreateUIObject("Picture", canvasObj);
        auto* rt = engine::RectOf(picture);
        rt->SetSizeDelta({300, 400});
        // Off the centre and larger than the 200 x 200 screen, so the expected pixels come out
        // only if the capture frames the target itself.
        rt->SetAnchoredPosition({250, -100});
        picture->AddComponent<engine::Image>()->SetColor({1, 0, 0, 1});
        auto* top = engine::RectOf(engine::CreateUIObject("Top", picture));
        // Anchored from 0.75 to 1 with no extra size, the green part is 100 of the 400 units high.
        top->SetAnchors({0, 0.75f}, {1, 1});
        top->SetSizeDelta({0, 0});
        top->gameObject()->AddComponent<engine::Image>()->SetColor({0, 1, 0, 1});
        cap = engine::GameObject::Create("Cap")->AddComponent<Cap>();
        cap->camera = cam;
        cap->target = rt;
    }
    // The callback holds a pointer to this scene, so the scene must outlive the requests made with
    // it.
    CallBackAftetTakePhotoFunction Answer() {
        return [this](std::optional<std::string> p) { answers.push_back(std::move(p)); };
    }
};

}  // namespace

// The longer side becomes 512 and the other is cut to a whole number: 1080 x 1350 gives 1080 * 512
// / 1350 = 409.6, so 409. The left border is (512 - 409) / 2 = 51.5, so the block starts at column
// 51.
TEST(Cap, TheScreenshotKeepsItsAspectInsideTheSquare) {
    struct Case {
        int w, h;
        engine::Vector2 size;
        int x, y;
    };
    for (const Case& c : {Case{1080, 1350, {409, 512}, 51, 0}, Case{1200, 800, {512, 341}, 0, 85},
                          Case{700, 700, {512, 512}, 0, 0}}) {
        const engine::Vector2 size = Cap::FitSize(c.w, c.h, 512);
        EXPECT_EQ(size, c.size) << c.w << "x" << c.h;
        engine::Texture2D block(static_cast<int>(size.x), static_cast<int>(size.y));
        std::vector<Color32> red(static_cast<size_t>(block.width() * block.height()),
                                 {255, 0, 0, 255});
        block.SetPixels32(red);
        auto square = Cap::ExpandTextureSize(block, 512, 512);
        ASSERT_TRUE(square);
        EXPECT_EQ(square->GetPixel32(c.x, c.y), (Color32{255, 0, 0, 255}));
        if (c.x > 0) {
            // The last pixel before the block; with the opaque one beside it this fixes the offset
            // to the pixel.
            EXPECT_EQ(square->GetPixel32(c.x - 1, 256).a, 0) << "transparent border";
        }
        if (c.y > 0) {
            EXPECT_EQ(square->GetPixel32(256, c.y - 1).a, 0) << "transparent border";
        }
    }
    engine::Texture2D big(600, 10);
    // One side too long is enough for a null result, even though the height of 10 would fit.
    EXPECT_FALSE(Cap::ExpandTextureSize(big, 512, 512)) << "larger than the square";
}

TEST(Cap, WritesTheFramedPictureAsASquarePngAndAnswersEveryRequestInTurn) {
    CapScene s;
    if (!s.rendering) GTEST_SKIP() << "no GL context";
    s.cap->TakePhoto("G1", "G1c", s.Answer(), nullptr, nullptr, 0.5f);
    // With no delay of its own, this request would be answered first if it did not wait for G1.
    s.cap->TakePhoto("G2", "G2c", s.Answer(), nullptr, nullptr, 0);
    EXPECT_TRUE(s.cap->Busy());
    s.harness->StepSeconds(0.4);
    EXPECT_TRUE(s.answers.empty()) << "the delay first";
    s.harness->StepUntil([&] { return s.answers.size() == 2; }, 120);
    ASSERT_EQ(s.answers.size(), 2u) << "the second request waited for the first";
    ASSERT_TRUE(s.answers[0] && s.answers[1]);
    EXPECT_EQ(std::filesystem::path(*s.answers[0]).filename(), "G1c.png");
    EXPECT_EQ(std::filesystem::path(*s.answers[1]).filename(), "G2c.png");
    EXPECT_FALSE(s.cap->Busy());

    auto png = ReadPng(*s.answers[0]);
    ASSERT_TRUE(png);
    ASSERT_EQ(png->width(), 512);
    ASSERT_EQ(png->height(), 512);
    // 300 x 400 fills the height: 384 x 512, centred at x = 64.
    EXPECT_TRUE(Near(png->GetPixel32(256, 100), {255, 0, 0, 255}));
    // The picture covers columns 64 to 447, so 70 lies just inside its left edge, while 30 and 500
    // lie beside it.
    EXPECT_TRUE(Near(png->GetPixel32(70, 200), {255, 0, 0, 255}));
    // Rows count from the bottom: the green quarter starts at 0.75 * 512 = 384.
    EXPECT_TRUE(Near(png->GetPixel32(256, 480), {0, 255, 0, 255})) << "the top quarter";
    EXPECT_EQ(png->GetPixel32(30, 256).a, 0) << "transparent beside the picture";
    EXPECT_EQ(png->GetPixel32(500, 256).a, 0);
}

TEST(Cap, AFailureIsAnsweredWithNoneAndTheNextRequestStillRuns) {
    CapScene s;
    engine::LogCapture log;
    engine::Ref<engine::Camera> camera = s.cap->camera;
    // Without a camera the capture has to fail, with or without a renderer; the reference kept
    // above puts it back for the second half.
    s.cap->camera.Reset();
    s.cap->TakePhoto("G1", "G1c", s.Answer(), nullptr, nullptr, 0);
    s.harness->Step(5);
    ASSERT_EQ(s.answers.size(), 1u);
    EXPECT_FALSE(s.answers[0]);
    EXPECT_FALSE(std::filesystem::exists(s.harness->dataDir() / "G1c.png"));
    EXPECT_FALSE(s.cap->Busy());
    if (!s.rendering) return;
    s.cap->camera = camera;
    s.cap->TakePhoto("G2", "G2c", s.Answer(), nullptr, nullptr, 0);
    // Switching the snapshot object off cuts a capture short: it is answered all the same.
    s.cap->TakePhoto("G3", "G3c", s.Answer(), nullptr, nullptr, 0);
    // No step follows, so both the request at work and the one still waiting must be answered
    // inside this call.
    s.cap->gameObject()->SetActive(false);
    ASSERT_EQ(s.answers.size(), 3u);
    EXPECT_FALSE(s.answers[1]);
    EXPECT_FALSE(s.answers[2]);
}
