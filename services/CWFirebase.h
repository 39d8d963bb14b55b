#pragma once
// Sets up the analytics SDK at start-up: its dependency check must pass before any event is
// sent. The check answers on another thread, which only writes flags; the main thread polls
// them once per frame.
#include <atomic>
#include <memory>

#include "engine/core/Engine.h"
#include "framework/IInitializable.h"

class CWFirebase : public engine::Behaviour, public IInitializable {
  public:
    static inline engine::Ref<CWFirebase> ShareInstance;

    // The SDK may be used. Shared with the check's thread, which may outlive this object.
    std::shared_ptr<std::atomic<bool>> flag_init = std::make_shared<std::atomic<bool>>(false);

    static bool IsFireBaseInit();

    void Awake() override;
    void OnDestroy() override;
    engine::Routine Initialize(std::function<void(bool)> onComplete) override;
};
