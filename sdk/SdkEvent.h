#pragma once
// A multicast event as the phone SDKs offer them: handlers are added and removed by id and
// may be raised from any thread. Handlers run outside the lock, so one may add or remove
// handlers while it runs.
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace sdk {

template <class... Args>
class SdkEvent {
  public:
    using Handler = std::function<void(Args...)>;

    int Add(Handler handler) {
        std::lock_guard lock(mutex_);
        handlers_.emplace_back(++nextId_, std::move(handler));
        return nextId_;
    }
    void Remove(int id) {
        std::lock_guard lock(mutex_);
        std::erase_if(handlers_, [id](auto& entry) { return entry.first == id; });
    }
    void Invoke(Args... args) const {
        std::vector<std::pair<int, Handler>> copy;
        {
            std::lock_guard lock(mutex_);
            copy = handlers_;
        }
        for (auto& [id, handler] : copy)
            if (handler) handler(args...);
    }
    size_t Count() const {
        std::lock_guard lock(mutex_);
        return handlers_.size();
    }

  private:
    mutable std::mutex mutex_;
    std::vector<std::pair<int, Handler>> handlers_;
    int nextId_ = 0;
};

}  // namespace sdk
