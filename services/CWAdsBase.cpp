/*
 * Start-up for a network without its own: logs an error, reports false and finishes without
 * waiting.
 */
#include "services/CWAdsBase.h"

#include "engine/log/Log.h"

engine::Routine CWAdsBase::Initialize(std::function<void(bool)> onComplete) {
    engine::Log::Error(TypeName() + ".Initialize is not implemented");
    if (onComplete) onComplete(false);
    co_return;
}
