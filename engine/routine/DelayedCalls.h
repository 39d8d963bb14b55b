#pragma once
#include <functional>
#include <vector>

namespace engine {

// Calls scheduled a number of seconds ahead, advanced by the frame loop after routines.
class DelayedCalls {
  public:
    using Id = long;

    // `alive` is asked before the call; a call whose owner is gone is dropped silently.
    Id Add(double delay, std::function<void()> fn, bool unscaled = false,
           std::function<bool()> alive = {});
    // Repeats every `interval` seconds after the first call, until cancelled.
    Id AddRepeating(double delay, double interval, std::function<void()> fn, bool unscaled = false,
                    std::function<bool()> alive = {});
    void Cancel(Id id);
    void CancelAll();
    bool Pending(Id id) const;
    size_t Count() const { return calls_.size(); }

    // The frame loop tells the time at the start of each frame, so that a call added during
    // the frame counts from that frame's time.
    void SetNow(double time, double unscaledTime);
    void Advance();

  private:
    struct Call {
        Id id;
        double due;       // on the call's own clock
        double interval;  // < 0: once
        bool unscaled;
        std::function<void()> fn;
        std::function<bool()> alive;
        bool cancelled = false;
    };
    std::vector<Call> calls_;
    Id nextId_ = 1;
    double now_ = 0;
    double unscaledNow_ = 0;
};

}  // namespace engine
