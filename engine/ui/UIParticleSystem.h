#pragma once
// A small particle effect drawn as a UI graphic. Particles leave the rect's pivot in a cone
// around a direction or all round from a circle, fall under gravity and turn at their own
// speed; each is a quad of the effect's sprite (a plain square without one), tinted by a start
// colour picked between two, by the colour of its life's gradient and by the graphic's colour,
// and sized by a curve over its life. It plays for `duration` (a burst at the start, the
// `bursts` at their times and `rateOverTime` a second), or for ever when looping, on game or
// unscaled time; once it no longer emits and its last particle has died it has stopped, and
// `onStopped` is told once per play. Deactivated mid-play it clears at once, which is a stop.
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIEvent.h"

namespace engine {

enum class ParticleShape {
    Cone,   // within `coneAngle` degrees of `coneDirection`, from a line `shapeRadius` long
    Circle  // every way, outwards from a disc of `shapeRadius`
};

struct ParticleBurst {
    float time = 0;  // seconds into the play (into each loop when looping)
    int count = 0;
};

// A colour at a point of a particle's life (0 born, 1 dead); in between the colours blend.
struct ParticleColorKey {
    float time = 0;
    Color color;
};

class UIParticleSystem : public MaskableGraphic {
  public:
    float duration = 1;
    bool loop = false;
    bool playOnAwake = true;       // plays whenever the object becomes active
    bool useUnscaledTime = false;  // plays on while the game's time is slowed or paused
    float startLifetime = 1;
    float startSpeed = 300;  // units a second; each particle takes half to all of it
    float startSize = 16;    // the sprite's width; its height keeps the sprite's shape
    Color startColorMin = Color::white(), startColorMax = Color::white();
    float startRotationMin = 0, startRotationMax = 0;  // degrees
    float rotationSpeedMin = 0, rotationSpeedMax = 0;  // degrees a second
    // Empty: no tint over the life.
    std::vector<ParticleColorKey> colorOverLifetime{{0, Color::white()}, {1, {1, 1, 1, 0}}};
    // A factor of `startSize` over the life's fraction; with no keys the size holds.
    AnimationCurve sizeOverLifetime;
    ParticleShape shape = ParticleShape::Circle;
    float shapeRadius = 0;
    float coneDirection = 90;  // degrees from +x
    float coneAngle = 25;
    int burstCount = 20;  // at the start of the play (of each loop)
    std::vector<ParticleBurst> bursts;
    float rateOverTime = 0;
    int maxParticles = 200;
    Vector2 gravity{0, -600};

    UIEvent<> onStopped;

    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite);
    Texture* mainTexture() const override { return sprite_ ? sprite_->texture().get() : nullptr; }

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
    void OnDisable() override;
    void Update() override;

  protected:
    void OnPopulateMesh(VertexHelper& vh) override;

  private:
    struct Particle {
        Vector2 position, velocity;
        float age = 0, lifetime = 1;
        float rotation = 0, rotationSpeed = 0;
        Color color;
    };
    void Emit(int count);
    // Fires the bursts due by `elapsed_` in this loop.
    void EmitBursts();
    Color LifeColor(float t) const;
    void CheckStopped();

    SpritePtr sprite_;
    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool reportPending_ = false;  // played since the last stop report
    float elapsed_ = 0;
    float emitDebt_ = 0;
    size_t nextBurst_ = 0;
};

}  // namespace engine
