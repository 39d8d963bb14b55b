// Value tweens: one getter/setter pair, a start, an end and the change between them.
#include <cmath>

#include "engine/log/Guard.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

// For int the scaled change is rounded to the nearest whole number, halves away from zero: a
// change of 5 at 0.5 gives 3, and -5 gives -3. A plain cast would cut toward zero and lag behind.
template <class T>
T Offset(const T& change, float amount) {
    if constexpr (std::is_same_v<T, int>)
        return static_cast<int>(std::lround(static_cast<float>(change) * amount));
    else
        return change * amount;
}

template <class T>
class Tweener final : public Tween {
  public:
    Tweener(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
        : getter_(std::move(getter)), setter_(std::move(setter)), endArg_(end) {
        duration_ = ValidSeconds(duration, "duration");
    }

  protected:
    // Reads the start value here rather than in the constructor, so the tween leaves from whatever
    // the getter returns when it starts. False means there was no getter or it failed, and start,
    // end and change are then left as they were.
    bool Startup() override {
        if (TargetGone()) return true;  // nothing to read; Apply will not write either
        T current{};
        if (!Read(current)) return false;
        start_ = current;
        end_ = relative_ ? current + endArg_ : endArg_;
        change_ = end_ - start_;
        return true;
    }

    // Turns the tween round: the given value becomes the start and the current one the end. With a
    // current value of 10 and a relative 3 it runs from 13 to 10, change -3. It sets started_
    // itself because both ends are settled here, and writes the start at once so the target jumps
    // there.
    bool FromImpl(bool relative) override {
        if (TargetGone()) return false;
        T current{};
        if (!Read(current)) return false;
        start_ = relative ? current + endArg_ : endArg_;
        end_ = current;
        change_ = end_ - start_;
        started_ = true;
        Write(start_);
        // The write above can end in KillNow, so success is read from active_ only after it.
        return active_;
    }

    void Apply(int, double, bool, bool) override { Write(ValueNow()); }
    void Rewind() override { Write(ValueNow()); }

    // Emptying both functions frees what they captured. Read and Write test for an empty function,
    // so a late call does nothing.
    void Release() override {
        Tween::Release();
        getter_ = nullptr;
        setter_ = nullptr;
    }

  private:
    // From 10 to 20 over 2 seconds, position 0.5 gives t = 0.25 and, with linear easing, 12.5. In
    // an odd Yoyo loop t becomes 0.75, giving 17.5. In Incremental loop 2 two whole changes are
    // added, giving 32.5.
    T ValueNow() const {
        // A zero duration cannot be divided by, so such a tween is at its start until complete_ is
        // set, then at its end.
        float t =
            duration_ > 0 ? static_cast<float>(position_ / duration_) : (complete_ ? 1.f : 0.f);
        if (loopType_ == LoopType::Yoyo && loop_ % 2 == 1) t = 1 - t;
        float eased = EasedProgress(t);
        // Exact ends: a finished tween shows exactly its end value.
        T value = eased == 1 ? end_ : eased == 0 ? start_ : start_ + Offset(change_, eased);
        if (loopType_ == LoopType::Incremental && loop_ > 0)
            value = value + Offset(change_, static_cast<float>(loop_));
        return value;
    }

    bool Read(T& out) {
        if (!getter_) return false;
        if (Guarded("tween getter", [&] { out = getter_(); })) return true;
        KillNow();
        return false;
    }

    // A setter that fails kills the tween, so it is not called again on later frames.
    void Write(const T& value) {
        if (!active_ || !setter_ || TargetGone()) return;
        if (!Guarded("tween setter", [&] { setter_(value); })) KillNow();
    }

    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T endArg_;
    T start_{}, end_{}, change_{};
};

template <class T>
TweenPtr MakeTweener(std::function<T()> getter, std::function<void(T)> setter, T end,
                     float duration) {
    return std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), end, duration);
}
}  // namespace

TweenPtr Tween::Make(std::function<float()> g, std::function<void(float)> s, float end,
                     float duration) {
    auto t = MakeTweener(std::move(g), std::move(s), end, duration);
    Register(t);
    return t;
}

TweenPtr Tween::Make(std::function<int()> g, std::function<void(int)> s, int end, float duration) {
    auto t = MakeTweener(std::move(g), std::move(s), end, duration);
    Register(t);
    return t;
}

TweenPtr Tween::Make(std::function<Vector2()> g, std::function<void(Vector2)> s, Vector2 end,
                     float duration) {
    auto t = MakeTweener(std::move(g), std::move(s), end, duration);
    Register(t);
    return t;
}

TweenPtr Tween::Make(std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 end,
                     float duration) {
    auto t = MakeTweener(std::move(g), std::move(s), end, duration);
    Register(t);
    return t;
}

TweenPtr Tween::Make(std::function<Color()> g, std::function<void(Color)> s, Color end,
                     float duration) {
    auto t = MakeTweener(std::move(g), std::move(s), end, duration);
    Register(t);
    return t;
}

// The getter and setter share one heap float, which stands in for a target's property: Startup
// reads `from` out of it, and each write updates it before onValue sees the number.
TweenPtr Tween::Virtual(float from, float to, float duration, std::function<void(float)> onValue) {
    auto value = std::make_shared<float>(from);
    return Make([value] { return *value; },
                [value, onValue = std::move(onValue)](float v) {
                    *value = v;
                    if (onValue) onValue(v);
                },
                to, duration);
}

}  // namespace engine
