/*
 * Counts and logs each review request, then queues the callback on the engine's delayed calls, so
 * done doesn't run inside RequestReview itself.
 */
#include "sdk/StoreReview.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace sdk {

StoreReview& StoreReview::Get() {
    return engine::Engine::Get().Service<StoreReview>();
}

void StoreReview::RequestReview(std::function<void()> done) {
    ++requests_;
    engine::Log::Info("store review: review requested");
    engine_.Delayed().Add(
        0,
        [done = std::move(done)] {
            if (done) done();
        },
        true);
}

}  // namespace sdk
