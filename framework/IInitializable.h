#pragma once
#include <functional>

#include "engine/routine/Routine.h"

// A start-up module: initialises in a routine that the sequencer runs, then reports once,
// from any thread, through `onComplete` (true: ready, false: failed).
class IInitializable {
  public:
    virtual ~IInitializable() = default;
    virtual engine::Routine Initialize(std::function<void(bool)> onComplete) = 0;
};
