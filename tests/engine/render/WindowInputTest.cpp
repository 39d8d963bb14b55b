#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/render/WindowInput.h"

using engine::InputEvent;
using engine::WindowInput;

namespace {
std::vector<InputEvent> Feed(const SDL_Event& e, int width = 400, int height = 300) {
    WindowInput input;
    input.Feed(e, width, height);
    std::vector<InputEvent> out;
    input.Drain(out);
    return out;
}
}  // namespace

TEST(WindowInput, MouseEventsArePointerEventsWithYUp) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;
    e.button.y = 20;
    auto out = Feed(e);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].kind, InputEvent::Kind::MouseDown);
    EXPECT_EQ(out[0].position, (engine::Vector2{10, 279}));
    // The mouse events SDL makes up from a finger on a screen are not a second pointer.
    e.button.which = SDL_TOUCH_MOUSEID;
    EXPECT_TRUE(Feed(e).empty());
    e.type = SDL_MOUSEMOTION;
    e.motion.which = SDL_TOUCH_MOUSEID;
    EXPECT_TRUE(Feed(e).empty());
}

TEST(WindowInput, ATouchpadsTwoFingerSpreadIsAPinchAndItsFingersAreNoTouches) {
    // An id SDL does not know as a touch screen: a touchpad as far as input goes.
    SDL_Event e{};
    e.type = SDL_MULTIGESTURE;
    e.mgesture.touchId = 77;
    e.mgesture.numFingers = 2;
    e.mgesture.dDist = 0.02f;
    auto out = Feed(e);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].kind, InputEvent::Kind::Pinch);
    EXPECT_FLOAT_EQ(out[0].wheel.x, 0.02f);
    e.mgesture.numFingers = 3;
    EXPECT_TRUE(Feed(e).empty()) << "three fingers are no pinch";
    e.mgesture.numFingers = 2;
    e.mgesture.dDist = 0;
    EXPECT_TRUE(Feed(e).empty());

    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.touchId = 77;
    f.tfinger.x = 0.5f;
    f.tfinger.y = 0.5f;
    EXPECT_TRUE(Feed(f).empty()) << "a touchpad finger moves the pointer, it is no touch";
}
