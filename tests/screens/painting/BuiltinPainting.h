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
#include "engine/bundle/AssetBundle.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Templates.h"
#include "framework/CWSaveKey.h"
#include "painting/CWSVGManager.h"
#include "screens/painting/GamePanel.h"
#include "screens/painting/PaintingPrefab.h"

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

// The UI canvas the painting screen goes under; pictures open from the packaged bundle files.
inline engine::GameObject* CreateBuiltinPaintingCanvas() {
    engine::GameObject* ui = engine::CreateUIObject("UICanvas");
    ui->AddComponent<engine::Canvas>();
    GamePanel::UICanvas = [ui] { return ui; };
    Calderwyn::CWSVGManager::LoadPictureBundle = [](const CGraphData& data, auto done) {
        done(engine::AssetBundle::LoadFromFile(BuiltinBundleFile(data.GraphID)));
    };
    return ui;
}

// The painting screen's template made under `ui`; its controller, or null.
inline Calderwyn::CWSVGManager* InstantiateBuiltinPainting(engine::GameObject* ui) {
    RegisterPaintingPrefab();
    if (!engine::Templates::Get().Instantiate(kGameManagerPrefab, ui)) return nullptr;
    return Calderwyn::CWSVGManager::ShareInstance.Get();
}

// Opens the packaged picture `id` and steps until it is open; false when it does not open.
inline bool OpenBuiltinPicture(engine::test::Harness& harness, Calderwyn::CWSVGManager& manager,
                               const std::string& id) {
    auto entry = std::make_shared<CGraphData>();
    entry->GraphID = id;
    entry->location = GraphLocation::Local;
    int opened = 0;
    manager.PlayGraph(
        entry, [&](bool ok) { opened += ok; }, false);
    return harness.StepUntil([&] { return opened == 1; }, 20000);
}
