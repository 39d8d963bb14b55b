#pragma once
#include "engine/core/Engine.h"

// Re-logs every exception that escaped a callback as an error line with its stack trace.
class TKGlobalExceptionHandler : public engine::Behaviour {
  public:
    void Awake() override;
    void OnDestroy() override;

  private:
    int listener_ = 0;
};
