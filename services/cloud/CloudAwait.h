#pragma once
// Waiting in a routine for one answer of the tables, with a limit of frame time. The answer
// object outlives the wait, so an answer that comes after the limit lands harmlessly.
#include <functional>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/routine/Routine.h"

namespace cloudwait {

template <class T>
struct Answer : std::enable_shared_from_this<Answer<T>> {
    bool done = false;
    T value{};
    // The callback that records the first answer.
    std::function<void(T)> Taker() {
        auto self = this->shared_from_this();
        return [self](T v) {
            if (self->done) return;
            self->done = true;
            self->value = std::move(v);
        };
    }
};

// Resumes once the answer is there or `limitSeconds` of unscaled frame time have passed.
template <class A>
engine::WaitAwaiter Answered(const std::shared_ptr<A>& answer, float limitSeconds) {
    double deadline = engine::Time::unscaledTime() + limitSeconds;
    return engine::WaitUntil(
        [answer, deadline] { return answer->done || engine::Time::unscaledTime() >= deadline; });
}

}  // namespace cloudwait
