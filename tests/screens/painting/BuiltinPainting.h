#pragma once
// The painting screen's world for a built-in picture, headless with a renderer: the data layer
// loaded (colours numbered across layers), an auto-save object and the game configuration with
// its jobs on; the pictures come from the packaged bundle files the build imported.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/AutoSaveManager.h"
#include "data/DataManager.h"
#include "data/GConfigure.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Harness.h"
#include "framework/CWSaveKey.h"

inline std::filesystem::path BuiltinBundleFile(const std::string& id) {
    return engine::test::SourceDir() / "resources/StreamingAssets/android/svg/svg" / (id + "s");
}

// The first built-in picture of the project's own artwork (it has no background picture).
inline std::string GeneratedBuiltinPicture() {
    std::ifstream in(engine::test::SourceDir() / "tools/pictures/builtin-pictures.txt");
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#' && line.find("|generated:") != std::string::npos)
            return line.substr(0, line.find('|'));
    return {};
}

// Starts the renderer offscreen (unless a display is there) at `width` x `height` and makes
// the world; null when the renderer does not start.
inline AutoSaveManager* StartBuiltinPainting(engine::test::Harness& harness, int width, int height,
                                             const char* name) {
    engine::Log::SetEcho(false);
    const char* d = std::getenv("DISPLAY");
    if (!(d && *d)) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (!harness.engine().Service<engine::Renderer>().Start({true, width, height, name}))
        return nullptr;
    DataManager::LoadData();
    DataManager::SetGameData(CWSaveKey::Key_LayerColor, false);
    auto* saver = engine::GameObject::Create("AutoSaveManager")->AddComponent<AutoSaveManager>();
    engine::GameObject::Create("GConfigure")->AddComponent<GConfigure>()->UseJobs = true;
    return saver;
}
