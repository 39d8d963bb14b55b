/*
 * Checks when coroutine routines, delayed calls and signals run while a Harness drives the engine
 * frame by frame. Starting a routine runs it at once up to its first co_await, and later calls to
 * Step resume it when its wait is over. The routines write to locals of the test through pointers
 * or references, and the test compares those between steps. The expected values therefore depend
 * on the number of steps and, for waits in seconds, on the frame time given to the Harness.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/routine/Signal.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {
struct Host : Behaviour {};

// Notes the frame number at the start and after each wait. Only the pointer is kept in the
// coroutine, so the vector must outlive it.
Routine Steps(std::vector<long>* frames) {
    frames->push_back(Time::frameCount());
    co_await NextFrame();
    frames->push_back(Time::frameCount());
    co_await WaitFrames(3);
    frames->push_back(Time::frameCount());
    co_await WaitSeconds(0.5);
    frames->push_back(Time::frameCount());
}
}  // namespace

TEST(Routines, FirstStepRunsAtOnceThenOncePerFrame) {
    test::Harness h(0.1);
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    std::vector<long> frames;
    auto handle = host->StartRoutine(Steps(&frames));
    EXPECT_EQ(frames, (std::vector<long>{0}));
    h.Step(10);
    // frame 1: after NextFrame; frames 2,3,4: three frames; 0.5 s at dt 0.1: frame 9.
    EXPECT_EQ(frames, (std::vector<long>{0, 1, 4, 9}));
    EXPECT_TRUE(handle.IsDone());
}

// Five steps of 0.1 s make 0.5 s of real time, past the 0.3 s wait, while a time scale of 0 keeps
// game time still.
TEST(Routines, GameSecondsFollowTimeScaleRealSecondsDoNot) {
    test::Harness h(0.1);
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    bool game = false, real = false;
    // The flag is passed as a parameter because a coroutine copies its parameters into its frame,
    // while captures would die with this temporary lambda.
    host->StartRoutine([](bool* done) -> Routine {
        co_await WaitSeconds(0.3);
        *done = true;
    }(&game));
    host->StartRoutine([](bool* done) -> Routine {
        co_await WaitRealSeconds(0.3);
        *done = true;
    }(&real));
    h.engine().Time().timeScale = 0;
    h.Step(5);
    EXPECT_FALSE(game);
    EXPECT_TRUE(real);
}

TEST(Routines, StopWhenObjectDeactivatedOrDestroyedNotWhenDisabled) {
    test::Harness h;
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    int ticks = 0;
    auto forever = [](int* t) -> Routine {
        for (;;) {
            ++*t;
            co_await NextFrame();
        }
    };
    auto handle = host->StartRoutine(forever(&ticks));
    host->SetEnabled(false);
    h.Step(2);
    // One tick from the start and one from each of the two steps.
    EXPECT_EQ(ticks, 3) << "a disabled component's routines go on";
    host->gameObject()->SetActive(false);
    EXPECT_TRUE(handle.IsDone());
    h.Step(2);
    EXPECT_EQ(ticks, 3);
    host->gameObject()->SetActive(true);
    EXPECT_EQ(ticks, 3) << "deactivation stops for good";

    LogCapture log;
    host->gameObject()->SetActive(false);
    EXPECT_FALSE(host->StartRoutine(forever(&ticks)).Valid());
    EXPECT_TRUE(log.Contains("is inactive"));
    host->gameObject()->SetActive(true);
    auto again = host->StartRoutine(forever(&ticks));
    Destroy(host->gameObject());
    // The handle is read after a step, so the test does not demand that Destroy ends the routine
    // at once.
    h.Step();
    EXPECT_TRUE(again.IsDone());
}

TEST(Routines, AwaitChildRoutineAndSignal) {
    test::Harness h;
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    Signal<bool> signal;
    std::vector<std::string> order;
    auto child = [](std::vector<std::string>* o) -> Routine {
        o->push_back("child start");
        co_await WaitFrames(2);
        o->push_back("child end");
    };
    // This lambda has captures, so it must stay a named local: the suspended body reaches signal
    // through the closure, which the coroutine does not copy.
    auto parent = [&](std::vector<std::string>* o) -> Routine {
        co_await child(o);
        o->push_back("parent after child");
        co_await signal.Wait();
        o->push_back("parent after signal");
    };
    host->StartRoutine(parent(&order));
    EXPECT_EQ(order, (std::vector<std::string>{"child start"}));
    h.Step(2);
    EXPECT_EQ(order.back(), "parent after child") << "the parent goes on in the child's last frame";
    h.Step(3);
    // Three entries are child start, child end and parent after child; the unset signal holds the
    // parent there for as many frames as pass.
    EXPECT_EQ(order.size(), 3u);
    signal.Set(true);
    EXPECT_FALSE(signal.Set(false)) << "a signal fires once";
    h.Step();
    EXPECT_EQ(order.back(), "parent after signal");
    EXPECT_TRUE(signal.Value());
}

TEST(Routines, ExceptionEndsRoutineWithReport) {
    test::Harness h;
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    LogCapture log;
    // The throw comes after a wait, so it happens inside Step and not inside StartRoutine; Step
    // must catch it for the checks below to run.
    auto handle = host->StartRoutine([]() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("step failed");
    }());
    h.Step();
    EXPECT_TRUE(handle.IsDone());
    EXPECT_TRUE(log.Contains("step failed"));
}

TEST(DelayedCalls, FireOnceAfterDelayAndDropWhenOwnerGone) {
    test::Harness h(0.25);
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    int fired = 0, orphan = 0;
    host->Invoke([&] { ++fired; }, 0.5);
    auto* other = GameObject::Create("other")->AddComponent<Host>();
    other->Invoke([&] { ++orphan; }, 0.5);
    Destroy(other->gameObject());
    host->gameObject()->SetActive(false);  // unlike routines, delayed calls go on
    // At 0.25 s a frame the 0.5 s delay is not over after one step and is over after the second.
    h.Step(1);
    EXPECT_EQ(fired, 0);
    h.Step(1);
    EXPECT_EQ(fired, 1);
    h.Step(4);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(orphan, 0);
}

TEST(Routines, SignalIsMainThreadOnlyInDebugBuilds) {
#if defined(NDEBUG) && !defined(TESSERA_THREAD_CHECKS)
    GTEST_SKIP() << "checked in debug builds only";
#else
    // The threadsafe style runs the death test in a freshly started process, so Set happens there
    // and the signal in this process stays unset.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    test::Harness h;
    Signal<int> signal;
    EXPECT_DEATH(std::thread([&] { signal.Set(1); }).join(), "Signal used off the main thread");
    EXPECT_FALSE(signal.IsSet());
#endif
}
