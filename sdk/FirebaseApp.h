#pragma once
// The desktop stand-in of the analytics SDK: the dependency check that must pass before
// anything is sent, and the event call, which writes to the analytics log. The check answers
// on a worker thread, as its phone counterpart's continuation may; tests script its status
// and can hold its answer back.
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace engine {
class Engine;
}

namespace sdk {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};
const char* DependencyStatusName(DependencyStatus status);

// One event parameter as sent: name and text value.
using AnalyticsParameter = std::pair<std::string, std::string>;

class FirebaseApp {
  public:
    explicit FirebaseApp(engine::Engine& engine);
    ~FirebaseApp();
    FirebaseApp(const FirebaseApp&) = delete;
    FirebaseApp& operator=(const FirebaseApp&) = delete;
    static FirebaseApp& Get();

    // --- Script.
    DependencyStatus dependencyStatus = DependencyStatus::Available;
    // Holds every check's answer until ReleaseDependencyCheck.
    bool holdDependencyCheck = false;

    // Calls `continuation` with the status, on a worker thread.
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation);
    void ReleaseDependencyCheck();
    // Joins the threads of the checks that have answered.
    void WaitIdle();

    // Sends one event: a line {"event": name, "params": {name: value, ...}} in the analytics
    // log, parameters in the order given.
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {});

  private:
    void Answer(std::function<void(DependencyStatus)> continuation);

    std::mutex mutex_;
    std::vector<std::thread> threads_;
    std::vector<std::function<void(DependencyStatus)>> held_;
};

}  // namespace sdk
