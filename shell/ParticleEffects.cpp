/*
 * Builds the one-shot particle effects from a table of settings each. A builder fills a Look with
 * what differs from the defaults, Build turns it into an inactive object carrying a
 * UIParticleSystem and a ParticleHelper, and the confetti then sets the few values a Look has no
 * field for. Nothing is emitted here: the caller gets the object and decides when it plays.
 */
#include "shell/ParticleEffects.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIParticleSystem.h"
#include "framework/ParticleHelper.h"
#include "shell/LoadManager.h"

using engine::AnimationCurve;
using engine::Color;
using engine::GameObject;
using engine::ParticleShape;
using engine::UIParticleSystem;

namespace {

// Opaque for most of the life, then fading out.
const std::vector<engine::ParticleColorKey> kFadeLate{
    {0, Color::white()}, {0.6f, Color::white()}, {1, {1, 1, 1, 0}}};

// What sets one effect apart from the others.
struct Look {
    // The builders use designated initialisers, which must follow the order of declaration, so
    // moving a field stops them compiling. A field they leave out keeps the default given here.
    const char* name;
    const char* sprite;
    ParticleShape shape = ParticleShape::Circle;
    float radius = 0;
    float duration = 0.3f;
    int burst = 30;
    // Further bursts after the first, as time and count. The times used lie inside the effect's
    // duration: 0.15 of 0.4 seconds, 0.3 of 0.5.
    std::vector<engine::ParticleBurst> bursts{};
    float lifetime = 1, speed = 1000, size = 48;
    engine::Vector2 gravity{0, -1000};
    // The two ends of the range a particle's starting tint is taken from.
    Color from = Color::white(), to = Color::white();
    float spin = 0;  // degrees a second either way; a spinning particle starts at any angle
    AnimationCurve sizeOverLife{};
    // Keys run from 0 to 1 over a particle's life, so with a lifetime of 1 second the default fade
    // starts at 0.6 seconds.
    std::vector<engine::ParticleColorKey> colorOverLife = kFadeLate;
};

// The object is switched off before the particle system is added, so that nothing shows while the
// settings are still being copied in.
UIParticleSystem* Build(GameObject* parent, const Look& look) {
    GameObject* o = engine::CreateUIObject(look.name, parent);
    o->SetActive(false);
    engine::RectOf(o)->SetSizeDelta({0, 0});
    auto* ps = o->AddComponent<UIParticleSystem>();
    ps->raycastTarget = false;
    // A tool's reward shows while a paused game's time stands still.
    ps->useUnscaledTime = true;
    // The sprite is looked up once, here; an effect built before its sprite can be found is not
    // updated later by this code.
    ps->SetSprite(LoadManager::GetSpriteWithName(look.sprite));
    ps->shape = look.shape;
    ps->shapeRadius = look.radius;
    ps->duration = look.duration;
    ps->burstCount = look.burst;
    ps->bursts = look.bursts;
    ps->startLifetime = look.lifetime;
    ps->startSpeed = look.speed;
    ps->startSize = look.size;
    ps->gravity = look.gravity;
    ps->startColorMin = look.from;
    ps->startColorMax = look.to;
    // A spin of 240 gives turning speeds between -240 and 240 degrees a second. With 0 the
    // system's own rotation defaults stay in place, so the particles are not given a random angle.
    if (look.spin > 0) {
        ps->startRotationMax = 360;
        ps->rotationSpeedMin = -look.spin;
        ps->rotationSpeedMax = look.spin;
    }
    ps->sizeOverLifetime = look.sizeOverLife;
    ps->colorOverLifetime = look.colorOverLife;
    o->AddComponent<ParticleHelper>();
    return ps;
}

}  // namespace

// 36 stars leave at once and 24 more after 0.15 seconds, 60 in all. The size curve scales 60 to 24
// at birth, 66 at its peak and 30 at the end.
GameObject* BuildBucketCompleteParticle(GameObject* parent) {
    return Build(parent, {.name = "BucketCompleteParticle",
                          .sprite = "particle_star",
                          .radius = 60,
                          .duration = 0.4f,
                          .burst = 36,
                          .bursts = {{0.15f, 24}},
                          .lifetime = 1,
                          .speed = 1400,
                          .size = 60,
                          .gravity = {0, -1200},
                          .from = {1, 0.78f, 0.16f, 1},
                          .to = {1, 0.96f, 0.72f, 1},
                          .spin = 240,
                          // Pops up to full size, then shrinks as it falls.
                          .sizeOverLife = AnimationCurve({{0, 0.4f}, {0.15f, 1.1f}, {1, 0.5f}})})
        ->gameObject();
}

// Duration and fade come from the defaults, and without a spin the sparks do not turn. They range
// from white to pale blue and shrink evenly from 56 to about 17.
GameObject* BuildDropperCompleteParticle(GameObject* parent) {
    return Build(parent, {.name = "DropperPanelCompleteParticle",
                          .sprite = "particle_spark",
                          .radius = 16,
                          .burst = 32,
                          .lifetime = 0.7f,
                          .speed = 700,
                          .size = 56,
                          .gravity = {0, -300},
                          .to = {0.62f, 0.88f, 1, 1},
                          .sizeOverLife = AnimationCurve::Linear(0, 1, 1, 0.3f)})
        ->gameObject();
}

GameObject* BuildCompleteConfetti(GameObject* parent) {
    UIParticleSystem* ps =
        Build(parent,
              {.name = "CompletePS",
               .sprite = "particle_confetti",
               .shape = ParticleShape::Cone,
               .radius = 260,
               .duration = 0.5f,
               .burst = 60,
               .bursts = {{0.3f, 40}},
               .lifetime = 2.2f,
               .speed = 950,
               .size = 36,
               .gravity = {0, -1400},
               .from = {1, 0.35f, 0.45f, 1},
               .to = {0.25f, 0.75f, 1, 1},
               .spin = 540,
               .colorOverLife = {{0, Color::white()}, {0.8f, Color::white()}, {1, {1, 1, 1, 0}}}});
    // The cone's direction and angle are set after Build; this is possible because the object is
    // still inactive and has emitted nothing.
    ps->coneDirection = 90;
    ps->coneAngle = 50;
    // The bursts of 60 and 40 overlap, as each particle lives 2.2 seconds, so 100 can be alive
    // together. Larger bursts need a higher cap.
    ps->maxParticles = 120;
    return ps->gameObject();
}
