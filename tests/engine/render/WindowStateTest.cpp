#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/WindowState.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {
struct Listener : Behaviour {
    std::vector<std::string> heard;
    void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { heard.push_back(focused ? "focus" : "blur"); }
};
}  // namespace

// SDL reports a minimise as hidden and minimised, a restore as shown and restored: each
// change reaches the components once (the first focus report too), and a disabled component
// hears none of them.
TEST(WindowState, MinimiseRestoreAndFocusReachComponentsOncePerChange) {
    test::Harness h;
    auto* listener = GameObject::Create("listener")->AddComponent<Listener>();
    auto* deaf = GameObject::Create("deaf")->AddComponent<Listener>();
    deaf->SetEnabled(false);
    h.Step();
    WindowState window(h.engine());
    LogCapture log;
    for (auto e :
         {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED,
          SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MOVED, SDL_WINDOWEVENT_SHOWN,
          SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED})
        window.Feed(static_cast<std::uint8_t>(e));
    EXPECT_EQ(listener->heard,
              (std::vector<std::string>{"focus", "pause", "blur", "resume", "focus"}));
    EXPECT_TRUE(deaf->heard.empty());
    EXPECT_TRUE(log.Contains("Application pause: true"));
    EXPECT_TRUE(log.Contains("Application pause: false"));
    EXPECT_FALSE(window.paused());
}
