#include "engine/ui/UIParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"

namespace engine {

void UIParticleSystem::OnEnable() {
    MaskableGraphic::OnEnable();
    if (playOnAwake) Play();
}

void UIParticleSystem::Play() {
    emitting_ = true;
    reportPending_ = true;
    elapsed_ = 0;
    emitDebt_ = 0;
    Emit(burstCount);
    SetVerticesDirty();
}

void UIParticleSystem::Stop() {
    emitting_ = false;
    CheckStopped();
}

void UIParticleSystem::StopAndClear() {
    particles_.clear();
    SetVerticesDirty();
    Stop();
}

void UIParticleSystem::Emit(int count) {
    auto& generator = Random::Current().Generator();
    std::uniform_real_distribution<float> angle(0, 2 * std::numbers::pi_v<float>);
    std::uniform_real_distribution<float> speed(0.5f, 1.0f);
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        const float a = angle(generator), s = startSpeed * speed(generator);
        particles_.push_back({{0, 0}, {s * std::cos(a), s * std::sin(a)}, 0, startLifetime});
    }
}

void UIParticleSystem::Update() {
    const float dt = Time::deltaTime();
    if (emitting_) {
        elapsed_ += dt;
        emitDebt_ += rateOverTime * dt;
        const int n = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(n);
        Emit(n);
        if (elapsed_ >= duration) {
            if (loop) {
                elapsed_ = std::fmod(elapsed_, std::max(duration, 1e-3f));
                Emit(burstCount);
            } else {
                emitting_ = false;
            }
        }
    }
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = {p.velocity.x + gravity.x * dt, p.velocity.y + gravity.y * dt};
        p.position = {p.position.x + p.velocity.x * dt, p.position.y + p.velocity.y * dt};
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!particles_.empty() || reportPending_) SetVerticesDirty();
    CheckStopped();
}

void UIParticleSystem::CheckStopped() {
    if (!reportPending_ || isPlaying()) return;
    reportPending_ = false;
    onStopped.Invoke();
}

void UIParticleSystem::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    const float h = startSize / 2;
    for (const Particle& p : particles_) {
        Color c = color_;
        c.a *= 1 - std::clamp(p.age / std::max(p.lifetime, 1e-6f), 0.0f, 1.0f);
        const Color32 c32(c);
        const auto first = static_cast<std::uint32_t>(vh.currentVertCount());
        vh.AddVert({p.position.x - h, p.position.y - h, 0}, c32, {0, 0});
        vh.AddVert({p.position.x + h, p.position.y - h, 0}, c32, {1, 0});
        vh.AddVert({p.position.x + h, p.position.y + h, 0}, c32, {1, 1});
        vh.AddVert({p.position.x - h, p.position.y + h, 0}, c32, {0, 1});
        vh.AddTriangle(first, first + 1, first + 2);
        vh.AddTriangle(first + 2, first + 3, first);
    }
}

}  // namespace engine
