/*
 * Owns the running coroutines and resumes each when its recorded wait is over. Start takes over
 * the frame and runs the first step; after that, BeginFrame supplies the times that Tick and
 * TickEndOfFrame work with. Step is the one place that resumes a frame and Finish the one that
 * destroys it. Finished routines stay in the list until Collect removes them.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

namespace engine {
namespace {
// Waits shorter than this count as elapsed, so that a fixed dt that does not divide the
// wait exactly (60 x 0.0166667) still resumes on the frame a person would expect.
constexpr double kTimeEpsilon = 1e-6;
// The scheduler whose routine is being stepped on this thread, null outside a step.
thread_local RoutineScheduler* tCurrent = nullptr;
}  // namespace

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

RoutineScheduler* RoutineScheduler::Current() {
    return tCurrent;
}

RoutineHandle RoutineScheduler::Start(Routine routine, const void* owner,
                                      std::function<bool()> canRun) {
    if (!routine.Valid()) return {};
    auto state = std::make_shared<RoutineState>();
    state->handle = routine.Release();
    state->handle.promise().state = state;
    state->scheduler = this;
    state->owner = owner;
    state->canRun = std::move(canRun);
    routines_.push_back(state);
    Step(state);
    return RoutineHandle(state);
}

void RoutineScheduler::BeginFrame(long frame, double deltaTime, double unscaledDeltaTime) {
    frame_ = frame;
    deltaTime_ = deltaTime;
    unscaledDeltaTime_ = unscaledDeltaTime;
}

// Has side effects: it counts frames and seconds down, so it must run at most once per routine and
// frame. With steps of 0.02, a wait of 0.05 goes to 0.03, 0.01 and -0.01 and ends on the third.
bool RoutineScheduler::Ready(RoutineState& s, bool endOfFrame) {
    using K = RoutineWait::Kind;
    if (endOfFrame) return s.wait.kind == K::EndOfFrame;
    switch (s.wait.kind) {
        case K::EndOfFrame:
            return false;
        case K::NextFrame:
            return true;
        case K::Frames:
            return --s.wait.frames <= 0;
        case K::GameSeconds:
            s.wait.seconds -= deltaTime_;
            return s.wait.seconds <= kTimeEpsilon;
        case K::RealSeconds:
            s.wait.seconds -= unscaledDeltaTime_;
            return s.wait.seconds <= kTimeEpsilon;
        case K::Predicate:
            return !s.wait.predicate || s.wait.predicate();
        case K::Child:
            return !s.wait.child || s.wait.child->done;
    }
    return true;
}

void RoutineScheduler::Tick() {
    // A step may start routines and reallocate the list, so the loop runs over a copy that also
    // keeps each state alive.
    auto snapshot = routines_;
    for (auto& s : snapshot) {
        // A routine that suspended during this frame (started in an update, say) waits
        // for the next one.
        if (s->done || s->running || s->lastStepFrame == frame_) continue;
        // Asked before Ready, so that a predicate is not called once its owner is gone.
        if (s->canRun && !s->canRun()) {
            Stop(s);
            continue;
        }
        if (Ready(*s, false)) Step(s);
    }
    Collect();
}

void RoutineScheduler::TickEndOfFrame() {
    auto snapshot = routines_;
    for (auto& s : snapshot) {
        // The last step's frame is not checked here: a routine that began waiting for the end of
        // the frame during this frame resumes in it.
        if (s->done || s->running || !Ready(*s, true)) continue;
        if (s->canRun && !s->canRun()) {
            Stop(s);
            continue;
        }
        s->wait = RoutineWait{};
        Step(s);
    }
    Collect();
}

void RoutineScheduler::Step(const std::shared_ptr<RoutineState>& s) {
    // Steps nest when a routine starts another or a child's end resumes its parent, so the outer
    // value is put back afterwards.
    auto* previous = tCurrent;
    tCurrent = this;
    s->running = true;
    s->lastStepFrame = frame_;
    // Cleared before resuming, because the next await writes its wait during the resume.
    s->wait = RoutineWait{};
    s->handle.resume();  // exceptions are reported by the promise
    s->running = false;
    tCurrent = previous;
    // A stop asked for during the step is carried out only now, since a frame must not be
    // destroyed while it executes.
    if (s->handle.done() || s->stopRequested) Finish(s);
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineState>& s) {
    if (s->done) return;
    // Set before the frame is destroyed, so a Stop from a local's destructor returns at once.
    s->done = true;
    if (s->handle) {
        s->handle.promise().state.reset();
        s->handle.destroy();
        s->handle = {};
    }
    // A parent that waits for this routine goes on in the same frame, as if it were one routine.
    if (auto parent = s->parent.lock()) {
        if (!parent->done && !parent->running && parent->wait.kind == RoutineWait::Kind::Child &&
            parent->wait.child == s && (!parent->canRun || parent->canRun()))
            Step(parent);
    }
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& s) {
    if (!s || s->done) return;
    // Only a child started by awaiting it points back to this routine; one awaited through a
    // handle is left running.
    if (s->wait.kind == RoutineWait::Kind::Child && s->wait.child &&
        s->wait.child->parent.lock() == s) {
        auto child = s->wait.child;
        // Unlinked first, or finishing the child would step the very routine being stopped.
        child->parent.reset();
        Stop(child);
    }
    if (s->running) {
        s->stopRequested = true;  // finished once its step returns
        return;
    }
    s->parent.reset();
    Finish(s);
}

void RoutineScheduler::StopOwnedBy(const void* owner) {
    auto snapshot = routines_;
    for (auto& s : snapshot)
        if (s->owner == owner) Stop(s);
    Collect();
}

void RoutineScheduler::StopAll() {
    auto snapshot = routines_;
    for (auto& s : snapshot) {
        // Without parents, no stopped routine can resume another during the teardown.
        s->parent.reset();
        Stop(s);
    }
    Collect();
}

void RoutineScheduler::Collect() {
    std::erase_if(routines_, [](const auto& s) { return s->done; });
}

size_t RoutineScheduler::RunningCount() const {
    return std::count_if(routines_.begin(), routines_.end(), [](auto& s) { return !s->done; });
}

}  // namespace engine
