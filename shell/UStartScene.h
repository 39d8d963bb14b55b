#pragma once
#include "engine/core/Engine.h"

// The boot behaviour: starts the sequencer, waits for it, then puts the main scene on top of
// the boot scene and unloads the boot scene.
class UStartScene : public engine::Behaviour {
  public:
    void Start() override;
    // A frame-polled wait for the sequencer that does not start the run.
    engine::Routine WaitForInitialization();

  private:
    static engine::Routine Boot();
};

// A simpler boot behaviour: loads the main scene by name after 1 s, without the sequencer.
class DumpScene : public engine::Behaviour {
  public:
    void Start() override;
};
