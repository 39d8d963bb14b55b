#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

// Runs every routine of the engine. The frame loop calls BeginFrame, Tick (after updates)
// and TickEndOfFrame (after late updates).
class RoutineScheduler {
  public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Starts the routine and runs its first step now. `owner` is the key that StopOwnedBy
    // matches; `canRun` is asked before each later step.
    RoutineHandle Start(Routine routine, const void* owner, std::function<bool()> canRun);

    void BeginFrame(long frame, double deltaTime, double unscaledDeltaTime);
    void Tick();
    void TickEndOfFrame();

    void Stop(const std::shared_ptr<RoutineState>& state);
    void StopOwnedBy(const void* owner);
    void StopAll();

    size_t RunningCount() const;

    // The scheduler whose routine is being stepped on this thread, for nested starts.
    static RoutineScheduler* Current();

  private:
    friend struct Routine::promise_type;
    void Step(const std::shared_ptr<RoutineState>& state);
    bool Ready(RoutineState& state, bool endOfFrame);
    void Finish(const std::shared_ptr<RoutineState>& state);
    void Collect();

    std::vector<std::shared_ptr<RoutineState>> routines_;
    long frame_ = 0;
    double deltaTime_ = 0;
    double unscaledDeltaTime_ = 0;
};

}  // namespace engine
