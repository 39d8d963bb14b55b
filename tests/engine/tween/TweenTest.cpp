/*
 * Exercises single tweens through a stepped engine: values per frame, loops, delays, callbacks,
 * and the ways a tween can end. The fixture's tweens read and write its x, and recorded callbacks
 * go into one list, so tests can compare values and event order together. Tweens advance after
 * component updates within a frame, in the order they were made, and several tests depend on that
 * order. A handle may outlive its tween or even its engine, so the tests also call methods on dead
 * handles.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

namespace {
// Frames of a quarter second: tween positions land on exact binary fractions.
struct TweenTest : ::testing::Test {
    test::Harness h{0.25};
    float x = 0;
    std::vector<std::string> calls;

    // Many callers drop the returned handle and the tween still plays to its end, so running does
    // not depend on the caller holding it. It starts from the value x has when the tween begins,
    // which is why tests reset x between cases.
    TweenPtr Linear(float end, float duration) {
        return Tween::To([this] { return x; }, [this](float v) { x = v; }, end, duration)
            ->SetEase(Ease::Linear);
    }
    // Records every callback of `t` under `name`.
    TweenPtr Recorded(TweenPtr t, const std::string& name) {
        // Start, step, complete and kill are recorded, not updates. Setting one of these callbacks
        // again on the returned tween replaces the recording, so a test that does so will not find
        // that event in the list.
        return t->OnStart([this, name] { calls.push_back(name + ".start"); })
            ->OnStepComplete([this, name] { calls.push_back(name + ".step"); })
            ->OnComplete([this, name] { calls.push_back(name + ".complete"); })
            ->OnKill([this, name] { calls.push_back(name + ".kill"); });
    }
    std::vector<float> Sample(int frames) {
        std::vector<float> values;
        for (int i = 0; i < frames; ++i) {
            h.Step();
            values.push_back(x);
        }
        return values;
    }
};

// A component whose value a tween drives; the setter below reaches it by raw pointer, so
// a setter call after destruction is a use after free that the sanitizer build reports.
struct Holder : Component {
    float value = 0;
};
}  // namespace

TEST_F(TweenTest, LinearAndDefaultOutQuadValuesPerFrame) {
    auto linear = Linear(8, 1);
    EXPECT_EQ(Sample(4), (std::vector<float>{2, 4, 6, 8}));
    EXPECT_FALSE(linear->IsActive()) << "auto-killed at its end";

    x = 0;
    auto eased = Tween::To([this] { return x; }, [this](float v) { x = v; }, 8.0f, 1);
    EXPECT_EQ(eased->GetEase(), Ease::OutQuad);
    // 8 * (1 - (1 - t)^2)
    EXPECT_EQ(Sample(4), (std::vector<float>{3.5f, 6, 7.5f, 8}));
}

TEST_F(TweenTest, OtherValueTypes) {
    Vector2 v2{0, 0};
    Vector3 v3{0, 0, 0};
    Color c = Color::black();
    int n = 0;
    Tween::To([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2{4, -8}, 1)
        ->SetEase(Ease::Linear);
    Tween::To([&] { return v3; }, [&](Vector3 v) { v3 = v; }, Vector3{4, 8, 12}, 1)
        ->SetEase(Ease::Linear);
    Tween::To([&] { return c; }, [&](Color v) { c = v; }, Color{1, 0.5f, 0, 0}, 1)
        ->SetEase(Ease::Linear);
    Tween::To([&] { return n; }, [&](int v) { n = v; }, 10, 1)->SetEase(Ease::Linear);
    h.Step(2);
    EXPECT_EQ(v2, (Vector2{2, -4}));
    EXPECT_EQ(v3, (Vector3{2, 4, 6}));
    // Black starts with alpha 1, so half way to alpha 0 is 0.5.
    EXPECT_EQ(c, (Color{0.5f, 0.25f, 0, 0.5f}));
    EXPECT_EQ(n, 5);
    h.Step();
    EXPECT_EQ(n, 8) << "7.5 rounds to 8";
}

TEST_F(TweenTest, DelayAndCallbackOrder) {
    int updates = 0;
    auto t = Recorded(Linear(4, 0.5f)->SetDelay(0.5f), "t")->OnUpdate([&] { ++updates; });
    h.Step();
    EXPECT_TRUE(calls.empty()) << "nothing before the delay is over";
    h.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"t.start"})) << "starts as the delay ends";
    EXPECT_EQ(x, 0);
    h.Step();
    EXPECT_EQ(x, 2);
    h.Step();
    EXPECT_EQ(x, 4);
    // The frame that ends the delay already counts as an update at position 0, so there are three
    // updates for two frames of movement.
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(calls, (std::vector<std::string>{"t.start", "t.step", "t.complete", "t.kill"}));
    // Elapsed leaves out the delay and can still be read after the tween was killed.
    EXPECT_EQ(t->Elapsed(), 0.5f);
}

TEST_F(TweenTest, LoopTypes) {
    struct Case {
        LoopType type;
        std::vector<float> values;
    };
    // The fourth frame falls on the loop boundary and tells the types apart: Restart already shows
    // 0 again, while Yoyo and Incremental show 4. From there Yoyo goes back down and Incremental
    // adds another 4.
    const Case cases[] = {
        {LoopType::Restart, {1, 2, 3, 0, 1, 2, 3, 4}},
        {LoopType::Yoyo, {1, 2, 3, 4, 3, 2, 1, 0}},
        {LoopType::Incremental, {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const auto& c : cases) {
        x = 0;
        calls.clear();
        auto t = Recorded(Linear(4, 1)->SetLoops(2, c.type), "t");
        EXPECT_EQ(Sample(8), c.values) << static_cast<int>(c.type);
        // A step is reported at the end of both loops, the last one included, and comes before
        // completion.
        EXPECT_EQ(calls, (std::vector<std::string>{"t.start", "t.step", "t.step", "t.complete",
                                                   "t.kill"}));
        EXPECT_EQ(t->CompletedLoops(), 2);
    }

    x = 0;
    auto forever = Linear(4, 1)->SetLoops(-1, LoopType::Yoyo);
    // 406 frames are 101.5 s. After an odd number of finished loops the yoyo is running backwards,
    // and half way down from 4 is 2.
    h.Step(4 * 101 + 2);  // 101 loops and a half: on its way back
    EXPECT_TRUE(forever->IsPlaying());
    EXPECT_EQ(x, 2);
    EXPECT_EQ(forever->CompletedLoops(), 101);
    EXPECT_EQ(forever->Duration(), std::numeric_limits<float>::infinity());
}

TEST_F(TweenTest, RelativeAndFrom) {
    x = 10;
    // Relative makes the given 5 an offset from the start value: 10 + 5 = 15.
    Linear(5, 1)->SetRelative();
    h.Step(4);
    EXPECT_EQ(x, 15);

    x = 10;
    // From swaps the ends: the tween runs from the given 2 to the value x had, 10, so half way is
    // 6.
    Linear(2, 1)->From();
    EXPECT_EQ(x, 2) << "a From tween shows its start at once";
    h.Step(2);
    EXPECT_EQ(x, 6);
    h.Step(2);
    EXPECT_EQ(x, 10);

    x = 10;
    // With true, the given value is an offset from the current one, so the tween starts at 10 + 4
    // = 14 and returns to 10. From writes at once, before the delay is even set.
    Linear(4, 1)->From(true)->SetDelay(0.5f);
    EXPECT_EQ(x, 14);
    h.Step(2);
    EXPECT_EQ(x, 14) << "holds the From value through the delay";
    h.Step(4);
    EXPECT_EQ(x, 10);
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
    auto plain = Recorded(Linear(4, 1), "plain");
    h.Step(2);
    plain->Kill();
    EXPECT_EQ(x, 2);
    EXPECT_FALSE(plain->IsActive());
    EXPECT_EQ(calls, (std::vector<std::string>{"plain.start", "plain.kill"}));
    plain->Kill();
    h.Step(4);
    EXPECT_EQ(x, 2) << "a killed tween writes nothing more";

    calls.clear();
    auto completed = Recorded(Linear(8, 1), "done");
    h.Step();
    // Passing true jumps to the end value and runs the step and complete callbacks before the kill
    // one; a plain Kill leaves the value where it is and runs the kill callback alone.
    completed->Kill(true);
    EXPECT_EQ(x, 8);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"done.start", "done.step", "done.complete", "done.kill"}));

    calls.clear();
    x = 0;
    auto unstarted = Recorded(Linear(8, 1)->SetDelay(5), "late");
    h.Step();
    // One frame into a delay of five seconds nothing has started, so completing must also run the
    // start callback, to keep the order the same as in a normal run.
    unstarted->Kill(true);
    EXPECT_EQ(x, 8) << "completing reads the start value first, even inside the delay";
    EXPECT_EQ(calls,
              (std::vector<std::string>{"late.start", "late.step", "late.complete", "late.kill"}));
}

TEST_F(TweenTest, PausePlayCompleteRestart) {
    // With auto-kill on, Complete would end the tween for good and Restart would have nothing to
    // revive. It is also why no kill appears in the calls.
    auto t = Recorded(Linear(4, 1)->SetAutoKill(false), "t");
    h.Step();
    t->Pause();
    h.Step(3);
    EXPECT_EQ(x, 1);
    EXPECT_FALSE(t->IsPlaying());
    t->Play();
    h.Step();
    EXPECT_EQ(x, 2);
    // Two playing frames count; the three paused ones do not.
    EXPECT_EQ(t->Elapsed(), 0.5f);
    t->Complete();
    EXPECT_EQ(x, 4);
    EXPECT_TRUE(t->IsActive()) << "auto-kill is off";
    EXPECT_TRUE(t->IsComplete());
    t->Restart();
    EXPECT_EQ(x, 0) << "restart writes the start value at once";
    h.Step();
    EXPECT_EQ(x, 1);
    h.Step(3);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"t.start", "t.step", "t.complete", "t.step", "t.complete"}))
        << "OnStart runs once";
    EXPECT_TRUE(t->IsActive());
}

TEST_F(TweenTest, UnscaledTweenRunsWhileTimeIsStopped) {
    h.engine().Time().timeScale = 0;
    float scaled = 0;
    Tween::To([&] { return scaled; }, [&](float v) { scaled = v; }, 4.0f, 1)->SetEase(Ease::Linear);
    Linear(4, 1)->SetUpdate(true);
    h.Step(2);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(scaled, 0);
    // At half scale a frame gives the scaled tween 0.125 s, so two frames move it a quarter of the
    // way, to 1. The unscaled one still gets full quarter seconds and finishes.
    h.engine().Time().timeScale = 0.5f;
    h.Step(2);
    EXPECT_EQ(x, 4);
    EXPECT_EQ(scaled, 1);
}

TEST_F(TweenTest, KeepsRunningWhileTargetIsInactive) {
    auto* go = GameObject::Create("Panel");
    auto* holder = go->AddComponent<Holder>();
    Tween::To(
        holder, [holder] { return holder->value; }, [holder](float v) { holder->value = v; }, 4.0f,
        1)
        ->SetEase(Ease::Linear);
    h.Step();
    // Deactivating is not destroying: the tween keeps its target and goes on writing to it.
    go->SetActive(false);
    h.Step(3);
    EXPECT_EQ(holder->value, 4);
}

TEST_F(TweenTest, TargetDestroyedMidTween) {
    auto* go = GameObject::Create("Panel");
    auto* holder = go->AddComponent<Holder>();
    auto* component = GameObject::Create("Other")->AddComponent<Holder>();
    // A target that dies in the middle of a frame, from an earlier tween's callback.
    Tween::Virtual(0, 1, 0.5f, nullptr)->OnComplete([component] {
        DestroyImmediate(component->gameObject());
    });
    int writes = 0;
    // This tween is tied to the game object, the later one to a component; the death of either
    // must stop the calls into the raw pointers captured here.
    auto onObject = Recorded(Tween::To(
                                 go, [holder] { return holder->value; },
                                 [holder, &writes](float v) {
                                     holder->value = v;
                                     ++writes;
                                 },
                                 4.0f, 1),
                             "go");
    int lateWrites = 0;
    Tween::To(
        component, [component] { return component->value; },
        [component, &lateWrites](float v) {
            component->value = v;
            ++lateWrites;
        },
        4.0f, 1);
    h.Step();
    EXPECT_EQ(writes, 1);
    // Destroy takes effect at the end of the frame, so the tween still makes its second write,
    // unlike after DestroyImmediate.
    Destroy(go);
    h.Step();  // go dies at the end of this frame
    EXPECT_EQ(writes, 2);
    h.Step(4);
    // Losing the target runs the kill callback but neither step nor complete.
    EXPECT_EQ(calls, (std::vector<std::string>{"go.start", "go.kill"}));
    EXPECT_FALSE(onObject->IsActive());
    EXPECT_EQ(lateWrites, 1) << "no write after the target died mid-frame";
    EXPECT_EQ(h.engine().Service<TweenManager>().ActiveCount(), 0);
}

TEST_F(TweenTest, KillTarget) {
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B");
    float y = 0;
    // One tween gets its target by SetTarget and the other as the first argument of To; KillTarget
    // finds both, hence the 2.
    auto a1 = Recorded(Linear(4, 1)->SetTarget(a), "a1");
    auto a2 = Tween::To(
                  a, [&] { return y; }, [&](float v) { y = v; }, 8.0f, 1)
                  ->SetEase(Ease::Linear);
    float z = 0;
    auto onB = Tween::To(
        b, [&] { return z; }, [&](float v) { z = v; }, 4.0f, 1);
    h.Step();
    EXPECT_TRUE(Tween::IsTweening(a));
    EXPECT_EQ(Tween::KillTarget(a), 2);
    EXPECT_FALSE(Tween::IsTweening(a));
    EXPECT_EQ(x, 1);
    EXPECT_EQ(calls.back(), "a1.kill");
    EXPECT_TRUE(onB->IsActive());

    // With true, the tweens are completed before they are killed, so z jumps to its end value.
    EXPECT_EQ(Tween::KillTarget(b, true), 1);
    EXPECT_EQ(z, 4);
    EXPECT_EQ(Tween::KillTarget(nullptr), 0);
}

TEST_F(TweenTest, KillingFromCallbacksIsSafe) {
    auto* target = GameObject::Create("T");
    float y = 0, z = 0;
    // Kills itself from its own update.
    TweenPtr self;
    self = Recorded(Linear(4, 1), "self")->OnUpdate([&] {
        if (x >= 2) self->Kill(true);
    });
    // Kills every tween of a target, its own included, from its step callback.
    Recorded(Tween::To(
                 target, [&] { return y; }, [&](float v) { y = v; }, 4.0f, 0.25f),
             "a");
    // This step callback replaces the recorded one, so no "b.step" appears below.
    Recorded(Tween::To(
                 target, [&] { return z; }, [&](float v) { z = v; }, 4.0f, 1),
             "b")
        ->OnStepComplete([&] { Tween::KillTarget(target); });
    h.Step();
    EXPECT_EQ(y, 4);
    // In the second frame x reaches 2 and the tween completes itself from inside its own update.
    // In the fourth, b writes 4 and its step callback then kills it before completion can be
    // reported.
    h.Step(4);
    EXPECT_EQ(x, 4);
    EXPECT_EQ(z, 4);
    EXPECT_EQ(calls, (std::vector<std::string>{"self.start", "a.start", "a.step", "a.complete",
                                               "a.kill", "b.start", "self.step", "self.complete",
                                               "self.kill", "b.kill"}))
        << "b is killed in its last step, so it never completes";
    self.reset();
    EXPECT_EQ(h.engine().Service<TweenManager>().ActiveCount(), 0);

    // Everything killed from a callback while other tweens are mid-update.
    calls.clear();
    x = 0;
    // Made first, so its update callback runs before the second tween's turn. The second is killed
    // without ever starting and never writes to x, which keeps the 1 written by the first.
    auto first = Recorded(Linear(4, 1), "first")->OnUpdate([&] {
        h.engine().Service<TweenManager>().KillAll();
    });
    auto second = Recorded(Linear(4, 1), "second");
    h.Step(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first.start", "first.kill", "second.kill"}))
        << "the second tween is killed before its turn in the same update";
    EXPECT_EQ(x, 1);
}

TEST_F(TweenTest, ExceptionsAreReportedAndOthersGoOn) {
    LogCapture log;
    Log::SetEcho(false);
    float y = 0;
    auto noisy = Linear(4, 1)->OnUpdate([] { throw std::runtime_error("update blew up"); });
    auto broken =
        Tween::To([&] { return y; }, [](float) { throw std::runtime_error("bad set"); }, 4.0f, 1);
    float z = 0;
    Tween::To([&] { return z; }, [&](float v) { z = v; }, 4.0f, 1)->SetEase(Ease::Linear);
    h.Step(2);
    Log::SetEcho(true);
    EXPECT_EQ(z, 2);
    EXPECT_EQ(x, 2) << "a throwing callback does not stop its tween";
    EXPECT_TRUE(noisy->IsActive());
    EXPECT_FALSE(broken->IsActive()) << "a throwing setter kills its tween";
    // The callback throws in both frames because its tween lives on; the setter throws once, since
    // its tween is killed right there.
    EXPECT_EQ(log.Count("update blew up"), 2);
    EXPECT_EQ(log.Count("bad set"), 1);
}

TEST_F(TweenTest, StartFrameOfNewTweens) {
    struct Starter : Component {
        TweenTest* test;
        explicit Starter(TweenTest* t) : test(t) {}
        void Update() override {
            // The flag keeps later updates from making more tweens on x.
            if (!started) test->Linear(4, 1);
            started = true;
        }
        bool started = false;
    };
    GameObject::Create("S")->AddComponent<Starter>(this);
    h.Step();
    EXPECT_EQ(x, 1) << "made in an update: moves in the same frame";

    float y = 0;
    // Ends after one frame, so its callback makes the new tween while the tweens are being
    // updated. The new one waits for the next frame, unlike one made in a component's Update.
    Tween::Virtual(0, 1, 0.25f, nullptr)->OnComplete([&] {
        Tween::To([&] { return y; }, [&](float v) { y = v; }, 4.0f, 1)->SetEase(Ease::Linear);
    });
    h.Step();
    EXPECT_EQ(y, 0) << "made by a tween callback: moves from the next frame";
    h.Step();
    EXPECT_EQ(y, 1);
}

TEST_F(TweenTest, HandlesDoNotLeakOrOutliveTheEngine) {
    std::weak_ptr<Tween> watch;
    {
        TweenPtr t = Linear(4, 0.25f);
        // The tween's callback owns a handle to the tween, a cycle that reference counting cannot
        // break. Only dropping the stored functions when the tween ends lets the weak pointer
        // expire.
        t->OnComplete([t] {});  // the tween holds itself
        watch = t;
    }
    h.Step(2);
    EXPECT_TRUE(watch.expired()) << "functions are released once the tween is dropped";

    int kills = 0;
    TweenPtr survivor;
    {
        // A second engine that ends with this block, while the handle declared outside stays. The
        // calls on it afterwards must neither revive the tween nor run its kill callback.
        test::Harness other;
        survivor = Tween::Virtual(0, 1, 10, nullptr)->OnKill([&] { ++kills; });
        other.Step();
    }
    survivor->Kill(true);
    survivor->Restart();
    EXPECT_FALSE(survivor->IsActive());
    EXPECT_EQ(kills, 0) << "the engine's end drops its tweens without callbacks";
}

TEST_F(TweenTest, BadOptionsAreLoggedAndIgnored) {
    LogCapture log;
    Log::SetEcho(false);
    // The delay and loop count given here are refused, and the defaults stay: no delay and one
    // loop. A loop count of -1 means endless, but other negative counts are not accepted for it.
    auto t = Linear(4, -1)->SetDelay(std::nanf(""))->SetLoops(-5);
    h.Step();
    // The tween is already over by now, so neither setting is taken up: the loops stay at 1 and
    // the delay at 0.
    t->SetLoops(3);
    t->SetDelay(1);
    Log::SetEcho(true);
    EXPECT_EQ(x, 4) << "a negative duration reads as 0: done at the first update";
    EXPECT_EQ(t->Loops(), 1);
    EXPECT_EQ(t->Delay(), 0);
    EXPECT_TRUE(log.Contains("tween duration -1 is not a time"));
    EXPECT_TRUE(log.Contains("make no sense"));
    EXPECT_EQ(log.Count("ignored"), 2);
}
