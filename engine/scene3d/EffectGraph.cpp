/*
 * Stores named properties and runs a per-frame program that turns them into particle state. Update
 * advances the graph's own clock, then calls the program with the particle system found on the
 * same object. The two factories add that particle system, declare the properties and install the
 * program, which reads them afresh on each run, so a changed value shows at the next Update.
 */
#include "engine/scene3d/EffectGraph.h"

#include <cmath>
#include <random>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene3d/Noise.h"
#include "engine/scene3d/ParticleSystem3D.h"
#include "engine/scene3d/Transform3D.h"

namespace engine {

void EffectGraph::SetFloat(const std::string& name, float value) {
    // Uses find rather than operator[], which would create the property and make HasFloat true for
    // it.
    if (auto it = floats_.find(name); it != floats_.end()) it->second = value;
}

void EffectGraph::SetInt(const std::string& name, int value) {
    if (auto it = ints_.find(name); it != ints_.end()) it->second = value;
}

float EffectGraph::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0 : it->second;
}

int EffectGraph::GetInt(const std::string& name) const {
    auto it = ints_.find(name);
    return it == ints_.end() ? 0 : it->second;
}

void EffectGraph::Update() {
    float dt = Time::deltaTime();
    time_ += dt;
    auto* ps = gameObject()->GetComponent<ParticleSystem3D>();
    if (program && ps) program(*this, *ps, dt);
}

namespace EffectPrograms {

EffectGraph* AddTreeGlow(GameObject* object, int points) {
    Transform3D::Of(object);
    auto* ps = object->AddComponent<ParticleSystem3D>();
    ps->playOnAwake = false;
    // No emission: the program below sizes and fills the particle list itself, one particle per
    // seed.
    ps->emissionRate = 0;
    ps->additive = true;
    auto* g = object->AddComponent<EffectGraph>();
    g->DeclareFloat("TreeHeight", 5);
    g->DeclareFloat("BaseRadius", 1.5f);
    g->DeclareFloat("MorphFactor", 0);
    g->DeclareFloat("ScatterRadius", 15);
    g->DeclareFloat("SpinSpeedMultiplier", 1);
    // Fixed per point: where it sits on the cone and where it flies to.
    struct Seed {
        float u, phase, reach;
        Vector3 dir;
    };
    auto seeds = std::make_shared<std::vector<Seed>>();
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> u01(0, 1), u11(-1, 1);
    for (int i = 0; i < points; ++i) {
        Vector3 d;
        // Redraws until the point lies inside the unit ball, since a cube's corners would favour
        // some directions, and far enough from the centre to be normalized.
        do d = {u11(rng), u11(rng), u11(rng)};
        while (d.SqrMagnitude() > 1 || d.SqrMagnitude() < 1e-4f);
        seeds->push_back(
            {u01(rng), u01(rng) * 2 * Mathf::PI, 0.3f + 0.7f * u01(rng), d.Normalized()});
    }
    // The angle is accumulated rather than computed from time(), so a new multiplier changes the
    // speed without a jump. The shared_ptr lets copies of the std::function use one angle.
    auto spin = std::make_shared<float>(0);
    g->program = [seeds, spin](EffectGraph& g, ParticleSystem3D& ps, float dt) {
        float h = g.GetFloat("TreeHeight"), r0 = g.GetFloat("BaseRadius");
        float m = Mathf::Clamp01(g.GetFloat("MorphFactor")), R = g.GetFloat("ScatterRadius");
        *spin += dt * g.GetFloat("SpinSpeedMultiplier") * 0.15f;
        Transform3D* t = Transform3D::Of(ps.gameObject());
        auto& out = ps.particles();
        out.resize(seeds->size());
        for (size_t i = 0; i < seeds->size(); ++i) {
            const Seed& s = (*seeds)[i];
            // With the declared defaults, u 0.5 gives y 2.5 and r 0.765; the radius shrinks
            // towards 0 at the tip.
            float y = s.u * h, r = r0 * (1 - s.u) * 1.02f;
            // 24 radians over the full height wind the points about 3.8 times around the cone.
            float a = s.phase + s.u * 24 + *spin;
            Vector3 tree{std::cos(a) * r, y, std::sin(a) * r};
            // reach runs from 0.3 to 1, so a radius of 15 puts points 4.5 to 15 from mid-height
            // instead of on one shell.
            Vector3 scattered = Vector3{0, h * 0.5f, 0} + s.dir * (R * s.reach);
            Particle& p = out[i];
            p.program = true;
            p.position = t->TransformPoint(tree + (scattered - tree) * m);
            float twinkle = 0.6f + 0.4f * Noise::Perlin(float(i) * 0.37f, g.time() * 2);
            p.size = 0.09f * (1 + m);
            p.color = Color{1.0f, 0.8f, 0.45f, 1} * twinkle;
        }
    };
    return g;
}

EffectGraph* AddSnow(GameObject* object, float radius, float height) {
    Transform3D::Of(object);
    auto* ps = object->AddComponent<ParticleSystem3D>();
    // The program overwrites y at birth, so only the sphere's spread in x and z remains.
    ps->shape = ParticleShape::Sphere;
    ps->shapeRadius = radius;
    ps->startSpeed = 0;
    ps->startLifetime = 8;
    ps->startSize = 0.08f;
    ps->startColor = {0.9f, 0.95f, 1, 0.9f};
    ps->endColor = {0.9f, 0.95f, 1, 0};
    ps->maxParticles = 2000;
    ps->additive = true;
    auto* g = object->AddComponent<EffectGraph>();
    g->DeclareInt("SnowRate", 200);
    g->DeclareFloat("SnowTurbulence", 0.5f);
    g->program = [height](EffectGraph& g, ParticleSystem3D& ps, float dt) {
        // A negative rate counts as 0.
        ps.emissionRate = static_cast<float>(std::max(0, g.GetInt("SnowRate")));
        float turb = g.GetFloat("SnowTurbulence");
        float base = Transform3D::Of(ps.gameObject())->position().y;
        for (Particle& p : ps.particles()) {
            if (p.age == 0) {
                // Born on a flat disc high up, falling slowly.
                p.position.y = base + height;
                p.velocity = {0, -1.2f, 0};
            }
            float n = Noise::Perlin(p.position.x * 0.2f + g.time() * 0.5f, p.position.z * 0.2f);
            // Subtracting 0.5 lets the push go either way. It adds to the velocity, so drift
            // builds up over a flake's life.
            p.velocity.x += (n - 0.5f) * turb * 4 * dt;
            p.velocity.z +=
                (Noise::Perlin(p.position.z * 0.2f, g.time() * 0.5f) - 0.5f) * turb * 4 * dt;
        }
    };
    return g;
}

}  // namespace EffectPrograms

}  // namespace engine
