/*
 * Plays pointer, touch and wheel input into a canvas of 1080x1920 and checks what the raycaster
 * hits, which handlers run and how a scroll view moves. Input is queued on an injected source, or
 * fed as SDL events in one test, and takes effect when the harness steps a frame; the event system
 * then finds the target and calls its handlers. Raycasts are also asked for directly, without a
 * frame. Input and EventSystem are reached through Get() and shared by the tests, so each scene
 * selects the injected source anew.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <SDL2/SDL.h>

#include "UITestScene.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/WindowInput.h"
#include "engine/tween/SmoothDamp.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;

namespace {
struct PointerScene : test::UIScene {
    // Initialised after the UIScene base and before the constructor body, so injected input is
    // already selected when the event system is first asked for.
    InjectedInput& input = Input::Get().UseInjected();
    PointerScene() : UIScene(1080, 1920) {
        // Called for its effect alone: the result is dropped, but the event system exists from
        // here on.
        EventSystem::Get();
        root->AddComponent<GraphicRaycaster>();
    }
    // An Image gives the box a graphic that rays can hit; a bare Box, such as the clip in the mask
    // test, yields no hit of its own. The position counts from the parent's centre.
    Image* Panel(const std::string& name, GameObject* parent, Vector2 size, Vector2 pos = {}) {
        auto* rt = Box(name, parent, size, pos);
        return rt->gameObject()->AddComponent<Image>();
    }
};

// Logs the calls in order. Down and up carry the pointer id, a click does not, so clicks of
// different fingers look alike.
struct Recorder : Behaviour, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    std::vector<std::string> calls;
    void OnPointerDown(PointerEventData& e) override {
        calls.push_back("down" + std::to_string(e.pointerId));
    }
    void OnPointerUp(PointerEventData& e) override {
        calls.push_back("up" + std::to_string(e.pointerId));
    }
    void OnPointerClick(PointerEventData& e) override {
        calls.push_back("click");
        clickCount = e.clickCount;
    }
    int clickCount = 0;
};
}  // namespace

TEST(RaycasterTest, HitsFrontToBackWithNamesAndLayersSkippingNonTargets) {
    PointerScene s;
    // Screen centre is (540, 960); all three overlap there.
    s.Panel("Back", nullptr, {600, 600});
    auto* middle = s.Panel("Middle", nullptr, {400, 400});
    middle->gameObject()->layer = "Ignore";
    auto* decoration = s.Panel("Decoration", nullptr, {300, 300});
    decoration->raycastTarget = false;
    // Created after Decoration but a child of Middle, so it ranks right in front of Middle.
    s.Panel("Front", middle->gameObject(), {200, 200});
    s.Panel("Elsewhere", nullptr, {50, 50}, {400, 0});
    auto hits = EventSystem::Get().RaycastAll({540, 960});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].name(), "Front");
    EXPECT_EQ(hits[1].name(), "Middle");
    // The layer is just reported with the hit; its name does not filter the object out.
    EXPECT_EQ(hits[1].layer(), "Ignore");
    EXPECT_EQ(hits[2].name(), "Back");
    EXPECT_EQ(hits[0].index, 0);
    EXPECT_NEAR(hits[0].worldPosition.x, 540, 1e-3);

    // A canvas group that does not block raycasts hides its subtree from hits.
    middle->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    hits = EventSystem::Get().RaycastAll({540, 960});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].name(), "Back");
}

TEST(RaycasterTest, MasksClipHitsAndSortingOrderPutsCanvasesInFront) {
    PointerScene s;
    auto* clip = s.Box("Clip", nullptr, {100, 100});
    clip->gameObject()->AddComponent<RectMask2D>();
    s.Panel("Wide", clip->gameObject(), {1000, 100});
    auto* masked = s.Panel("Masked", nullptr, {100, 100}, {0, 400});
    masked->gameObject()->AddComponent<Mask>();
    s.Panel("Inside", masked->gameObject(), {1000, 100});
    // Wide reaches from x 40 to 1040 but its clip only from 490 to 590. So 840 is on the panel and
    // still misses, while 570 hits.
    EXPECT_EQ(EventSystem::Get().RaycastAll({540 + 300, 960}).size(), 0u)
        << "outside the rect mask";
    EXPECT_EQ(EventSystem::Get().RaycastAll({540 + 30, 960}).size(), 1u);
    EXPECT_EQ(EventSystem::Get().RaycastAll({540 + 300, 1360}).size(), 0u) << "outside the mask";
    // Inverted, the mask lets through what lies outside it. The one hit at x 840 is Inside, as the
    // masked panel itself ends at 590.
    masked->gameObject()->GetComponent<Mask>()->inverse = true;
    EXPECT_EQ(EventSystem::Get().RaycastAll({540 + 300, 1360}).size(), 1u);

    // A second canvas with a higher sorting order is hit first though created later.
    auto* top = CreateUIObject("Top");
    top->AddComponent<Canvas>()->sortingOrder = 5;
    top->AddComponent<GraphicRaycaster>();
    s.Panel("Popup", top, {100, 100});
    // 10 beats the popup's 5, so the first canvas leads; at 0 it falls behind again. The order is
    // read at the time of the raycast, without a frame between.
    s.canvas->sortingOrder = 10;
    auto hits = EventSystem::Get().RaycastAll({540, 960});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].name(), "Wide");
    s.canvas->sortingOrder = 0;
    EXPECT_EQ(EventSystem::Get().RaycastAll({540, 960})[0].name(), "Popup");
}

TEST(EventSystemTest, ClickDragAndThreshold) {
    PointerScene s;
    auto* image = s.Panel("Button", nullptr, {200, 100});
    auto* button = image->gameObject()->AddComponent<Button>();
    auto* rec = image->gameObject()->AddComponent<Recorder>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    button->onClick.AddListener([] { throw std::runtime_error("listener failed"); });
    LogCapture log;
    Log::SetEcho(false);
    s.input.Press({540, 960});
    // The 5 px between press and release are too few to start a drag, so this still counts as a
    // click.
    s.input.Release({545, 960});  // same frame: lands on the next one
    s.harness.Step();
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"down0"}));
    s.harness.Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"down0", "up0", "click"}));
    EXPECT_TRUE(log.Contains("listener failed"))
        << "a throwing listener is reported, others still run";

    // Not interactable: no click.
    button->SetInteractable(false);
    s.input.Press({540, 960});
    s.harness.Step();
    s.input.Release({540, 960});
    s.harness.Step();
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(true);

    // Released outside the button: no click.
    s.input.Press({540, 960});
    s.harness.Step();
    // The button spans x 440 to 640 and y 910 to 1010, so this release is well off it.
    s.input.Release({100, 100});
    s.harness.Step();
    EXPECT_EQ(clicks, 1);
    Log::SetEcho(true);
}

TEST(EventSystemTest, QuickSecondClickCountsTwo) {
    PointerScene s;
    auto* rec = s.Panel("Target", nullptr, {200, 100})->gameObject()->AddComponent<Recorder>();
    // Press and release get a frame each, so one click is complete when the call returns.
    auto click = [&] {
        s.input.Press({540, 960});
        s.harness.Step();
        s.input.Release({540, 960});
        s.harness.Step();
    };
    click();
    EXPECT_EQ(rec->clickCount, 1);
    click();
    EXPECT_EQ(rec->clickCount, 2);
    // The extra 0.1 s puts the next click clearly past the limit, and the count starts again at 1.
    s.harness.StepSeconds(EventSystem::Get().multiClickTime + 0.1);
    click();
    EXPECT_EQ(rec->clickCount, 1) << "too late for a double click";
}

// A plain click or a quick tap on a real window: SDL hands over the motion, press and release
// (twice for a double tap) in one frame's batch. Each press and release still gets its own
// frame, so the button sees down, up and click in order, every time.
TEST(EventSystemTest, AWindowClickWithinOneFrameClicksTheButton) {
    PointerScene s;
    auto* image = s.Panel("Button", nullptr, {200, 100});
    auto* button = image->gameObject()->AddComponent<Button>();
    auto* rec = image->gameObject()->AddComponent<Recorder>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    auto window = std::make_shared<WindowInput>();
    // Replaces the injected source set up by PointerScene, so s.input has no part in this test.
    Input::Get().SetSource(window);
    auto feed = [&](Uint32 type) {
        SDL_Event e{};
        // Zeroed, so SDL's own click count stays 0 and the double tap has to be recognised by the
        // event system.
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = 540;
            e.motion.y = 959;  // y down: the screen's middle row
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = 540;
            e.button.y = 959;
        }
        // The window size goes along with each event, as it is needed to turn SDL's downward y
        // into the upward y used by the scene.
        window->Feed(e, 1080, 1920);
    };
    feed(SDL_MOUSEMOTION);
    feed(SDL_MOUSEBUTTONDOWN);
    feed(SDL_MOUSEBUTTONUP);
    s.harness.Step();
    s.harness.Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"down0", "up0", "click"}));

    // Lets the first click expire, so the double tap below counts from 1 to 2 and does not
    // continue from it.
    s.harness.StepSeconds(EventSystem::Get().multiClickTime + 0.1);
    for (int i = 0; i < 2; ++i) {
        feed(SDL_MOUSEBUTTONDOWN);
        feed(SDL_MOUSEBUTTONUP);
    }
    // Two presses and two releases were queued, and each needs its own frame.
    for (int i = 0; i < 4; ++i) s.harness.Step();
    EXPECT_EQ(clicks, 3) << "a double tap within one frame is two clicks";
    EXPECT_EQ(rec->clickCount, 2);
    // Three clicks with a down, an up and a click each.
    EXPECT_EQ(rec->calls.size(), 9u);
    EXPECT_FALSE(Input::Get().GetMouseButton(0)) << "nothing is left held";
}

TEST(ScrollRectTest, DragInertiaAndElasticStop) {
    PointerScene s;
    auto* viewImage = s.Panel("Viewport", nullptr, {600, 800});
    viewImage->gameObject()->AddComponent<RectMask2D>();
    auto* view = RectOf(viewImage);
    auto* content = s.Box("Content", view->gameObject(), {600, 2000});
    content->SetAnchors({0, 1}, {1, 1});
    // With anchors and pivot on the top edge, y = 0 means scrolled to the top, and a larger y
    // moves the content up to show what is below.
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 2000});
    content->SetAnchoredPosition({0, 0});
    // The topmost graphic under the finger. It handles no drag itself, so the drag has to find the
    // ScrollRect two levels up.
    auto* item = s.Panel("Item", content->gameObject(), {600, 2000});
    (void)item;
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    int changes = 0;
    scroll->onValueChanged.AddListener([&](Vector2) { ++changes; });
    s.harness.Step();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4) << "at the top";

    // Fling upward: 8 frames of 60 px.
    Vector2 p{540, 700};
    s.input.Press(p);
    s.harness.Step();
    for (int i = 0; i < 8; ++i) {
        p.y += 60;
        s.input.Move(p);
        s.harness.Step();
    }
    EXPECT_TRUE(scroll->dragging());
    // The drag begins on the first move past the threshold and follows the finger from
    // there: 7 of the 8 moves reach the content.
    EXPECT_NEAR(content->anchoredPosition().y, 420, 1e-3);
    s.input.Release(p);
    s.harness.Step();
    EXPECT_FALSE(scroll->dragging());
    float releasedAt = content->anchoredPosition().y;
    float v0 = scroll->velocity().y;
    EXPECT_GT(v0, 1000);
    s.harness.Step();
    EXPECT_GT(content->anchoredPosition().y, releasedAt) << "keeps moving with inertia";
    EXPECT_LT(scroll->velocity().y, v0) << "and slows down";

    // Hidden length 1200: the fling overshoots, then springs back and stops at the bound.
    float maxY = 0;
    // Runs until the velocity is zero, for at least 5 frames in case it is zero early and at most
    // 600 so that a view that never settles fails and does not hang.
    for (int i = 0; i < 600 && (scroll->velocity().y != 0 || i < 5); ++i) {
        s.harness.Step();
        maxY = std::max(maxY, content->anchoredPosition().y);
    }
    // The half pixel keeps rounding at the bound from passing as an overshoot.
    EXPECT_GT(maxY, 1200.5f) << "went past the bound";
    EXPECT_NEAR(content->anchoredPosition().y, 1200, 0.5f);
    EXPECT_EQ(scroll->velocity().y, 0);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-3);
    EXPECT_GT(changes, 5);

    // Normalized position and StopMovement.
    scroll->SetVerticalNormalizedPosition(0.5f);
    // Half of the hidden 1200.
    EXPECT_NEAR(content->anchoredPosition().y, 600, 1e-2);
    scroll->SetVelocity({0, 500});
    // Clears the velocity set just before, so the next frame must leave the content at 600.
    scroll->StopMovement();
    s.harness.Step();
    EXPECT_NEAR(content->anchoredPosition().y, 600, 1e-2);
}

// The elastic spring-back is the engine's one smooth damp (the scroll view once had its own
// copy, and a program using both failed to link).
TEST(ScrollRectTest, ElasticReturnFollowsTheSharedSmoothDamp) {
    PointerScene s;
    auto* view = RectOf(s.Panel("Viewport", nullptr, {600, 800}));
    auto* content = s.Box("Content", view->gameObject(), {600, 2000});
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 2000});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    s.harness.Step();
    // A negative y opens a gap above the content, which is out of bounds and starts the spring.
    content->SetAnchoredPosition({0, -300});  // pulled 300 px below the top

    // Read once and used for all four frames, which relies on the harness stepping by equal times.
    float dt = Time::unscaledDeltaTime();
    Vector2 expected{0, -300}, velocity;
    for (int frame = 0; frame < 4; ++frame) {
        s.harness.Step();
        // SmoothDamp updates velocity through its argument, so position and velocity both carry
        // over from frame to frame, as they must in the scroll view.
        expected =
            SmoothDamp(expected, Vector2{0, 0}, velocity, scroll->elasticity, kNoSpeedLimit, dt);
        EXPECT_NEAR(content->anchoredPosition().y, expected.y, 1e-3) << "frame " << frame;
    }
    // After four frames the content is on its way but not yet back; a jump straight to 0 would
    // fail here.
    EXPECT_GT(content->anchoredPosition().y, -300);
    EXPECT_LT(content->anchoredPosition().y, 0);
}

TEST(ScrollRectTest, DragSurvivesItsRaycasterBeingDestroyed) {
    PointerScene s;
    auto* popup = CreateUIObject("Popup");
    popup->AddComponent<Canvas>()->sortingOrder = 5;
    auto* raycaster = popup->AddComponent<GraphicRaycaster>();
    auto* view = RectOf(s.Panel("Viewport", popup, {600, 800}));
    auto* content = s.Box("Content", view->gameObject(), {600, 2000});
    content->SetPivot({0.5f, 1});
    s.Panel("Item", content->gameObject(), {600, 2000});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    // The content hangs from the middle of the viewport and leaves a gap above it. Without bounds
    // nothing pulls it back, so the finger alone accounts for its movement.
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    s.harness.Step();

    Vector2 p{540, 700};
    s.input.Press(p);
    s.harness.Step();
    for (int i = 0; i < 3; ++i) {
        p.y += 60;
        s.input.Move(p);
        s.harness.Step();
    }
    ASSERT_TRUE(scroll->dragging());
    // Removes the raycaster that the press went through while the drag is running. The drag must
    // hold on without it.
    Destroy(raycaster);
    s.harness.Step();
    // Taken after the frame that drops the raycaster, so the 3 * 60 = 180 px are all moved without
    // it.
    float before = content->anchoredPosition().y;
    for (int i = 0; i < 3; ++i) {
        p.y += 60;
        s.input.Move(p);
        s.harness.Step();
    }
    EXPECT_NEAR(content->anchoredPosition().y, before + 180, 1e-3) << "the drag goes on";
    s.input.Release(p);
    s.harness.Step();
    EXPECT_FALSE(scroll->dragging());
}

TEST(InputTest, TwoFingerPinchIsReadableAndPressesBoth) {
    PointerScene s;
    auto* image = s.Panel("Picture", nullptr, {1000, 1000});
    auto* rec = image->gameObject()->AddComponent<Recorder>();
    auto& in = Input::Get();
    // Presses of different fingers may land in the same frame, unlike a press and release of one
    // finger, so a single step is enough for both.
    s.input.Press({440, 960}, 0);
    s.input.Press({640, 960}, 1);
    s.harness.Step();
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(in.GetTouch(1).fingerId, 1);
    EXPECT_TRUE(in.GetMouseButtonDown(0)) << "finger 0 is the mouse";
    float start = Vector2::Distance(in.GetTouch(0).position, in.GetTouch(1).position);
    for (int i = 1; i <= 5; ++i) {
        // Each finger moves out by 20 px a frame, so the distance grows from 200 to 400 over five
        // frames, a ratio of 2.
        s.input.Move({440.0f - 20 * i, 960}, 0);
        s.input.Move({640.0f + 20 * i, 960}, 1);
        s.harness.Step();
        EXPECT_EQ(in.GetTouch(1).phase, TouchPhase::Moved);
        EXPECT_NEAR(in.GetTouch(1).deltaPosition.x, 20, 1e-4);
    }
    float end = Vector2::Distance(in.GetTouch(0).position, in.GetTouch(1).position);
    EXPECT_NEAR(end / start, 2.0f, 1e-4);
    s.input.Release(1);
    s.harness.Step();
    EXPECT_EQ(in.GetTouch(1).phase, TouchPhase::Ended);
    // A lifted finger is still listed for one frame, with phase Ended, and is gone in the frame
    // after that.
    s.harness.Step();
    EXPECT_EQ(in.touchCount(), 1);
    s.input.Release(0);
    s.harness.Step();
    s.harness.Step();
    EXPECT_EQ(in.touchCount(), 0);
    // Without a drag handler each finger's release on the object is a click of its own.
    EXPECT_EQ(rec->calls,
              (std::vector<std::string>{"down0", "down1", "up1", "click", "up0", "click"}));

    s.input.Wheel(1);
    s.harness.Step();
    // One wheel notch reads as 0.1 on the axis, for a single frame; the next step brings it back
    // to 0.
    EXPECT_NEAR(in.GetAxis("Mouse ScrollWheel"), 0.1f, 1e-6);
    s.harness.Step();
    EXPECT_EQ(in.GetAxis("Mouse ScrollWheel"), 0);
}
