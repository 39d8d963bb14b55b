/*
 * Ties an effect object's active state to its particle system: Start subscribes to the stop event,
 * which deactivates the object, and the static calls activate or replay it.
 */
#include "framework/ParticleHelper.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIParticleSystem.h"

void ParticleHelper::Start() {
    auto* particles = gameObject()->GetComponent<engine::UIParticleSystem>();
    if (!particles) {
        engine::Log::Warning("ParticleHelper: " + gameObject()->name() + " has no particle system");
        return;
    }
    // The callback holds a Ref and tests it, so a stop event arriving after the component is gone
    // does nothing.
    engine::Ref<ParticleHelper> self(this);
    listener_ = particles->onStopped.AddListener([self] {
        if (self) self->gameObject()->SetActive(false);
    });
}

void ParticleHelper::OnDestroy() {
    // Still 0 when Start did not run or found no particle system.
    if (!listener_) return;
    if (auto* particles = gameObject()->GetComponent<engine::UIParticleSystem>())
        particles->onStopped.RemoveListener(listener_);
}

void ParticleHelper::Play(engine::GameObject* effect) {
    if (!effect) return;
    if (!effect->activeSelf()) {
        effect->SetActive(true);  // plays on activation
        return;
    }
    // Active itself but under an inactive parent: nothing is replayed.
    if (!effect->activeInHierarchy()) return;
    if (auto* particles = effect->GetComponent<engine::UIParticleSystem>()) particles->Play();
}

void ParticleHelper::PlayAt(engine::GameObject* effect, engine::Vector2 screenPoint) {
    if (!effect) return;
    engine::RectTransform* rt = engine::RectOf(effect);
    engine::GameObject* parent = effect->Parent();
    engine::Canvas* canvas = engine::CanvasOf(effect);
    engine::Vector3 world;
    // Without a rect, a parent or a hit on the parent's plane, the effect plays where it already
    // is.
    if (rt && parent &&
        engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(
            engine::RectOf(parent), screenPoint, canvas ? canvas->EventCamera() : nullptr, world))
        rt->SetPosition({world.x, world.y, 0});
    Play(effect);
}
