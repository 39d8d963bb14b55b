#pragma once
// A list of listeners that a UI control invokes (a button's onClick, a toggle's
// onValueChanged). Each listener runs inside the exception boundary.
#include <functional>
#include <utility>
#include <vector>

#include "engine/log/Guard.h"

namespace engine {

template <class... Args>
class UIEvent {
  public:
    using Listener = std::function<void(Args...)>;
    int AddListener(Listener fn) {
        listeners_.push_back({next_, std::move(fn)});
        return next_++;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t Count() const { return listeners_.size(); }
    void Invoke(Args... args) {
        auto copy = listeners_;  // a listener may add or remove listeners
        for (auto& entry : copy) Guarded("UI event", [&] { entry.second(args...); });
    }

  private:
    std::vector<std::pair<int, Listener>> listeners_;
    int next_ = 1;
};

}  // namespace engine
