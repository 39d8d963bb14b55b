#include "framework/ParticleHelper.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/UIParticleSystem.h"

void ParticleHelper::Start() {
    auto* particles = gameObject()->GetComponent<engine::UIParticleSystem>();
    if (!particles) {
        engine::Log::Warning("ParticleHelper: " + gameObject()->name() + " has no particle system");
        return;
    }
    engine::Ref<ParticleHelper> self(this);
    listener_ = particles->onStopped.AddListener([self] {
        if (self) self->gameObject()->SetActive(false);
    });
}

void ParticleHelper::OnDestroy() {
    if (!listener_) return;
    if (auto* particles = gameObject()->GetComponent<engine::UIParticleSystem>())
        particles->onStopped.RemoveListener(listener_);
}
