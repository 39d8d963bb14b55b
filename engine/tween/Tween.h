#pragma once
// Tweens: a value moves from where it is to an end value over a duration, eased.
//
//   Ref<Image> image(img);
//   Tween::To(img, [image] { return image->color(); },
//             [image](Color c) { image->SetColor(c); }, Color::clear(), 0.3f)
//       ->SetEase(Ease::InQuad)
//       ->OnComplete([] { ... });
//
// A tween is read through its getter when it starts (after its delay), then written through
// its setter once per frame by the engine's TweenManager in the animation stage of the frame.
// The tween value type comes from the getter: float, int, Vector2, Vector3 or Color.
//
// Targets. A tween may name the object it animates (SetTarget, or the first argument of To).
// The target is held weakly: once it is destroyed the tween is killed at the next update
// (OnKill runs, OnComplete does not) and no getter or setter is called again. Tweens keep
// running while their target's object is inactive. Tween::KillTarget stops every tween of a
// target. Shortcuts for engine objects ("anchored position", "image colour", ...) are To with
// the object as target and a getter/setter pair that reads and writes the property.
//
// Callbacks (and the getter and setter) run inside the engine's exception boundary: an
// exception is reported and the other tweens go on. A tween whose getter or setter throws is
// killed, so one fault is reported once and not every frame. Killing any tween, the running
// one included, is safe from inside any callback.
//
// Options are set before the tween starts (its first update); the ease may change any time.
// Handles stay valid after a tween is killed: a killed tween ignores every call.
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

class AnimationCurve;
class Sequence;
class Tween;
class TweenManager;
using TweenPtr = std::shared_ptr<Tween>;
using TweenCallback = std::function<void()>;

enum class LoopType {
    Restart,      // each loop starts again from the start value
    Yoyo,         // every other loop plays backwards
    Incremental,  // each loop starts where the last one ended (sequences: as Restart)
};

// The value type of a getter, and the types a tween can animate.
template <class Getter>
using TweenValueOf = std::decay_t<std::invoke_result_t<Getter&>>;
template <class T>
concept Tweenable = std::is_same_v<T, float> || std::is_same_v<T, int> ||
    std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Color>;

class Tween : public std::enable_shared_from_this<Tween> {
  public:
    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // ---- Making tweens (they play from the next tween update of the running engine; a
    // tween made during a frame's updates or routines moves in that frame's animation stage).

    // From the getter's value at start to `endValue` in `duration` seconds.
    template <class Getter, class Setter>
    static TweenPtr To(Getter getter, Setter setter, TweenValueOf<Getter> endValue, float duration);
    // The same, with `target` as the tween's target.
    template <class Getter, class Setter>
    static TweenPtr To(Object* target, Getter getter, Setter setter, TweenValueOf<Getter> endValue,
                       float duration);
    // A float from `from` to `to` handed to `onValue`; no getter.
    static TweenPtr Virtual(float from, float to, float duration,
                            std::function<void(float)> onValue);

    // Kills every playing or paused tween (sequences included) whose target is `target`;
    // with `complete` they first jump to their end. Returns how many were killed. Tweens
    // inside a sequence belong to the sequence and are not looked at.
    static int KillTarget(const Object* target, bool complete = false);
    // Whether `target` has a live tween.
    static bool IsTweening(const Object* target);

    // ---- Options (each returns the tween, for chaining)

    TweenPtr SetTarget(Object* target);
    TweenPtr SetEase(Ease ease);
    // `overshootOrAmplitude`: the overshoot of Back eases, the amplitude of Elastic ones;
    // `period`: the Elastic period (0: default).
    TweenPtr SetEase(Ease ease, float overshootOrAmplitude, float period = 0);
    // A custom ease: linear progress 0..1 in, eased progress out.
    TweenPtr SetEase(EaseFunction ease);
    // The curve is sampled over 0..1 (copied).
    TweenPtr SetEase(const AnimationCurve& curve);
    TweenPtr SetDelay(float seconds);
    // `loops` -1 loops forever; 0 reads as 1.
    TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: advance by the unscaled frame time, so the tween runs while the time scale is 0.
    TweenPtr SetUpdate(bool unscaledTime);
    // false: a completed tween stays alive (paused at its end) until killed, and can restart.
    TweenPtr SetAutoKill(bool autoKill);
    // The end value is an offset from the start value.
    TweenPtr SetRelative(bool relative = true);
    // Plays from the end value to the current value: the current value is read now, the
    // end value (or current + end value, when relative) is set at once, and the tween will
    // move back to the current value.
    TweenPtr From(bool relative = false);

    TweenPtr OnStart(TweenCallback fn);         // once, when it first starts after its delay
    TweenPtr OnUpdate(TweenCallback fn);        // every update, after the value is set
    TweenPtr OnStepComplete(TweenCallback fn);  // at the end of each loop
    TweenPtr OnComplete(TweenCallback fn);      // when the last loop ends
    TweenPtr OnKill(TweenCallback fn);          // when it is killed, however that happens

    // ---- Control (ignored on a killed tween, and on a tween inside a sequence, which its
    // sequence controls)

