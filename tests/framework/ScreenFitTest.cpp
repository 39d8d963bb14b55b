// Fitting the UI to screens of other aspects.
#include <gtest/gtest.h>

#include <tuple>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "framework/OGUIRoot.h"
#include "framework/UIResolution.h"

using namespace engine;
using Torvesk::OGUIRoot;
using Torvesk::ResolutionPolicy;

// The expected values rest on a 750 x 1334 layout, whose aspect is 0.5622. 1080 x 1920 is a hair
// wider at 0.5625 and must still count as FIXED_WIDTH; only the clearly wider 1536 x 2048 (0.75)
// goes by height.
TEST(OGUIRootTest, PicksItsPolicyFromTheAspectsAndScalesForIt) {
    struct Case {
        int w, h;
        ResolutionPolicy policy;
    };
    for (Case c : {Case{1080, 1920, ResolutionPolicy::FIXED_WIDTH},
                   Case{1080, 2400, ResolutionPolicy::FIXED_WIDTH},
                   Case{1536, 2048, ResolutionPolicy::FIXED_HEIGHT}}) {
        // A new harness for each case, so that no camera or root is left over from the one before.
        test::Harness h;
        Screen::Get().SetSize(c.w, c.h);
        auto* camObject = GameObject::Create("Main Camera");
        camObject->tag = "MainCamera";
        // The camera has to exist before the root is added, since the root's results are read
        // straight after that with no frame in between.
        camObject->AddComponent<Camera>()->orthographicSize = 6.67f;
        auto* root = CreateUIObject("Root")->AddComponent<OGUIRoot>();
        EXPECT_EQ(root->ResolutionPolicy, c.policy) << c.w << "x" << c.h;
        float aspect = static_cast<float>(c.w) / static_cast<float>(c.h);
        // For 1080 x 2400 this gives 1334 * 0.45 / 750 = 0.8004.
        float expected = c.policy == ResolutionPolicy::FIXED_WIDTH ? 1334 * aspect / 750 : 1;
        EXPECT_NEAR(root->scaleX, expected, 1e-4);
        EXPECT_NEAR(RectOf(root)->localScale().y, expected, 1e-4);
        // The last two parts of the rect are half extents: w is the camera's orthographic size and
        // z is that times the aspect.
        EXPECT_NEAR(root->getViewportWorldRect().w, 6.67f, 1e-4);
        EXPECT_NEAR(root->getViewportWorldRect().z, 6.67f * aspect, 1e-4);
        // Follows the aspect under both policies: at 0.75 it is 1.334, although scaleX stays at 1.
        EXPECT_NEAR(root->rr, 6.67f * aspect * 200 / 750, 1e-3);

        // A new screen size is picked up in the next frame.
        Screen::Get().SetSize(c.w, c.w);
        h.Step();
        if (c.policy == ResolutionPolicy::FIXED_WIDTH) {
            // A square screen has aspect 1, giving 1.7787. The scale still follows the width
            // formula, even though the new screen is wider than the one that went by height above.
            EXPECT_NEAR(root->scaleX, 1334.0f / 750, 1e-4);
        }
    }
}

TEST(OGUIRootTest, AZeroScreenKeepsTheScale) {
    test::Harness h;
    Screen::Get().SetSize(1080, 1920);
    auto* root = CreateUIObject("Root")->AddComponent<OGUIRoot>();
    float before = root->scaleX;
    root->ResolutionWidth = 0;  // as a zero screen: nothing to fit to
    root->UpdateSize();
    // Compared exactly, because the scale must be left untouched and not worked out anew.
    EXPECT_EQ(root->scaleX, before);
}

TEST(UIResolutionTest, MatchesHeightOnScreensWiderThanTheReference) {
    // 0 matches the width and 1 the height. 1080 x 1920 equals the reference and belongs to the
    // width side; 1536 x 2048 is wider and takes the height.
    for (auto [w, h, match] : {std::tuple{1080, 1920, 0.0f}, std::tuple{1536, 2048, 1.0f},
                               std::tuple{1080, 2400, 0.0f}}) {
        test::Harness harness;
        Screen::Get().SetSize(w, h);
        GameObject* o = CreateUIObject("Canvas");
        CanvasScaler* scaler = nullptr;
        {
            Engine::ConstructionScope scope;  // every component before the first wakes
            o->AddComponent<Canvas>();
            scaler = o->AddComponent<CanvasScaler>();
            scaler->referenceResolution = {1080, 1920};
            o->AddComponent<Torvesk::UIResolution>()->canvasScaler = scaler;
        }
        EXPECT_EQ(scaler->matchWidthOrHeight, match) << w << "x" << h;
    }
}

TEST(UIResolutionTest, AWorldCanvasTakesTheScreensAspect) {
    test::Harness harness;
    Screen::Get().SetSize(1080, 2400);  // 0.45
    GameObject* o = CreateUIObject("WorldCanvas");
    {
        // UIWorld and the canvas size must be in place before the component wakes, as the result
        // is read without stepping a frame.
        Engine::ConstructionScope scope;
        o->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
        RectOf(o)->SetSizeDelta({1080, 1920});  // 0.56: wider than the screen
        o->AddComponent<Torvesk::UIResolution>()->UIWorld = true;
    }
    // The width is kept and the height follows from the screen: 1080 / 0.45 = 2400 in place of
    // 1920.
    EXPECT_NEAR(RectOf(o)->rect().height, 1080 / 0.45f, 0.5f);
    EXPECT_NEAR(RectOf(o)->rect().width, 1080, 1e-3);
}
