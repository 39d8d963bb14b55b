#include "engine/routine/DelayedCalls.h"

#include <algorithm>

#include "engine/log/Guard.h"

namespace engine {

DelayedCalls::Id DelayedCalls::Add(double delay, std::function<void()> fn, bool unscaled,
                                   std::function<bool()> alive) {
    Id id = nextId_++;
    calls_.push_back({id, (unscaled ? unscaledNow_ : now_) + delay, -1, unscaled, std::move(fn),
                      std::move(alive)});
    return id;
}

DelayedCalls::Id DelayedCalls::AddRepeating(double delay, double interval, std::function<void()> fn,
                                            bool unscaled, std::function<bool()> alive) {
    Id id = nextId_++;
    calls_.push_back({id, (unscaled ? unscaledNow_ : now_) + delay, std::max(interval, 1e-4),
                      unscaled, std::move(fn), std::move(alive)});
    return id;
}

void DelayedCalls::Cancel(Id id) {
    for (auto& c : calls_)
        if (c.id == id) c.cancelled = true;
}

void DelayedCalls::CancelAll() {
    for (auto& c : calls_) c.cancelled = true;
}

bool DelayedCalls::Pending(Id id) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [id](const Call& c) { return c.id == id && !c.cancelled; });
}

void DelayedCalls::SetNow(double time, double unscaledTime) {
    now_ = time;
    unscaledNow_ = unscaledTime;
}

void DelayedCalls::Advance() {
    // Calls added while advancing wait for a later frame.
    size_t count = calls_.size();
    for (size_t i = 0; i < count; ++i) {
        Call& c = calls_[i];
        if (c.cancelled) continue;
        // A small tolerance, so that a fixed dt that does not divide the delay exactly still
        // fires on the frame a person would expect.
        if ((c.unscaled ? unscaledNow_ : now_) < c.due - 1e-6) continue;
        if (c.alive && !c.alive()) {
            c.cancelled = true;
            continue;
        }
        if (c.interval < 0)
            c.cancelled = true;
        else
            c.due += c.interval;
        auto fn = c.fn;  // the call may add calls and move the vector
        Guarded("delayed call", fn);
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

}  // namespace engine
