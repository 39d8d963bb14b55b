#include <gtest/gtest.h>

#include "engine/input/InjectedInput.h"
#include "engine/input/Input.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {
InputEvent TouchEvent(InputEvent::Kind kind, Vector2 position) {
    InputEvent e;
    e.kind = kind;
    e.id = 0;
    e.position = position;
    return e;
}
}  // namespace

// Finger 0 lifted by a touch feed and pressed again by the mouse in one frame: the press waits
// for the next frame, and lands there whole, button and finger together.
TEST(InputTest, APressDeferredByALiftedFingerIsNotLost) {
    test::Harness h;
    auto& in = Input::Get();
    auto& feed = in.UseInjected();
    feed.Push(TouchEvent(InputEvent::Kind::TouchDown, {10, 10}));
    h.Step();
    ASSERT_EQ(in.touchCount(), 1);
    feed.Push(TouchEvent(InputEvent::Kind::TouchUp, {10, 10}));
    feed.MouseButton(0, true, {20, 20});
    h.Step();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_FALSE(in.GetMouseButtonDown(0)) << "not yet";
    EXPECT_FALSE(in.GetMouseButton(0));
    h.Step();
    EXPECT_TRUE(in.GetMouseButtonDown(0));
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(in.GetTouch(0).position == (Vector2{20, 20}));
}
