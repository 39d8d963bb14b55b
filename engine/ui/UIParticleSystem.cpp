/*
 * Simulates 2D particles on the CPU and draws each one as a rotated, tinted quad. Play resets the
 * emission clock and sends out the first particles; Update then emits by rate and by timed bursts,
 * moves and ages what is alive and removes what has expired. OnPopulateMesh rebuilds the quads
 * from particles_ whenever the vertices are dirty. reportPending_, set by Play, makes CheckStopped
 * announce the end once per run.
 */
#include "engine/ui/UIParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"

namespace engine {

namespace {
constexpr float kDegrees = std::numbers::pi_v<float> / 180;

// An empty or reversed range gives lo without drawing a random number, which also keeps the
// distribution's requirement that lo not exceed hi.
float Between(std::mt19937& generator, float lo, float hi) {
    if (hi <= lo) return lo;
    return std::uniform_real_distribution<float>(lo, hi)(generator);
}
}  // namespace

void UIParticleSystem::SetSprite(SpritePtr sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    SetAllDirty();
}

void UIParticleSystem::OnEnable() {
    MaskableGraphic::OnEnable();
    if (playOnAwake) Play();
}

void UIParticleSystem::OnDisable() {
    MaskableGraphic::OnDisable();
    // Nothing of a hidden effect plays on or shows again when it is shown.
    particles_.clear();
    emitting_ = false;
    CheckStopped();
}

// Restarts emission but leaves particles of an earlier run alive; they finish their own lifetimes.
void UIParticleSystem::Play() {
    emitting_ = true;
    reportPending_ = true;
    elapsed_ = 0;
    emitDebt_ = 0;
    nextBurst_ = 0;
    // EmitBursts walks the list with one index and stops at the first burst not yet due, so the
    // list must be ordered by time. The stable sort keeps bursts of equal time in their listed
    // order.
    std::stable_sort(
        bursts.begin(), bursts.end(),
        [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
    Emit(burstCount);
    EmitBursts();
    SetVerticesDirty();
}

void UIParticleSystem::Stop() {
    emitting_ = false;
    CheckStopped();
}

void UIParticleSystem::StopAndClear() {
    // Cleared before Stop, so that CheckStopped no longer finds live particles.
    particles_.clear();
    SetVerticesDirty();
    Stop();
}

void UIParticleSystem::Emit(int count) {
    auto& generator = Random::Current().Generator();
    // Particles beyond maxParticles are dropped, not saved for later.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        float angle = 0;
        if (shape == ParticleShape::Cone) {
            angle = (coneDirection + Between(generator, -coneAngle, coneAngle)) * kDegrees;
            // Across the cone's base, at right angles to its direction.
            const float across = Between(generator, -shapeRadius, shapeRadius);
            const float base = coneDirection * kDegrees;
            // This offset is perpendicular to the cone's direction: at 90 degrees, straight up, it
            // is (-across, 0), a horizontal base line.
            p.position = {-std::sin(base) * across, std::cos(base) * across};
        } else {
            angle = Between(generator, 0, 360) * kDegrees;
            // Even over the disc's area.
            const float r = shapeRadius * std::sqrt(Between(generator, 0, 1));
            p.position = {r * std::cos(angle), r * std::sin(angle)};
        }
        const float speed = startSpeed * Between(generator, 0.5f, 1.0f);
        // On the disc, the angle that placed the particle also directs it, so it flies straight
        // outward. Speeds lie between half of startSpeed and all of it.
        p.velocity = {speed * std::cos(angle), speed * std::sin(angle)};
        p.lifetime = startLifetime;
        p.rotation = Between(generator, startRotationMin, startRotationMax);
        p.rotationSpeed = Between(generator, rotationSpeedMin, rotationSpeedMax);
        p.color = Color::Lerp(startColorMin, startColorMax, Between(generator, 0, 1));
        particles_.push_back(p);
    }
}

void UIParticleSystem::EmitBursts() {
    while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= elapsed_)
        Emit(bursts[nextBurst_++].count);
}

void UIParticleSystem::Update() {
    const float dt = useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (emitting_) {
        elapsed_ += dt;
        // Carries the fraction of a particle from frame to frame. At 10 per second and a step of
        // 0.016 s the debt grows by 0.16, so the seventh frame reaches 1.12, emits one and keeps
        // 0.12.
        emitDebt_ += rateOverTime * dt;
        const int n = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(n);
        Emit(n);
        EmitBursts();
        if (elapsed_ >= duration) {
            if (loop) {
                // The bursts of the loop that ended are all out by now.
                const float over = elapsed_ - duration;
                elapsed_ = duration;
                EmitBursts();
                // Keeps the time that ran past the end, so loops don't drift. With a duration of 2
                // and 5.5 elapsed, 3.5 is left over and the clock restarts at 1.5; loops skipped
                // whole emit nothing. The lower bound avoids a division by zero.
                elapsed_ = std::fmod(over, std::max(duration, 1e-3f));
                nextBurst_ = 0;
                Emit(burstCount);
                // Bursts that fall within the carried-over time are due at once.
                EmitBursts();
            } else {
                // Only emission ends here; live particles go on until they expire.
                emitting_ = false;
            }
        }
    }
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity is updated before position, so this step's gravity already affects the move.
        p.velocity = {p.velocity.x + gravity.x * dt, p.velocity.y + gravity.y * dt};
        p.position = {p.position.x + p.velocity.x * dt, p.position.y + p.velocity.y * dt};
        p.rotation += p.rotationSpeed * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    // reportPending_ is still set in the frame the last particle expires, which forces one more
    // rebuild to an empty mesh. This must therefore come before CheckStopped, which clears it.
    if (!particles_.empty() || reportPending_) SetVerticesDirty();
    CheckStopped();
}

void UIParticleSystem::CheckStopped() {
    if (!reportPending_ || isPlaying()) return;
    // Cleared before the listeners run, so one that calls Play again arms a new report that is not
    // wiped afterwards.
    reportPending_ = false;
    onStopped.Invoke();
}

// Expects the keys in ascending time. Before the first and after the last key their colours hold;
// between two it blends, so keys at 0.2 and 0.6 give a quarter of the way at t = 0.3.
Color UIParticleSystem::LifeColor(float t) const {
    const auto& keys = colorOverLifetime;
    if (keys.empty()) return Color::white();
    if (t <= keys.front().time) return keys.front().color;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t > keys[i].time) continue;
        const float span = keys[i].time - keys[i - 1].time;
        return Color::Lerp(keys[i - 1].color, keys[i].color,
                           span > 0 ? (t - keys[i - 1].time) / span : 1);
    }
    return keys.back().color;
}

