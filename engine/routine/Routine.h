#pragma once
// Step-wise routines: C++20 coroutines that the scheduler resumes once per frame.
//
//   engine::Routine Blink(...) {
//       co_await engine::NextFrame();
//       co_await engine::WaitSeconds(0.5f);
//       co_await Other();               // starts Other on the same owner, waits for its end
//   }
//
// A routine's first step runs inside the call that starts it.
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class RoutineScheduler;
struct RoutineState;

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { NextFrame, Frames, GameSeconds, RealSeconds, EndOfFrame, Predicate, Child };
    RoutineWait() = default;
    explicit RoutineWait(Kind k) : kind(k) {}
    Kind kind = Kind::NextFrame;
    int frames = 0;
    double seconds = 0;  // still to wait
    std::function<bool()> predicate;
    std::shared_ptr<RoutineState> child;
};

class Routine {
  public:
    struct promise_type {
        std::shared_ptr<RoutineState> state;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        // Awaiting a routine starts it on the same owner and waits until it has ended.
        struct ChildAwaiter;
        ChildAwaiter await_transform(Routine child);
        template <class A>
        A&& await_transform(A&& awaitable) {
            return std::forward<A>(awaitable);
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle_); }
    // Hands the coroutine frame to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

  private:
    Handle handle_;
};

// Scheduler-side record of one running routine.
struct RoutineState {
    Routine::Handle handle;
    RoutineScheduler* scheduler = nullptr;
    const void* owner = nullptr;
    std::function<bool()> canRun;  // false once the owner is gone or inactive
    RoutineWait wait;
    long lastStepFrame = -1;
    bool done = false;
    bool running = false;
    bool stopRequested = false;
    std::weak_ptr<RoutineState> parent;  // a routine waiting for this one
};

// A handle to a started routine; empty when the start failed.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool Valid() const { return static_cast<bool>(state_); }
    bool IsDone() const { return !state_ || state_->done; }
    void Stop();
    const std::shared_ptr<RoutineState>& State() const { return state_; }

  private:
    std::shared_ptr<RoutineState> state_;
};

// Base of the simple awaits: record the wait in the routine and suspend.
struct WaitAwaiter {
    RoutineWait wait;
    bool checkNow = false;  // a predicate already true does not suspend
    bool await_ready() const {
        return checkNow && wait.kind == RoutineWait::Kind::Predicate && wait.predicate &&
               wait.predicate();
    }
    void await_suspend(Routine::Handle h) noexcept { h.promise().state->wait = std::move(wait); }
    void await_resume() const noexcept {}
};

// Resume on the next frame.
inline WaitAwaiter NextFrame() {
    return {RoutineWait{RoutineWait::Kind::NextFrame}};
}
// Resume after `n` frames (n <= 1 is the next frame).
WaitAwaiter WaitFrames(int n);
// Resume once `seconds` of game time (scaled) have passed.
WaitAwaiter WaitSeconds(double seconds);
// Resume once `seconds` of unscaled real time have passed.
WaitAwaiter WaitRealSeconds(double seconds);
// Resume at the end of this frame, after late updates.
inline WaitAwaiter EndOfFrame() {
    return {RoutineWait{RoutineWait::Kind::EndOfFrame}};
}
// Resume on the first frame on which `predicate` is true (checked from the next frame on).
WaitAwaiter WaitUntil(std::function<bool()> predicate);
WaitAwaiter WaitWhile(std::function<bool()> predicate);

struct Routine::promise_type::ChildAwaiter {
    std::shared_ptr<RoutineState> child;
    bool await_ready() const noexcept { return !child || child->done; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

// Waiting for a routine that was started elsewhere.
struct HandleAwaiter {
    std::shared_ptr<RoutineState> child;
    bool await_ready() const noexcept { return !child || child->done; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};
inline HandleAwaiter operator co_await(const RoutineHandle& handle) {
    return {handle.State()};
}

}  // namespace engine
