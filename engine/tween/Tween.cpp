/*
 * Keeps the clock of a tween: its delay, loops, completion, callbacks and end. Advance turns frame
 * time into a loop and a position, GotoLocal does the same from a sequence's time, and both hand
 * over to MoveTo. MoveTo reads the start values on first use, stores the new state, has the
 * subclass show it through Apply and then fires the callbacks. KillNow ends the tween, and its
 * functions are let go later through Release. Callbacks may kill or restart the tween, so its
 * state is tested again after they run.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/log/Guard.h"
#include "engine/log/Log.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {
// Frame times are floats summed in doubles: a loop end this close counts as reached, so
// 60 frames of 1/60 s finish a one-second tween on the 60th frame.
constexpr double kEndSnap = 1e-5;

}  // namespace

float Tween::ValidSeconds(float seconds, const char* what) {
    if (std::isfinite(seconds) && seconds >= 0) return seconds;
    Log::Warning(fmt::format("tween {} {} is not a time; using 0", what, seconds));
    return 0;
}

Tween::Tween() = default;
Tween::~Tween() = default;

void Tween::Register(const TweenPtr& tween) {
    if (Engine* engine = Engine::Current()) {
        engine->Service<TweenManager>().Add(tween);
    } else {
        // An unregistered tween gets no Advance calls, so time never moves it.
        Log::Error("tween made with no engine running; it will not play");
    }
}

int Tween::KillTarget(const Object* target, bool complete) {
    Engine* engine = Engine::Current();
    TweenManager* manager = engine ? engine->FindService<TweenManager>() : nullptr;
    return manager ? manager->KillTarget(target, complete) : 0;
}

bool Tween::IsTweening(const Object* target) {
    Engine* engine = Engine::Current();
    TweenManager* manager = engine ? engine->FindService<TweenManager>() : nullptr;
    return manager && manager->IsTweening(target);
}

// ---- Options

TweenPtr Tween::SetTarget(Object* target) {
    target_ = Ref<Object>(target);
    // Kept apart from target_ so that TargetGone can tell a destroyed target from a tween that
    // never had one.
    hasTarget_ = target != nullptr;
    return shared_from_this();
}

TweenPtr Tween::SetEase(Ease ease) {
    ease_ = ease;
    // Parameters given for an earlier ease must not leak into this one.
    easeParam_.reset();
    easePeriod_ = 0;
    // Choosing Custom here keeps a function that was set before; with none, EasedProgress stays
    // linear.
    if (ease != Ease::Custom) customEase_ = nullptr;
    return shared_from_this();
}

TweenPtr Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    SetEase(ease);
    easeParam_ = overshootOrAmplitude;
    easePeriod_ = period;
    return shared_from_this();
}

TweenPtr Tween::SetEase(EaseFunction ease) {
    if (!ease) {
        Log::Warning("tween given an empty ease function; keeping its ease");
        return shared_from_this();
    }
    ease_ = Ease::Custom;
    customEase_ = std::move(ease);
    return shared_from_this();
}

TweenPtr Tween::SetEase(const AnimationCurve& curve) {
    // The lambda holds its own copy, so the caller's curve may change or go away.
    return SetEase([curve](float t) { return curve.Evaluate(t); });
}

TweenPtr Tween::SetDelay(float seconds) {
    // atOrigin_ stays true while the delay runs, so delayElapsed_ is needed to spot a tween that
    // is already waiting. Restart resets both, which opens these options again.
    if (nested_ || !atOrigin_ || delayElapsed_ > 0) {
        Log::Warning("tween delay set after it started or joined a sequence; ignored");
    } else {
        delay_ = ValidSeconds(seconds, "delay");
    }
    return shared_from_this();
}

TweenPtr Tween::SetLoops(int loops, LoopType type) {
    if (nested_ || !atOrigin_ || delayElapsed_ > 0) {
        Log::Warning("tween loops set after it started or joined a sequence; ignored");
        return shared_from_this();
    }
    if (loops < -1) {
        Log::Warning(fmt::format("tween loops {} make no sense; using 1", loops));
        loops = 1;
    }
    loops_ = loops == 0 ? 1 : loops;
    loopType_ = type;
    return shared_from_this();
}

TweenPtr Tween::SetUpdate(bool unscaledTime) {
    unscaled_ = unscaledTime;
    return shared_from_this();
}

TweenPtr Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return shared_from_this();
}

TweenPtr Tween::SetRelative(bool relative) {
    if (started_) {
        Log::Warning("tween made relative after it read its start value; ignored");
    } else {
        relative_ = relative;
    }
    return shared_from_this();
}

TweenPtr Tween::From(bool relative) {
    if (!active_) return shared_from_this();
    // started_ survives a Restart, so a tween that has read its start value is still refused after
    // being rewound.
    if (started_ || !atOrigin_) {
        Log::Warning("From() on a tween that already started; ignored");
    } else {
        FromImpl(relative);
    }
    return shared_from_this();
}

bool Tween::FromImpl(bool /*relative*/) {
    Log::Warning("From() needs a value tween; ignored");
    return false;
}

