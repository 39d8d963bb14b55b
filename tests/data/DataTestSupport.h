#pragma once
#include "data/DataManager.h"
#include "engine/testing/Harness.h"

// A harness whose game state is loaded as at start-up.
struct DataHarness : engine::test::Harness {
    explicit DataHarness(double fixedDelta = 1.0 / 60.0) : Harness(fixedDelta) {
        DataManager::LoadData();
    }
    engine::Settings& prefs() { return engine().Prefs(); }
    // Ends the game and starts it again on the same data folder.
    void RestartGame(const std::function<void()>& whileStopped = nullptr) {
        Restart(whileStopped);
        DataManager::LoadData();
    }
};
