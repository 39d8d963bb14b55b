#include "shell/ParticleEffects.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIParticleSystem.h"
#include "framework/ParticleHelper.h"
#include "shell/LoadManager.h"

using engine::AnimationCurve;
using engine::Color;
using engine::GameObject;
using engine::UIParticleSystem;

namespace {

UIParticleSystem* Effect(const std::string& name, GameObject* parent, const std::string& sprite) {
    GameObject* o = engine::CreateUIObject(name, parent);
    o->SetActive(false);
    engine::RectOf(o)->SetSizeDelta({0, 0});
    auto* ps = o->AddComponent<UIParticleSystem>();
    ps->raycastTarget = false;
    // A tool's reward shows while a paused game's time stands still.
    ps->useUnscaledTime = true;
    ps->SetSprite(LoadManager::GetSpriteWithName(sprite));
    o->AddComponent<ParticleHelper>();
    return ps;
}

// Opaque for most of the life, then fading out.
const std::vector<engine::ParticleColorKey> kFadeLate{
    {0, Color::white()}, {0.6f, Color::white()}, {1, {1, 1, 1, 0}}};

}  // namespace

GameObject* BuildBucketCompleteParticle(GameObject* parent) {
    UIParticleSystem* ps = Effect("BucketCompleteParticle", parent, "particle_star");
    ps->shape = engine::ParticleShape::Circle;
    ps->shapeRadius = 60;
    ps->duration = 0.4f;
    ps->burstCount = 36;
    ps->bursts = {{0.15f, 24}};
    ps->startLifetime = 1.0f;
    ps->startSpeed = 1400;
    ps->startSize = 60;
    ps->gravity = {0, -1200};
    ps->startColorMin = {1, 0.78f, 0.16f, 1};
    ps->startColorMax = {1, 0.96f, 0.72f, 1};
    ps->startRotationMax = 360;
    ps->rotationSpeedMin = -240;
    ps->rotationSpeedMax = 240;
    ps->colorOverLifetime = kFadeLate;
    // Pops up to full size, then shrinks as it falls.
    ps->sizeOverLifetime = AnimationCurve({{0, 0.4f}, {0.15f, 1.1f}, {1, 0.5f}});
    return ps->gameObject();
}

GameObject* BuildDropperCompleteParticle(GameObject* parent) {
    UIParticleSystem* ps = Effect("DropperPanelCompleteParticle", parent, "particle_spark");
    ps->shape = engine::ParticleShape::Circle;
    ps->shapeRadius = 16;
    ps->duration = 0.3f;
    ps->burstCount = 32;
    ps->startLifetime = 0.7f;
    ps->startSpeed = 700;
    ps->startSize = 56;
    ps->gravity = {0, -300};
    ps->startColorMin = Color::white();
    ps->startColorMax = {0.62f, 0.88f, 1, 1};
    ps->colorOverLifetime = kFadeLate;
    ps->sizeOverLifetime = AnimationCurve::Linear(0, 1, 1, 0.3f);
    return ps->gameObject();
}

GameObject* BuildCompleteConfetti(GameObject* parent) {
    UIParticleSystem* ps = Effect("CompletePS", parent, "particle_confetti");
    ps->shape = engine::ParticleShape::Cone;
    ps->coneDirection = 90;
    ps->coneAngle = 35;
    ps->shapeRadius = 260;
    ps->duration = 0.5f;
    ps->burstCount = 60;
    ps->bursts = {{0.3f, 40}};
    ps->maxParticles = 120;
    ps->startLifetime = 2.2f;
    ps->startSpeed = 1500;
    ps->startSize = 36;
    ps->gravity = {0, -1400};
    ps->startColorMin = {1, 0.35f, 0.45f, 1};
    ps->startColorMax = {0.25f, 0.75f, 1, 1};
    ps->startRotationMax = 360;
    ps->rotationSpeedMin = -540;
    ps->rotationSpeedMax = 540;
    ps->colorOverLifetime = {{0, Color::white()}, {0.8f, Color::white()}, {1, {1, 1, 1, 0}}};
    return ps->gameObject();
}