TweenPtr Tween::OnStart(TweenCallback fn) {
    if (active_) onStart_ = std::move(fn);  // a killed tween has let go of its functions
    return shared_from_this();
}
TweenPtr Tween::OnUpdate(TweenCallback fn) {
    if (active_) onUpdate_ = std::move(fn);
    return shared_from_this();
}
TweenPtr Tween::OnStepComplete(TweenCallback fn) {
    if (active_) onStepComplete_ = std::move(fn);
    return shared_from_this();
}
TweenPtr Tween::OnComplete(TweenCallback fn) {
    if (active_) onComplete_ = std::move(fn);
    return shared_from_this();
}
TweenPtr Tween::OnKill(TweenCallback fn) {
    if (active_) onKill_ = std::move(fn);
    return shared_from_this();
}

// ---- Control

bool Tween::Controllable(const char* what) const {
    if (!active_) return false;
    if (nested_) {
        Log::Warning(
            fmt::format("{} on a tween inside a sequence; its sequence controls it", what));
        return false;
    }
    return true;
}

void Tween::Kill(bool complete) {
    // A kill asked for while this one completes the tween is the same kill.
    if (killing_ || !Controllable("Kill")) return;
    // Callbacks may drop the last outside handle, so this one keeps the tween alive until the
    // method returns.
    auto self = shared_from_this();
    // Set before completing, so that a Kill from OnComplete returns at once and OnKill still runs
    // after OnComplete has finished.
    killing_ = true;
    if (complete) CompleteNow();
    KillNow();
}

// Skips the Controllable test, so it also ends tweens inside a sequence. The flags change before
// OnKill fires: the callback sees a dead tween, and a second call does nothing.
void Tween::KillNow() {
    if (!active_) return;
    killing_ = true;
    active_ = false;
    playing_ = false;
    KillChildren();
    Fire(onKill_, "tween OnKill");
}

void Tween::Complete() {
    if (!Controllable("Complete")) return;
    auto self = shared_from_this();
    CompleteNow();
    // A callback may have restarted the tween, which clears complete_; it then lives on instead of
    // being killed.
    if (active_ && complete_ && autoKill_) KillNow();
}

// Jumps straight to the end of the last loop, or of the current one when looping forever. With 3
// loops it goes to loop 2 at duration_, and the skipped loops get one OnStepComplete between them.
// The delay is marked as spent.
void Tween::CompleteNow() {
    if (complete_) return;
    delayElapsed_ = delay_;
    int last = loops_ == -1 ? loop_ : loops_ - 1;
    MoveTo(last, duration_, true, false, true);
}

void Tween::Pause() {
    if (Controllable("Pause")) playing_ = false;
}

void Tween::Play() {
    if (Controllable("Play")) playing_ = true;
}

// Leaves started_ and startFired_ alone, so the start values are not read again and OnStart does
// not fire a second time if it already has.
void Tween::Restart() {
    if (!Controllable("Restart")) return;
    auto self = shared_from_this();
    delayElapsed_ = 0;
    loop_ = 0;
    // The loop and position must be zero before Rewind, which relies on them.
    position_ = 0;
    complete_ = false;
    if (started_) Rewind();
    atOrigin_ = true;
    // Rewind may end up killing the tween, and a killed one must not be marked as playing.
    playing_ = active_;
}

// ---- State

float Tween::Elapsed(bool includeLoops) const {
    double loops = includeLoops ? static_cast<double>(loop_) * duration_ : 0.0;
    return static_cast<float>(position_ + loops);
}

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return duration_;
    if (loops_ == -1) return std::numeric_limits<float>::infinity();
    return duration_ * static_cast<float>(loops_);
}

// loop_ is the index of the current loop, so it equals the number finished until the tween
// completes. In the third of 3 loops it is 2; on completion the result becomes 3.
int Tween::CompletedLoops() const {
    if (!complete_) return loop_;
    return loops_ == -1 ? loop_ + 1 : loops_;
}

// ---- Stepping

float Tween::EasedProgress(float t) const {
    if (ease_ == Ease::Custom) {
        if (!customEase_) return t;
        // If the function throws, this linear value is what gets returned.
        float eased = t;
        Guarded("tween ease function", [&] { eased = customEase_(t); });
        return eased;
    }
    if (easeParam_) return EaseValue(ease_, t, *easeParam_, easePeriod_);
    return EaseValue(ease_, t);
}

void Tween::Fire(const TweenCallback& fn, const char* where) {
    if (!fn) return;
    TweenCallback call = fn;  // the callback may replace itself or kill the tween
    Guarded(where, call);
}

