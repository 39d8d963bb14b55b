#pragma once
// A headless engine with a started renderer on a small screen, and pixel checks on the frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::test {

// Without a display, SDL's offscreen driver gives the GL context.
inline void UseOffscreenVideoWithoutDisplay() {
    const char* d = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    if (!(d && *d) && !(w && *w)) setenv("SDL_VIDEODRIVER", "offscreen", 1);
}

class RenderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        UseOffscreenVideoWithoutDisplay();
        harness = std::make_unique<Harness>();
        renderer = &harness->engine().Service<Renderer>();
        ASSERT_TRUE(renderer->Start({true, width, height, "test"}));
    }
    void TearDown() override { harness.reset(); }

    // A root overlay canvas over the whole screen; world units are screen pixels.
    GameObject* RootCanvas(const std::string& name = "Canvas") {
        GameObject* o = CreateUIObject(name);
        o->AddComponent<Canvas>();
        return o;
    }
    // A child rect of `size` whose lower-left corner is at screen pixel `at`, for a parent
    // that is the root canvas or has its lower-left at `parentAt`.
    RectTransform* Box(const std::string& name, GameObject* parent, Vector2 at, Vector2 size,
                       Vector2 parentAt = {0, 0}) {
        auto* rt = RectOf(CreateUIObject(name, parent));
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(at - parentAt);
        return rt;
    }
    std::shared_ptr<Texture2D> Frame() {
        harness->Step();
        return renderer->CaptureFrame();
    }

    int width = 200, height = 200;
    std::unique_ptr<Harness> harness;
    Renderer* renderer = nullptr;
};

const Color32 kBack{0, 0, 64, 255};
const Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
const Color32 kYellow{255, 255, 0, 255};

// Game code's own geometry: a right triangle in the rect's lower-left half.
struct TriangleGraphic : MaskableGraphic {
    void OnPopulateMesh(VertexHelper& vh) override {
        Rect r = GetPixelAdjustedRect();
        vh.AddVert({r.xMin(), r.yMin(), 0}, color_, {});
        vh.AddVert({r.xMax(), r.yMin(), 0}, color_, {});
        vh.AddVert({r.xMin(), r.yMax(), 0}, color_, {});
        vh.AddTriangle(0, 1, 2);
    }
};

// A graphic of type G (an Image unless told) in colour `c` on `rt`.
template <class G = Image>
G* Fill(RectTransform* rt, Color c) {
    auto* g = rt->gameObject()->AddComponent<G>();
    g->SetColor(c);
    return g;
}

// A camera-space canvas seen through `camera`.
inline GameObject* CameraCanvas(Camera* camera, const std::string& name = "CamCanvas") {
    GameObject* o = CreateUIObject(name);
    auto* canvas = o->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    return o;
}

inline ::testing::AssertionResult Near(Color32 got, Color32 want, int tolerance = 3) {
    auto d = [](int a, int b) { return a > b ? a - b : b - a; };
    if (d(got.r, want.r) <= tolerance && d(got.g, want.g) <= tolerance &&
        d(got.b, want.b) <= tolerance && d(got.a, want.a) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b) << "," << int(got.a)
           << ") want (" << int(want.r) << "," << int(want.g) << "," << int(want.b) << ","
           << int(want.a) << ")";
}

}  // namespace engine::test
