/*
 * Plays sequences frame by frame and compares the values they write, and the order of their
 * callbacks, with timelines worked out by hand. The fixture's tweens write to its x and y, its
 * notes append to one list of calls, and stepping the harness moves everything on by a quarter
 * second. Later tests cover nesting, ownership of the tweens inside, and what happens when a
 * callback or a destroyed target ends things early.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

namespace {
// Quarter-second frames and linear tweens give values that floats hold exactly, which is why the
// tests can compare whole samples with EXPECT_EQ. The tweens and callbacks capture this fixture by
// pointer.
struct SequenceTest : ::testing::Test {
    test::Harness h{0.25};
    float x = 0, y = 0;
    std::vector<std::string> calls;

    // Takes an end value but no start: the start is whatever x holds when the tween begins. A
    // second X placed later in a sequence therefore goes on from where the first one stopped.
    TweenPtr X(float end, float duration) {
        return Tween::To([this] { return x; }, [this](float v) { x = v; }, end, duration)
            ->SetEase(Ease::Linear);
    }
    TweenPtr Y(float end, float duration) {
        return Tween::To([this] { return y; }, [this](float v) { y = v; }, end, duration)
            ->SetEase(Ease::Linear);
    }
    TweenCallback Note(std::string name) {
        // The name is captured by copy, since the callback runs long after the argument is gone.
        return [this, name] { calls.push_back(name); };
    }
    // (x, y) after each of `frames` frames.
    std::vector<std::pair<float, float>> Sample(int frames) {
        std::vector<std::pair<float, float>> values;
        for (int i = 0; i < frames; ++i) {
            h.Step();
            values.emplace_back(x, y);
        }
        return values;
    }
};
}  // namespace

TEST_F(SequenceTest, AppendJoinIntervalCallbackYoyo) {
    // x 0->4 over [0,1], y 0->2 over [0,0.5], a pause, a callback at 1.5, x ->0 over [1.5,2.5].
    auto seq = Sequence::Create()
                   ->Append(X(4, 1))
                   ->Join(Y(2, 0.5f))
                   ->AppendInterval(0.5f)
                   ->AppendCallback(Note("cb"));
    seq->Append(X(0, 1));
    seq->SetLoops(2, LoopType::Yoyo)
        ->OnStepComplete(Note("step"))
        ->OnComplete(Note("complete"))
        ->OnKill(Note("kill"));
    // Passing false gives the length of one pass, 2.5 s; the default counts both loops, 5 s.
    EXPECT_EQ(seq->Duration(false), 2.5f);
    EXPECT_EQ(seq->Duration(), 5.0f);

    using V = std::vector<std::pair<float, float>>;
    EXPECT_EQ(Sample(10), (V{{1, 1},
                             {2, 2},
                             {3, 2},
                             {4, 2},
                             {4, 2},  // to the pause's end
                             {4, 2},
                             {3, 2},
                             {2, 2},
                             {1, 2},
                             {0, 2}}));
    // Ten frames end exactly on the turning point at 2.5 s: the step is reported there, but
    // completion waits for the second loop.
    EXPECT_EQ(calls, (std::vector<std::string>{"cb", "step"}));
    // And back: the second x tween first, then the first one with y.
    EXPECT_EQ(Sample(10),
              (V{{1, 2}, {2, 2}, {3, 2}, {4, 2}, {4, 2}, {4, 2}, {3, 2}, {2, 2}, {1, 1}, {0, 0}}));
    // The callback at 1.5 s fires again as the timeline passes it backwards, and completion is
    // reported before the kill.
    EXPECT_EQ(calls, (std::vector<std::string>{"cb", "step", "cb", "step", "complete", "kill"}));
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceTest, RestartLoopsRewindAndRepeatCallbacks) {
    auto seq = Sequence::Create()
                   ->PrependCallback(Note("begin"))
                   ->Append(X(2, 0.5f))
                   ->Append(X(6, 0.5f))
                   ->AppendCallback(Note("end"));
    seq->SetLoops(2);
    using V = std::vector<std::pair<float, float>>;
    // One pass takes a second, so the fourth frame lands on the loop boundary. Restart shows the
    // new pass's start there, 0, and not the 6 just reached; 6 stays visible only after the last
    // pass. The "end" callback still runs for both.
    EXPECT_EQ(Sample(8), (V{{1, 0}, {2, 0}, {4, 0}, {0, 0}, {1, 0}, {2, 0}, {4, 0}, {6, 0}}));
    EXPECT_EQ(calls, (std::vector<std::string>{"begin", "end", "begin", "end"}));
}

TEST_F(SequenceTest, InsertPrependDelaysAndEase) {
    // Y is first placed on [0.5, 1]; prepending 0.25 moves it to [0.75, 1.25]. X is then appended
    // at 1.25, waits out its delay until 1.5 and ends at 2.
    auto seq = Sequence::Create()
                   ->Insert(0.5f, Y(4, 0.5f))
                   ->PrependInterval(0.25f)
                   ->Append(X(4, 0.5f)->SetDelay(0.25f));  // delay counts as length
    seq->SetDelay(0.5f);
    // The sequence's own delay is not part of its duration, unlike the delay of a tween inside it,
    // so ten frames cover 0.5 + 2 s.
    EXPECT_EQ(seq->Duration(), 2.0f);
    using V = std::vector<std::pair<float, float>>;
    // Half a second of delay, y on [0.75, 1.25], x from 1.5 (after its own delay) to 2.
    EXPECT_EQ(Sample(10),
              (V{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 2}, {0, 4}, {0, 4}, {2, 4}, {4, 4}}));
    EXPECT_FALSE(seq->IsActive());

    // The sequence's own ease reshapes its whole timeline (default Linear), while its
    // tweens keep theirs (default OutQuad).
    x = 0;
    Sequence::Create()->Append(X(4, 1))->SetEase(Ease::InQuad);
    h.Step(2);
    EXPECT_EQ(x, 1) << "InQuad(0.5) = 0.25 of the way";
    y = 0;
    auto plain = Tween::To([this] { return y; }, [this](float v) { y = v; }, 4.0f, 1);
    auto outer = Sequence::Create()->Append(plain);
    EXPECT_EQ(outer->GetEase(), Ease::Linear);
    h.Step(2);
    EXPECT_EQ(y, 3) << "OutQuad(0.5) = 0.75";
}

TEST_F(SequenceTest, NestedSequencePlaysBackwardsInsideYoyo) {
    auto inner = Sequence::Create()->Append(X(2, 0.5f))->Append(X(4, 0.5f));
    auto outer = Sequence::Create()->AppendInterval(0.5f)->Append(inner)->Join(Y(4, 1));
    outer->SetLoops(2, LoopType::Yoyo);
    using V = std::vector<std::pair<float, float>>;
    // Join lines Y up with the start of the inner sequence, not with the pause before it, so x and
    // y climb together from 0.5 to 1.5 s. The way back retraces both halves of the inner sequence
    // in reverse order and ends with the pause.
    EXPECT_EQ(Sample(12), (V{{0, 0},
                             {0, 0},
                             {1, 1},
                             {2, 2},
                             {3, 3},
                             {4, 4},
                             {3, 3},
                             {2, 2},
                             {1, 1},
                             {0, 0},
                             {0, 0},
                             {0, 0}}));
    EXPECT_FALSE(outer->IsActive());
    EXPECT_FALSE(inner->IsActive()) << "nested tweens die with their sequence";
}

TEST_F(SequenceTest, NestedTweensBelongToTheSequence) {
    LogCapture log;
    // Echo is switched off around the misuse below, whose messages are expected; the capture still
    // records them.
    Log::SetEcho(false);
    auto child = X(4, 1)->OnKill(Note("child.kill"))->OnComplete(Note("child.complete"));
    auto seq = Sequence::Create()->Append(child);
    seq->OnKill(Note("seq.kill"));
    EXPECT_TRUE(child->IsNested());
    seq->Pause();
    h.Step(2);
    EXPECT_EQ(x, 0) << "a nested tween does not play on its own";
    // Both calls are refused and logged, and the child stays alive, as x moving after Play shows.
    child->Kill();
    child->Pause();
    EXPECT_EQ(log.Count("its sequence controls it"), 2);
    seq->Play();
    h.Step();
    EXPECT_EQ(x, 1);

    seq->Append(Y(1, 1));
    EXPECT_TRUE(log.Contains("Sequence Append refused: the sequence already started"));
    auto other = Sequence::Create();
    other->Append(child);
    other->Append(other);
    EXPECT_TRUE(log.Contains("the tween is in a sequence already"));
    EXPECT_TRUE(log.Contains("a sequence cannot hold itself"));
    Log::SetEcho(true);

    // Completing jumps x from 1 to 4 and kills the child before the sequence. The child's kill
    // callback runs, but its complete callback does not.
    seq->Complete();
    EXPECT_EQ(x, 4);
    EXPECT_EQ(calls, (std::vector<std::string>{"child.kill", "seq.kill"}))
        << "completing a sequence skips the callbacks inside it";
    EXPECT_FALSE(child->IsActive());
}

TEST_F(SequenceTest, KillFromTimelineCallbackStopsTheRest) {
    // The handle exists before the chain is built because the callback captures it by reference
    // and kills through it at 0.5 s.
    SequencePtr seq = Sequence::Create();
    seq->Append(X(4, 0.5f))
        ->AppendCallback([&] { seq->Kill(); })
        ->Append(Y(4, 0.5f))
        ->OnKill(Note("kill"))
        ->OnComplete(Note("complete"));
    // Four frames would be enough for Y to reach 4 as well if the sequence were not killed half
    // way.
    h.Step(4);
    EXPECT_EQ(x, 4);
    EXPECT_EQ(y, 0) << "the tween after the kill is never reached";
    EXPECT_EQ(calls, (std::vector<std::string>{"kill"}));
}

TEST_F(SequenceTest, DestroyedTargets) {
    auto* dying = GameObject::Create("Dying");
    auto* owner = GameObject::Create("Owner");
    int writes = 0;
    // The target belongs to the first tween alone, not to the sequence, so its destruction
    // silences that tween and leaves the joined one running.
    auto seq = Sequence::Create()
                   ->Append(X(4, 1)->SetTarget(dying)->OnUpdate([&] { ++writes; }))
                   ->Join(Y(4, 1));
    h.Step();
    DestroyImmediate(dying);
    h.Step(3);
    EXPECT_EQ(x, 1) << "an item whose target is gone is skipped";
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(y, 4) << "the rest of the sequence plays on";
    EXPECT_FALSE(seq->IsActive());

    x = 0;
    auto owned = Sequence::Create()->Append(X(4, 1));
    // Here the sequence itself has the target, so destroying the owner kills the whole of it and
    // runs its kill callback.
    owned->SetTarget(owner)->OnKill(Note("owned.kill"));
    h.Step();
    DestroyImmediate(owner);
    h.Step(3);
    EXPECT_EQ(x, 1);
    EXPECT_FALSE(owned->IsActive());
    EXPECT_EQ(calls, (std::vector<std::string>{"owned.kill"}));
}
