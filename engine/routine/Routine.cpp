/*
 * Holds the coroutine side of routines: ownership of the frame and the awaiters that record what a
 * routine waits for. An awaiter only writes the wait into the routine's state and suspends; the
 * scheduler reads it later and decides when to resume.
 */
#include "engine/routine/Routine.h"

#include <algorithm>

#include "engine/log/Guard.h"
#include "engine/log/Log.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    // Only a frame that was never released is still here; Release empties the handle.
    if (handle_) handle_.destroy();
}

void Routine::promise_type::unhandled_exception() {
    ReportCurrentException("routine step");
    // The routine ends; its final suspend hands control back to the scheduler.
}

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine child) {
    RoutineScheduler* scheduler = state ? state->scheduler : nullptr;
    if (!scheduler || !child.Valid()) return {nullptr};
    // Start runs the child's first step at once, so the child may be done already and the parent
    // then goes on without suspending.
    auto handle = scheduler->Start(std::move(child), state->owner, state->canRun);
    return {handle.State()};
}

void Routine::promise_type::ChildAwaiter::await_suspend(Routine::Handle h) noexcept {
    auto& self = h.promise().state;
    // This link lets the child's end resume the parent directly, and lets stopping the parent stop
    // the child.
    child->parent = self;
    self->wait = RoutineWait(RoutineWait::Kind::Child);
    self->wait.child = child;
}

// Sets no parent link, so the waiter is resumed by a later check in Tick, and stopping it leaves
// the awaited routine running.
void HandleAwaiter::await_suspend(Routine::Handle h) noexcept {
    auto& self = h.promise().state;
    self->wait = RoutineWait(RoutineWait::Kind::Child);
    self->wait.child = child;
}

void RoutineHandle::Stop() {
    if (state_ && state_->scheduler) state_->scheduler->Stop(state_);
}

WaitAwaiter WaitFrames(int n) {
    RoutineWait w(RoutineWait::Kind::Frames);
    w.frames = std::max(1, n);
    return {std::move(w)};
}

WaitAwaiter WaitSeconds(double seconds) {
    RoutineWait w(RoutineWait::Kind::GameSeconds);
    w.seconds = seconds;
    return {std::move(w)};
}

WaitAwaiter WaitRealSeconds(double seconds) {
    RoutineWait w(RoutineWait::Kind::RealSeconds);
    w.seconds = seconds;
    return {std::move(w)};
}

WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    RoutineWait w(RoutineWait::Kind::Predicate);
    w.predicate = std::move(predicate);
    return {std::move(w)};
}

WaitAwaiter WaitWhile(std::function<bool()> predicate) {
    return WaitUntil([p = std::move(predicate)] { return !p(); });
}

}  // namespace engine
