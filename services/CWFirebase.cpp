/*
 * Runs the Firebase dependency check and publishes its result as a flag that event senders query.
 * Initialize starts the check, whose callback touches shared atomics and never this object, then
 * waits frame by frame until it has answered.
 */
#include "services/CWFirebase.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "sdk/FirebaseApp.h"

bool CWFirebase::IsFireBaseInit() {
    auto* self = ShareInstance.Get();
    // The acquire pairs with the release store in the check's callback. Without an instance the
    // answer is false.
    return self && self->flag_init->load(std::memory_order_acquire);
}

void CWFirebase::Awake() {
    ShareInstance = this;
}

void CWFirebase::OnDestroy() {
    if (ShareInstance == this) ShareInstance.Reset();
}

engine::Routine CWFirebase::Initialize(std::function<void(bool)> onComplete) {
    // This run's flags: written once by the check's thread, read here.
    struct Run {
        std::atomic<bool> success{false};
        std::atomic<bool> finished{false};
    };
    auto run = std::make_shared<Run>();
    // The callback gets its own shared pointers, so both sets of flags outlive this object if the
    // answer comes late.
    auto flag = flag_init;
    sdk::FirebaseApp::Get().CheckAndFixDependenciesAsync([run, flag](sdk::DependencyStatus status) {
        if (status == sdk::DependencyStatus::Available) {
            flag->store(true, std::memory_order_release);
            run->success.store(true, std::memory_order_release);
        } else {
            engine::Log::Error(fmt::format("Could not resolve all Firebase dependencies: {0}",
                                           sdk::DependencyStatusName(status)));
        }
        // Stored last, so the polling loop sees the final result once it sees this flag.
        run->finished.store(true, std::memory_order_release);
    });
    while (!run->finished.load(std::memory_order_acquire)) co_await engine::NextFrame();
    if (onComplete) onComplete(run->success.load(std::memory_order_acquire));
}
