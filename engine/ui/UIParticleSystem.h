#pragma once
// A small particle effect drawn as a UI graphic: square particles thrown out of the rect's
// pivot in random directions, falling under gravity and fading out over their life. It plays
// for `duration` (a burst at the start, then `rateOverTime` a second), or for ever when
// looping; once it no longer emits and its last particle has died it has stopped, and
// `onStopped` is told once per play.
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class UIParticleSystem : public MaskableGraphic {
  public:
    float duration = 1;
    bool loop = false;
    bool playOnAwake = true;  // plays whenever the object becomes active
    float startLifetime = 1;
    float startSpeed = 300;  // units a second
    float startSize = 16;
    int burstCount = 20;
    float rateOverTime = 0;
    int maxParticles = 200;
    Vector2 gravity{0, -600};

    UIEvent<> onStopped;

    void Play();
    // Ends the emission; particles in flight live out their life.
    void Stop();
    // Ends the emission and removes every particle at once.
    void StopAndClear();
    bool isEmitting() const { return emitting_; }
    // Emitting or with particles alive.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    bool isStopped() const { return !isPlaying(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void OnEnable() override;
    void Update() override;

  protected:
    void OnPopulateMesh(VertexHelper& vh) override;

  private:
    struct Particle {
        Vector2 position, velocity;
        float age = 0, lifetime = 1;
    };
    void Emit(int count);
    void CheckStopped();

    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool reportPending_ = false;  // played since the last stop report
    float elapsed_ = 0;
    float emitDebt_ = 0;
};

}  // namespace engine
