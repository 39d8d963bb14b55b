#pragma once
// An engine on a data folder, on the manual clock, with the player's data loaded: what the
// tools that seed a folder for a window test start from.
#include <memory>

#include "data/DataManager.h"
#include "engine/core/Clocks.h"
#include "engine/core/Engine.h"

inline std::unique_ptr<engine::Engine> OpenSeedFolder(const char* folder) {
    engine::EngineOptions options;
    options.paths.data = folder;
    options.frameClock = std::make_unique<engine::ManualClock>(1.0 / 60.0);
    auto engine = std::make_unique<engine::Engine>(std::move(options));
    DataManager::LoadData();
    return engine;
}
