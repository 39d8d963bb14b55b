// The tree drawn at the showcase's size. With TESSERA_SHOTS_DIR set, the tree form, the
// scattered gallery and the close-up are saved there as PNG.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/InjectedInput.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene3d/Camera3D.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/Physics3D.h"
#include "engine/scene3d/Transform3D.h"
#include "engine/scene3d/World3D.h"
#include "engine/testing/Harness.h"
#include "engine/text/TextSystem.h"
#include "events/holiday/TreeContent.h"
#include "events/holiday/TreeVFXController.h"

using namespace engine;

namespace {

// A small painting: a tinted sky, a sun and a hill.
TexturePtr Painting(int i) {
    // The index goes into the texture's name, so the twelve pictures of a gallery can be told
    // apart.
    auto t = Texture2D::Create(128, 128, TextureFormat::RGBA32, "art" + std::to_string(i));
    // Twelve indices make one turn of the colour wheel. For i = 3 hue is 0.25, the sine is about 1
    // and the cosine about 0, so the sky gets red 0.9 and green 0.5.
    float hue = i / 12.0f;
    Color sky{0.4f + 0.5f * std::sin(hue * 6.28f), 0.5f + 0.4f * std::cos(hue * 6.28f), 0.9f, 1};
    std::vector<Color32> px(128 * 128);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            // The brightness factor grows from 0.6 at row 0 to almost 1 at row 127. Alpha is then
            // set to 1, so the picture stays opaque whatever the scaling did to it.
            Color c = sky * (0.6f + 0.4f * y / 128.0f);
            c.a = 1;
            if ((x - 88) * (x - 88) + (y - 92) * (y - 92) < 260) c = {1, 0.85f, 0.2f, 1};
            // The hill is tested last and so covers sky and sun alike. Its edge waves between rows
            // 26 and 54, shifted by the index.
            if (y < 40 + 14 * std::sin(x * 0.05f + i)) c = {0.15f, 0.55f, 0.2f, 1};
            px[y * 128 + x] = Texture2D::ToColor32(c);
        }
    t->SetPixels32(px);
    t->Apply();
    return t;
}

// The weights add up to 1, so the result keeps the 0 to 255 scale of the bytes. The thresholds 15
// and 20 in the tests are on that scale.
float Luma(Color32 c) {
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

class TreeRenderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* d = std::getenv("DISPLAY");
        // SDL reads the driver name when it starts, so this must come before the renderer's Start.
        // An empty DISPLAY counts as no display.
        if (!(d && *d)) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        harness = std::make_unique<test::Harness>(1.0 / 10);
        Random::Current().Seed(3);
        renderer = &harness->engine().Service<Renderer>();
        // A fatal failure here ends SetUp, and gtest then skips the test body, so no test runs
        // without a renderer.
        ASSERT_TRUE(renderer->Start({true, 1080, 1920, "tree"}));
        text = TextSystem::Install();
        tree = TreeContent::Build();
        c = tree.controller.Get();
        std::vector<TexturePtr> pics;
        for (int i = 0; i < 12; ++i) pics.push_back(Painting(i));
        c->UpdateGallery(pics);
    }
    // Does nothing when the variable is unset. A failed save marks the test as failed but lets it
    // go on.
    void Shot(const char* name) {
        if (const char* dir = std::getenv("TESSERA_SHOTS_DIR")) {
            std::filesystem::create_directories(dir);
            EXPECT_TRUE(renderer->SaveScreenshot(std::filesystem::path(dir) / name));
        }
    }
    // The mean brightness of a 9 x 9 patch of the last frame around a world point.
    float Patch(Vector3 world) {
        // Each call captures again, so a change to the scene shows here after a Step has drawn it.
        auto frame = renderer->CaptureFrame();
        Vector3 s = tree.camera->WorldToScreenPoint(world);
        float sum = 0;
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx)
                sum += Luma(frame->GetPixel32(int(s.x) + dx, int(s.y) + dy));
        return sum / 81;
    }
    std::unique_ptr<test::Harness> harness;
    Renderer* renderer = nullptr;
    std::shared_ptr<TextSystem> text;
    TreeContent::Tree tree;
    TreeVFXController* c = nullptr;
};

