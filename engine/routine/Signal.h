#pragma once
// A one-shot completion signal: set once with a value, awaited from routines or polled.
// Main thread only (checked in debug builds): a worker hands its result to the main-thread
// queue, which sets the signal.
#include <memory>
#include <optional>

#include "engine/log/MainThread.h"
#include "engine/routine/Routine.h"

namespace engine {

template <class T = bool>
class Signal {
  public:
    Signal() : state_(std::make_shared<std::optional<T>>()) { AssertMainThread("Signal"); }

    // Later calls keep the first value: the signal fires once.
    bool Set(T value) {
        AssertMainThread("Signal");
        if (state_->has_value()) return false;
        *state_ = std::move(value);
        return true;
    }
    bool IsSet() const {
        AssertMainThread("Signal");
        return state_->has_value();
    }
    const T& Value() const {
        AssertMainThread("Signal");
        return **state_;
    }

    // `co_await signal.Wait();` goes on at once when set, else on the first frame that finds it
    // set.
    WaitAwaiter Wait() const {
        AssertMainThread("Signal");
        auto s = state_;
        WaitAwaiter w = WaitUntil([s] { return s->has_value(); });
        w.checkNow = true;
        return w;
    }

  private:
    std::shared_ptr<std::optional<T>> state_;
};

}  // namespace engine