void Tween::Advance(double dt) {
    if (!active_ || !playing_ || complete_) return;
    auto self = shared_from_this();
    if (delayElapsed_ < delay_) {
        delayElapsed_ += dt;
        if (delayElapsed_ < delay_ - kEndSnap) return;
        // Time beyond the delay goes into the tween. With a delay of 0.5 and steps of 0.2, the
        // third step reaches 0.6 and passes on 0.1. The snap can end the delay slightly early,
        // hence the floor at 0.
        dt = std::max(0.0, delayElapsed_ - delay_);
        delayElapsed_ = delay_;
    }
    // Without a length there is nothing to divide by, so the tween completes in one step, even
    // when set to loop forever.
    if (duration_ <= 0) {
        MoveTo(loops_ == -1 ? 0 : loops_ - 1, 0, true, true, true);
    } else {
        double p = position_ + dt;
        // With duration 1, position 0.9 and a step of 0.3, p is 1.2: one loop done and position
        // 0.2 in the next. If that was the last loop, the block below holds it at position 1
        // instead.
        double loopsDone = std::floor((p + kEndSnap) / duration_);
        double loop = loop_ + loopsDone;
        // The snap may count a loop slightly before its end, which would leave a tiny negative
        // position.
        double position = std::max(0.0, p - loopsDone * duration_);
        // Compared as doubles, before the cast, because a huge step over a tiny duration could
        // exceed the range of int.
        if (loops_ != -1 && loop >= loops_) {
            loop = loops_ - 1;
            position = duration_;
        }
        if (loop > std::numeric_limits<int>::max() - 1) loop = 0;  // an infinite loop wraps
        MoveTo(static_cast<int>(loop), position, true, true);
    }
    if (active_ && complete_ && autoKill_) KillNow();
}

// Both Advance and GotoLocal end here. The order matters: start values, OnStart, new state, Apply,
// then OnUpdate, OnStepComplete and OnComplete, stopping as soon as one of them kills the tween.
void Tween::MoveTo(int loop, double position, bool own, bool inner, bool forceComplete) {
    auto self = shared_from_this();
    if (!started_) {
        if (!Startup()) return;
        started_ = true;
    }
    if (own && !startFired_) {
        startFired_ = true;
        Fire(onStart_, "tween OnStart");
        if (!active_) return;
    }
    // Taken after OnStart, since that callback may itself move the tween.
    int prevLoop = loop_;
    double prevPosition = position_;
    bool wasComplete = complete_;
    bool fromOrigin = atOrigin_;
    int doneBefore = CompletedLoops();
    loop_ = loop;
    position_ = position;
    atOrigin_ = false;
    // A zero duration would look finished at position 0, so it completes only when forced. The
    // same goes for infinite loops.
    complete_ = forceComplete ||
                (duration_ > 0 && loops_ != -1 && loop >= loops_ - 1 && position >= duration_);
    Apply(prevLoop, prevPosition, fromOrigin, inner);
    if (!active_ || !own) return;
    Fire(onUpdate_, "tween OnUpdate");
    if (!active_) return;
    // Fires once per move, however many loops the move passed.
    if (CompletedLoops() > doneBefore) {
        Fire(onStepComplete_, "tween OnStepComplete");
        if (!active_) return;
    }
    // complete_ is read again here, so a restart from an earlier callback suppresses OnComplete;
    // wasComplete stops it from firing twice.
    if (complete_ && !wasComplete) Fire(onComplete_, "tween OnComplete");
}

// Time may run either way here. With delay 0.5, duration 1 and 2 loops, local 1.75 gives loop 1 at
// 0.25, and local 2.5 or later gives loop 1 at its end.
void Tween::GotoLocal(double local, bool forward, bool callbacks) {
    if (!active_) return;
    if (TargetGone()) {
        KillNow();  // like a top-level tween; the sequence plays on
        return;
    }
    double t = local - delay_;
    if (t < 0) {
        // Before its delay has passed, an item that never started leaves its value alone; one that
        // did is put back at its start.
        if (!started_) return;
        t = 0;
    }
    if (duration_ <= 0) {
        // With no length, direction decides the state: forwards shows the completed end, backwards
        // the start.
        if (forward)
            MoveTo(loops_ - 1, 0, callbacks, callbacks, true);
        else
            MoveTo(0, 0, callbacks, callbacks);
        return;
    }
    double loopsDone = std::floor((t + kEndSnap) / duration_);
    if (loopsDone >= loops_) {
        MoveTo(loops_ - 1, duration_, callbacks, callbacks);
    } else {
        MoveTo(static_cast<int>(loopsDone), std::max(0.0, t - loopsDone * duration_), callbacks,
               callbacks);
    }
}

void Tween::Release() {
    onStart_ = onUpdate_ = onStepComplete_ = onComplete_ = onKill_ = nullptr;
    customEase_ = nullptr;
}

}  // namespace engine
