#pragma once
// The desktop stand-in of the store's in-app review: a request is logged and reported done
// on a later frame, as the store reports it whatever the player chose.
#include <functional>

namespace engine {
class Engine;
}

namespace sdk {

class StoreReview {
  public:
    explicit StoreReview(engine::Engine& engine) : engine_(engine) {}
    static StoreReview& Get();

    void RequestReview(std::function<void()> done);
    int requests() const { return requests_; }

  private:
    engine::Engine& engine_;
    int requests_ = 0;
};

}  // namespace sdk
