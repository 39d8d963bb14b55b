#pragma once
// The engine service that plays tweens: every frame, in the animation stage, it advances
// each playing top-level tween (sequences move their own items) by the frame's game time,
// or by its unscaled time for tweens with SetUpdate(true).
//
// Tweens made during the frame's updates and routines move in the same frame; tweens made
// by tween callbacks move from the next frame. Killed tweens are dropped after the update,
// and their functions released then, so callbacks never lose their own code mid-call.
// Tweens still alive when the engine ends are dropped without callbacks.
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Engine;

class TweenManager {
  public:
    explicit TweenManager(Engine& engine);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The running engine's manager (made on first use).
    static TweenManager& Current();

    // One tween update; the frame hook calls it with the frame's times.
    void Update(float deltaTime, float unscaledDeltaTime);

    // By target (see Tween::KillTarget); each returns how many tweens it touched.
    int KillTarget(const Object* target, bool complete = false);
    int CompleteTarget(const Object* target);
    int PauseTarget(const Object* target);
    int PlayTarget(const Object* target);
    bool IsTweening(const Object* target) const;
    std::vector<TweenPtr> TweensOf(const Object* target) const;

    int KillAll(bool complete = false);
    // Live top-level tweens (sequences count once), and those of them playing.
    int ActiveCount() const;
    int PlayingCount() const;

  private:
    friend class Tween;
    void Add(TweenPtr tween);
    void Purge();
    template <class F>
    int ForTarget(const Object* target, F&& action);

    Engine& engine_;
    int hook_ = 0;
    bool updating_ = false;
    std::vector<TweenPtr> tweens_;
};

}  // namespace engine
