/*
 * Holds the registered tweens and moves them once per frame from an animation-stage hook. Update
 * works on a copy of the list, because callbacks may add, kill or nest tweens while it runs, and
 * Purge then clears out what is finished. A tween killed between updates stays listed until the
 * next Purge, so the queries and bulk actions filter on active_ and nested_ themselves.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/log/Guard.h"

namespace engine {

TweenManager::TweenManager(Engine& engine) : engine_(engine) {
    hook_ = engine_.AddFrameHook(FrameStage::Animation, [this] {
        Update(engine_.Time().deltaTime, engine_.Time().unscaledDeltaTime);
    });
}

TweenManager::~TweenManager() {
    // The hook captures this, so it has to go before the object does.
    engine_.RemoveFrameHook(hook_);
    // The scenes are gone by now: no callback may run, only the held functions go.
    for (auto& tween : tweens_) {
        tween->active_ = false;
        tween->playing_ = false;
        tween->Release();
    }
}

TweenManager& TweenManager::Current() {
    return Engine::Get().Service<TweenManager>();
}

void TweenManager::Add(TweenPtr tween) {
    tweens_.push_back(std::move(tween));
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    // A nested pass would advance tweens twice in one frame.
    if (updating_) return;  // called again from a callback
    updating_ = true;
    // The copied pointers also keep each tween alive through the loop. A tween added by a callback
    // first moves in the next update.
    auto tweens = tweens_;  // callbacks may add and kill tweens
    for (auto& tween : tweens) {
        if (!tween->active_ || tween->nested_) continue;
        // Tested before the playing check, so a paused or completed tween is also killed once its
        // target is gone.
        if (tween->TargetGone()) {
            tween->KillNow();
            continue;
        }
        if (!tween->playing_ || tween->complete_) continue;
        double dt = tween->unscaled_ ? unscaledDeltaTime : deltaTime;
        Guarded("tween update", [&] { tween->Advance(dt); });
    }
    updating_ = false;
    Purge();
}

// Nested tweens only leave the list, since their sequence still needs their functions; killed ones
// are released as well.
void TweenManager::Purge() {
    if (updating_) return;
    std::vector<TweenPtr> dropped;
    auto gone = [](const TweenPtr& t) { return !t->active_ || t->nested_; };
    for (auto& t : tweens_)
        if (!t->active_) dropped.push_back(t);
    std::erase_if(tweens_, gone);
    // Released after the erase, because destroying captured objects can run other code, which then
    // finds the list already consistent.
    for (auto& t : dropped) t->Release();
}

// Runs the action on each live top-level tween of the target. The result counts matches, not
// changes: pausing a tween that is already paused still counts.
template <class F>
int TweenManager::ForTarget(const Object* target, F&& action) {
    if (!target) return 0;
    int count = 0;
    // The action can run callbacks that add tweens, which would invalidate iterators into tweens_.
    auto tweens = tweens_;
    for (auto& tween : tweens) {
        if (!tween->active_ || tween->nested_ || !tween->hasTarget_) continue;
        if (tween->target_.Get() != target) continue;
        action(*tween);
        ++count;
    }
    return count;
}

int TweenManager::KillTarget(const Object* target, bool complete) {
    return ForTarget(target, [complete](Tween& t) { t.Kill(complete); });
}

int TweenManager::CompleteTarget(const Object* target) {
    return ForTarget(target, [](Tween& t) { t.Complete(); });
}

int TweenManager::PauseTarget(const Object* target) {
    return ForTarget(target, [](Tween& t) { t.Pause(); });
}

int TweenManager::PlayTarget(const Object* target) {
    return ForTarget(target, [](Tween& t) { t.Play(); });
}

bool TweenManager::IsTweening(const Object* target) const {
    return !TweensOf(target).empty();
}

std::vector<TweenPtr> TweenManager::TweensOf(const Object* target) const {
    std::vector<TweenPtr> found;
    if (!target) return found;
    for (auto& tween : tweens_)
        if (tween->active_ && !tween->nested_ && tween->hasTarget_ &&
            tween->target_.Get() == target)
            found.push_back(tween);
    return found;
}

// Unlike KillTarget, this also reaches tweens that have no target.
int TweenManager::KillAll(bool complete) {
    int count = 0;
    auto tweens = tweens_;
    for (auto& tween : tweens) {
        // Tested per tween, as an OnKill earlier in the loop may have killed this one already.
        if (!tween->active_ || tween->nested_) continue;
        tween->Kill(complete);
        ++count;
    }
    return count;
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                          [](auto& t) { return t->active_ && !t->nested_; }));
}

// A tween still waiting in its delay counts as playing; paused and completed ones do not.
int TweenManager::PlayingCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                          [](auto& t) { return !t->nested_ && t->IsPlaying(); }));
}

}  // namespace engine