TEST_F(TreeRenderTest, TheStarLightsUpAndTheTreeCastsItsShadow) {
    // The tree must stand still, because positions taken now are sampled again many frames later.
    c->rotationSpeed = 0;
    harness->Step(3);
    Shot("tree-morph0.png");
    Vector3 star = c->StarInstance->GetComponent<Transform3D>()->position();
    float dormant = Patch(star);

    // The floor under each photo, where the spotlight above throws its shadow, drawn with and
    // without the tree casting: somewhere it must be clearly darker.
    float floorY = c->stageOffsetY;
    std::vector<Vector3> spots;
    for (auto& item : c->allItems) {
        if (item.transform->gameObject()->name() != "Photo") continue;
        Vector3 p = item.transform->position();
        // The line from a light at height + 10 above the origin through the photo is extended to
        // the floor by similar triangles. With height 10, floor 0 and a photo at x = 3, y = 10, k
        // is 20 / 10 = 2 and the shadow falls at x = 6.
        float k = (c->height + 10 - floorY) / (c->height + 10 - p.y);
        spots.push_back({p.x * k, floorY, p.z * k});
    }
    std::vector<float> shaded;
    for (Vector3 s : spots) shaded.push_back(Patch(s));
    std::vector<MeshRenderer*> casters;
    // Renderers that already cast are the ones collected, so switching them back on later leaves
    // the others as they were.
    for (auto& ref : World3D::Get().renderers)
        if (MeshRenderer* r = ref.Get(); r && r->castShadows) casters.push_back(r);
    for (auto* r : casters) r->castShadows = false;
    // Without this step the patches would be read from the old frame, still with its shadows.
    harness->Step();
    float best = 0;
    for (size_t i = 0; i < spots.size(); ++i) {
        float lit = Patch(spots[i]);
        // The largest gain is kept. With no photos found it stays 0 and the check below fails.
        best = std::max(best, lit - shaded[i]);
    }
    EXPECT_GT(best, 15) << "no shadow of the tree on the floor";
    for (auto* r : casters) r->castShadows = true;

    c->playLightTree = true;
    harness->StepSeconds(10.6);
    EXPECT_EQ(c->starRenderer->sharedMaterial(), c->starActiveMat);
    float active = Patch(star);
    EXPECT_GT(active, dormant + 20) << "the star did not brighten";
    Shot("tree-lit.png");
}

TEST_F(TreeRenderTest, ScatteredGalleryAndItsCloseUp) {
    c->rotationSpeed = 0;
    c->targetMorph = 1;
    harness->StepSeconds(2.5);
    // Exact equality: the morph has to land on 1, not merely come near it. The rest of the test
    // depends on it, hence the assertion.
    ASSERT_EQ(c->morphProgress, 1);
    Shot("tree-morph1.png");
    // Tap the first photo the camera sees.
    for (auto& item : c->allItems) {
        if (!item.isPhoto) continue;
        Vector3 s = tree.camera->WorldToScreenPoint(item.transform->position());
        auto hit = Physics3D::Raycast(tree.camera->ScreenPointToRay({s.x, s.y}));
        // A photo can lie behind another one on the screen. It is tapped when the ray through its
        // own centre hits it first.
        if (!hit || hit->transform != item.transform.Get()) continue;
        auto& in = Input::Get().UseInjected();
        in.Press({s.x, s.y});
        // The press gets a frame of its own. No step follows the release before isInspecting is
        // checked, so the press frame must already have opened the close-up.
        harness->Step();
        in.Release();
        break;
    }
    // Fails as well when the loop found no photo to tap.
    ASSERT_TRUE(c->isInspecting);
    harness->StepSeconds(0.7);
    EXPECT_EQ(c->currentUiState, TreeVFXController::UIState::Open);
    Shot("tree-closeup.png");
    // The close-up covers the middle of the screen with the picture.
    auto frame = renderer->CaptureFrame();
    // The centre of the 1080 x 1920 frame.
    Color32 mid = frame->GetPixel32(540, 960);
    EXPECT_GT(mid.b + mid.g, 100);
}

}  // namespace
