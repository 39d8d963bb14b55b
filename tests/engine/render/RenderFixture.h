#pragma once
// A headless engine with a started renderer on a small screen, and pixel checks on the frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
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
