#pragma once
// The start-up sequencer: runs the table loading once, brings the start-up modules up one at
// a time under a time limit, pads the run to a minimum duration and signals completion. For
// the rest of the process it drains the main-thread action queue, the only way work done on
// other threads reaches game state.
#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/routine/Signal.h"
#include "framework/IInitializable.h"
#include "shell/LoadManager.h"

namespace ModuleInitializationManagerSpace {

class ModuleInitializationManager : public engine::Behaviour {
  public:
    bool flagLog = false;
    float minimumLoadTime = 5;
    float initializationTimeout = 3;
    std::vector<engine::Ref<engine::Component>> modulesToInitialize;
    // Type name -> seconds, in the order the types first finished.
    std::vector<std::pair<std::string, float>> moduleLoadTimes;
    // The synchronous table loading that runs before the modules.
    std::function<void()> tableLoading = &LoadManager::Init;

    static inline engine::Ref<ModuleInitializationManager> Instance;
    // Whether Instance is live, readable from any thread (Instance itself is main-thread only).
    static inline std::atomic<bool> sAlive{false};

    void InitializationModules();
    // Ends when the run has started and completed.
    engine::WaitAwaiter WaitForInitializationAsync();
    static engine::Routine WaitUntilInitialized();

    static void EnqueueMainThread(std::function<void()> action);
    static void StaticEnqueueMainThread(std::function<void()> action);

    void Log(const std::string& message) const;
    void PrintModuleLoadTimes() const;

    bool Initialized() const { return _initialized; }
    bool Completed() const { return _initializationTcs && _initializationTcs->IsSet(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    struct Report {
        bool done = false;
        bool success = false;
    };
    engine::Routine InitializeModulesRoutine();
    engine::Routine InitializeWithTimeout(int moduleNumber, std::string name,
                                          IInitializable* module, engine::Component* component,
                                          float timeout);
    void DrainQueue();

    std::optional<engine::Signal<bool>> _initializationTcs;
    bool _initialized = false;
};

}  // namespace ModuleInitializationManagerSpace

using ModuleInitializationManagerSpace::ModuleInitializationManager;
