#pragma once
// A one-shot completion signal: set once with a value, awaited from routines or polled.
#include <memory>
#include <optional>

#include "engine/routine/Routine.h"

namespace engine {

template <class T = bool>
class Signal {
  public:
    Signal() : state_(std::make_shared<std::optional<T>>()) {}

    // Later calls keep the first value: the signal fires once.
    bool Set(T value) {
        if (state_->has_value()) return false;
        *state_ = std::move(value);
        return true;
    }
    bool IsSet() const { return state_->has_value(); }
    const T& Value() const { return **state_; }

    // `co_await signal.Wait();` goes on at once when set, else on the first frame that finds it
    // set.
    WaitAwaiter Wait() const {
        auto s = state_;
        WaitAwaiter w = WaitUntil([s] { return s->has_value(); });
        w.checkNow = true;
        return w;
    }

  private:
    std::shared_ptr<std::optional<T>> state_;
};

}  // namespace engine
