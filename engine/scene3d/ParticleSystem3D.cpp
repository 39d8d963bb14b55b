/*
 * Spawns particles, ages and moves them on the CPU, and keeps them in a list that the scene
 * renderer reads. Update passes the frame time to Simulate, which first steps the living
 * particles, then removes the expired ones and last emits new ones through Emit. Being enabled
 * puts the system in the World3D list from which it is drawn.
 */
#include "engine/scene3d/ParticleSystem3D.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/scene3d/Transform3D.h"
#include "engine/scene3d/World3D.h"

namespace engine {

void ParticleSystem3D::Awake() {
    // The member's fixed seed would give all systems the same sequence, so one draw from the
    // current generator replaces it.
    rng_.seed(Random::Current().Generator()());
    if (playOnAwake) Play();
}

void ParticleSystem3D::OnEnable() {
    World3D::Join(World3D::Get().particles, this);
}

void ParticleSystem3D::OnDisable() {
    World3D::Leave(World3D::Get().particles, this);
}

void ParticleSystem3D::Play() {
    // Playing again while already playing does not rewind the clock.
    if (!playing_) time_ = 0, carry_ = 0, nextBurst_ = 0;
    playing_ = true;
}

void ParticleSystem3D::Stop(bool clear) {
    // Without `clear` the living particles stay, and Simulate goes on ageing them until they
    // expire.
    playing_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem3D::Emit(int count) {
    Transform3D* t = Transform3D::Of(gameObject());
    std::uniform_real_distribution<float> u(-1, 1), u01(0, 1);
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
        Vector3 localPos, localDir;
        if (shape == ParticleShape::Sphere) {
            Vector3 p;
            // Draws points in a cube until one falls inside the unit ball, which keeps directions
            // even. Points almost at the centre are refused because they have no usable direction.
            do p = {u(rng_), u(rng_), u(rng_)};
            while (p.SqrMagnitude() > 1 || p.SqrMagnitude() < 1e-6f);
            localPos = p * shapeRadius;
            localDir = p.Normalized();
        } else {
            // The square root spreads points evenly over the disc's area: a draw of 0.25 lands at
            // half the radius.
            float a = u01(rng_) * 2 * Mathf::PI, r = std::sqrt(u01(rng_)) * shapeRadius;
            localPos = {std::cos(a) * r, 0, std::sin(a) * r};
            // The lean grows from straight up at the centre to the full cone angle at the rim.
            // With a zero radius a random share stands in for that ratio.
            float spread = std::tan(coneAngle * Mathf::Deg2Rad) *
                           (shapeRadius > 0 ? r / shapeRadius : u01(rng_));
            localDir = Vector3{std::cos(a) * spread, 1, std::sin(a) * spread}.Normalized();
        }
        Particle p;
        p.position = t->TransformPoint(localPos);
        // Rotation alone is applied, so the object's scale moves the spawn point but does not
        // change the speed.
        p.velocity = (t->rotation() * localDir) * startSpeed;
        p.lifetime = startLifetime;
        p.size = startSize;
        p.color = startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem3D::Simulate(float dt) {
    for (auto& p : particles_) {
        // Particles with `program` set are neither moved nor expired here, though they do count
        // towards maxParticles.
        if (p.program) continue;
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
        float k = p.lifetime > 0 ? Mathf::Clamp01(p.age / p.lifetime) : 1;
        p.color = startColor + (endColor - startColor) * k;
    }
    std::erase_if(particles_, [](const Particle& p) { return !p.program && p.age >= p.lifetime; });
    if (!playing_) return;
    float before = time_;
    time_ += dt;
    for (; nextBurst_ < bursts.size() && bursts[nextBurst_].time <= time_; ++nextBurst_)
        if (bursts[nextBurst_].time >= before || before == 0) Emit(bursts[nextBurst_].count);
    // Fractions of a particle are carried over: at 10 per second and 0.016 s steps, the seventh
    // step reaches 1.12, emits one and keeps 0.12.
    carry_ += emissionRate * dt;
    int n = static_cast<int>(carry_);
    carry_ -= n;
    Emit(n);
    if (time_ >= duration) {
        if (looping)
            time_ = std::fmod(time_, std::max(duration, 1e-3f)), nextBurst_ = 0;
        else
            playing_ = false;
    }
}

void ParticleSystem3D::Update() {
    Simulate(Time::deltaTime());
}

}  // namespace engine