void UIParticleSystem::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    const Rect uv = sprite_ ? sprite_->outerUV() : Rect{0, 0, 1, 1};
    const Rect r = sprite_ ? sprite_->rect() : Rect{0, 0, 1, 1};
    // The size is the quad's width, and the height follows the sprite: a 64 by 32 sprite at size
    // 10 is drawn 10 by 5. Without a sprite the quad is square.
    const float aspect = r.width > 0 ? r.height / r.width : 1;
    const bool sized = sizeOverLifetime.length() > 0;
    for (const Particle& p : particles_) {
        // Age as a share of the lifetime, which drives both the size curve and the colour keys;
        // the floor guards against a zero lifetime.
        const float t = std::clamp(p.age / std::max(p.lifetime, 1e-6f), 0.0f, 1.0f);
        const float size = startSize * (sized ? sizeOverLifetime.Evaluate(t) : 1);
        const Color32 c32(color_ * p.color * LifeColor(t));
        // The quad's half axes, turned by the particle's rotation.
        const float a = p.rotation * kDegrees, cs = std::cos(a), sn = std::sin(a);
        const Vector2 x{cs * size / 2, sn * size / 2};
        const Vector2 y{-sn * size * aspect / 2, cs * size * aspect / 2};
        const Vector2 c = p.position;
        const auto first = static_cast<std::uint32_t>(vh.currentVertCount());
        // The corners are the centre plus or minus both half axes, starting at the lower left and
        // going counter-clockwise before rotation, with uvs in the same order. The two triangles
        // share the diagonal from first to first + 2.
        vh.AddVert({c.x - x.x - y.x, c.y - x.y - y.y, 0}, c32, {uv.xMin(), uv.yMin()});
        vh.AddVert({c.x + x.x - y.x, c.y + x.y - y.y, 0}, c32, {uv.xMax(), uv.yMin()});
        vh.AddVert({c.x + x.x + y.x, c.y + x.y + y.y, 0}, c32, {uv.xMax(), uv.yMax()});
        vh.AddVert({c.x - x.x + y.x, c.y - x.y + y.y, 0}, c32, {uv.xMin(), uv.yMax()});
        vh.AddTriangle(first, first + 1, first + 2);
        vh.AddTriangle(first + 2, first + 3, first);
    }
}

}  // namespace engine
