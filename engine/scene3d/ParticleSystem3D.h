#pragma once
// CPU particles drawn as camera-facing billboards, additive or blended: emission rate and
// bursts, lifetime, start speed, gravity, size and colour over life, sphere and cone shapes.
// Particles live in world space. Stepped in Update on game time.
#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

enum class ParticleShape { Sphere, Cone };

struct Particle {
    Vector3 position, velocity;
    float age = 0, lifetime = 1;
    float size = 1;  // the start size; size over life scales it
    Color color{1, 1, 1, 1};
    bool program = false;  // placed by an effect program, not moved by the simulation
};

struct ParticleBurst {
    float time = 0;
    int count = 10;
};

class ParticleSystem3D : public Behaviour {
  public:
    bool playOnAwake = true;
    bool looping = true;
    float duration = 5;
    float emissionRate = 10;  // per second
    std::vector<ParticleBurst> bursts;
    float startLifetime = 2, startSpeed = 2, startSize = 0.2f;
    float gravity = 0;          // units per second squared, downwards
    float sizeOverLifeEnd = 1;  // size multiplier at the end of life (1 at birth)
    Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 0};
    ParticleShape shape = ParticleShape::Sphere;
    float shapeRadius = 1;
    float coneAngle = 25;  // degrees from the object's up axis
    int maxParticles = 1000;
    bool additive = true;
    TexturePtr texture;  // null: a soft round dot

    void Play();
    void Stop(bool clear = false);
    bool isPlaying() const { return playing_; }
    void Emit(int count);
    // Moves the simulation on by `dt` (Update does this with the frame time).
    void Simulate(float dt);
    std::vector<Particle>& particles() { return particles_; }
    const std::vector<Particle>& particles() const { return particles_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    std::vector<Particle> particles_;
    bool playing_ = false;
    float time_ = 0, carry_ = 0;
    size_t nextBurst_ = 0;
    std::mt19937 rng_{12345};
};

}  // namespace engine
