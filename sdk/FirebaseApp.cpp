#include "sdk/FirebaseApp.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "sdk/AnalyticsLog.h"

namespace sdk {

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdateRequired:
            return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "UnavailableOther";
}

FirebaseApp::FirebaseApp(engine::Engine&) {}

FirebaseApp::~FirebaseApp() {
    WaitIdle();
}

FirebaseApp& FirebaseApp::Get() {
    return engine::Engine::Get().Service<FirebaseApp>();
}

void FirebaseApp::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) {
    if (holdDependencyCheck) {
        std::lock_guard lock(mutex_);
        held_.push_back(std::move(continuation));
        return;
    }
    Answer(std::move(continuation));
}

void FirebaseApp::ReleaseDependencyCheck() {
    holdDependencyCheck = false;
    std::vector<std::function<void(DependencyStatus)>> held;
    {
        std::lock_guard lock(mutex_);
        held.swap(held_);
    }
    for (auto& continuation : held) Answer(std::move(continuation));
}

void FirebaseApp::Answer(std::function<void(DependencyStatus)> continuation) {
    DependencyStatus status = dependencyStatus;
    std::lock_guard lock(mutex_);
    threads_.emplace_back([continuation = std::move(continuation), status] {
        if (continuation) continuation(status);
    });
}

void FirebaseApp::WaitIdle() {
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(mutex_);
        threads.swap(threads_);
    }
    for (auto& t : threads) t.join();
}

void FirebaseApp::LogEvent(const std::string& name,
                           const std::vector<AnalyticsParameter>& parameters) {
    nlohmann::ordered_json line = {{"event", name}};
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (auto& [key, value] : parameters) params[key] = value;
    line["params"] = std::move(params);
    AnalyticsLog::Get().Append(
        line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

}  // namespace sdk
