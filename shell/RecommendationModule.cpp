/*
 * Passes start-up initialisation on to the RecommendationSystem on the same object and waits for
 * it; without that component it logs an error and reports false, so the caller still gets an
 * answer.
 */
#include "shell/RecommendationModule.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

engine::Routine RecommendationModule::Initialize(std::function<void(bool)> onComplete) {
    using PaitingRecommendationSystem::RecommendationSystem;
    auto* system = gameObject()->GetComponent<RecommendationSystem>();
    if (!system) {
        engine::Log::Error("RecommendationModule: no RecommendationSystem on its object");
        if (onComplete) onComplete(false);
        co_return;
    }
    co_await system->Initialize(std::move(onComplete));
}