    // Stops the tween for good. With `complete` it first jumps to its end and calls
    // OnComplete; then OnKill.
    void Kill(bool complete = false);
    // Jumps to the end (of the current loop, for infinite loops) and calls OnComplete;
    // killed afterwards unless auto-kill is off. Callbacks inside a sequence are skipped.
    void Complete();
    void Pause();
    void Play();
    // Back to the start (delay included) and playing; the start value is written at once.
    void Restart();

    // ---- State

    bool IsActive() const { return active_; }
    bool IsPlaying() const { return active_ && playing_ && !complete_; }
    bool IsComplete() const { return complete_; }
    bool IsNested() const { return nested_; }
    // Played time, without the delay; with `includeLoops`, over every completed loop too.
    float Elapsed(bool includeLoops = true) const;
    // One loop's duration, or all loops' (infinity for infinite loops).
    float Duration(bool includeLoops = true) const;
    int Loops() const { return loops_; }
    int CompletedLoops() const;
    float Delay() const { return delay_; }
    Object* Target() const { return target_.Get(); }
    Ease GetEase() const { return ease_; }

  protected:
    Tween();

    // Reads start values; false if the tween was killed doing so.
    virtual bool Startup() = 0;
    // Shows the state now in loop_ / position_, coming from the given previous state.
    virtual void Apply(int prevLoop, double prevPosition, bool fromOrigin, bool callbacks) = 0;
    // Back to the start state without callbacks (loop_ and position_ are already 0).
    virtual void Rewind() = 0;
    virtual bool FromImpl(bool relative);
    virtual void KillChildren() {}
    // Drops every function the tween holds, so captured handles cannot keep it alive.
    virtual void Release();

    // Progress 0..1 through the current ease.
    float EasedProgress(float t) const;
    bool TargetGone() const { return hasTarget_ && !target_; }
    // Registers a new tween with the running engine's manager.
    static void Register(const TweenPtr& tween);
    void Fire(const TweenCallback& fn, const char* where);
    // `seconds` if it is a time (finite, not negative), else 0 with a log line.
    static float ValidSeconds(float seconds, const char* what);
    void KillNow();

    // Options.
    float duration_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    float delay_ = 0;
    Ease ease_ = kDefaultEase;
    std::optional<float> easeParam_;
    float easePeriod_ = 0;
    EaseFunction customEase_;
    bool unscaled_ = false;
    bool autoKill_ = true;
    bool relative_ = false;
    bool hasTarget_ = false;
    Ref<Object> target_;

    // State.
    double delayElapsed_ = 0;
    int loop_ = 0;
    double position_ = 0;  // within the current loop
    bool active_ = true;
    bool playing_ = true;
    bool started_ = false;     // start values read
    bool startFired_ = false;  // OnStart called
    bool complete_ = false;
    bool atOrigin_ = true;  // nothing shown since the start or the last rewind
    bool nested_ = false;   // owned by a sequence
    bool killing_ = false;

  private:
    friend class Sequence;
    friend class TweenManager;

    bool Controllable(const char* what) const;
    // Advances a top-level tween by `dt` seconds.
    void Advance(double dt);
    // Goes to `loop` / `position`, reading start values first if needed; `own` fires this
    // tween's callbacks, `inner` those of a sequence's items.
    void MoveTo(int loop, double position, bool own, bool inner, bool forceComplete = false);
    // Inside a sequence: go to `local` seconds from the item's start (delay included).
    void GotoLocal(double local, bool forward, bool callbacks);
    // Length as a sequence item: delay and every loop.
    double ItemLength() const { return delay_ + static_cast<double>(duration_) * loops_; }
    void CompleteNow();

    static TweenPtr Make(std::function<float()> g, std::function<void(float)> s, float end,
                         float duration);
    static TweenPtr Make(std::function<int()> g, std::function<void(int)> s, int end,
                         float duration);
    static TweenPtr Make(std::function<Vector2()> g, std::function<void(Vector2)> s, Vector2 end,
                         float duration);
    static TweenPtr Make(std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 end,
                         float duration);
    static TweenPtr Make(std::function<Color()> g, std::function<void(Color)> s, Color end,
                         float duration);

    TweenCallback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;
};

template <class Getter, class Setter>
TweenPtr Tween::To(Getter getter, Setter setter, TweenValueOf<Getter> endValue, float duration) {
    using T = TweenValueOf<Getter>;
    static_assert(Tweenable<T>, "tweens animate float, int, Vector2, Vector3 or Color");
    static_assert(std::is_invocable_v<Setter&, T>, "the setter must take the getter's type");
    return Make(std::function<T()>(std::move(getter)), std::function<void(T)>(std::move(setter)),
                endValue, duration);
}

template <class Getter, class Setter>
TweenPtr Tween::To(Object* target, Getter getter, Setter setter, TweenValueOf<Getter> endValue,
                   float duration) {
    auto tween = To(std::move(getter), std::move(setter), endValue, duration);
    tween->SetTarget(target);
    return tween;
}

}  // namespace engine
