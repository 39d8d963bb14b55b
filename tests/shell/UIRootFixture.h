/*
 * Building the root sizes the screen, loads the data, creates the configuration component and only
 * then builds the canvas, whose resource manager is finally pointed at the scripted source.
 * Template requests through that source are then answered path by path from the modes map, and
 * each asynchronous one is recorded so that a test can look at it or finish it later. Tearing the
 * root down clears static hooks, which would otherwise outlive it and carry over into the next
 * test.
 */
#pragma once
// A main canvas with its UI root in a headless engine, the data layer loaded, and a template
// source that tests can make stall or fail.
#include <map>
#include <memory>
#include <string>

#include "data/DataManager.h"
#include "data/GConfigure.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Templates.h"
#include "shell/MainCanvas.h"

namespace shell_test {

// Loads what the engine's registry holds, except paths told to stall (never done) or to
// load as nothing.
class ScriptedSource : public TemplateSource {
  public:
    enum class Mode { Normal, Stall, Nothing };
    std::map<std::string, Mode> modes;
    // Holds the latest asynchronous request for each path; asking again for the same path replaces
    // the entry.
    std::map<std::string, TemplateRequestPtr> requests;

    // A synchronous load cannot stay pending, so Stall and Nothing both come back as an empty
    // asset here.
    std::string Load(const std::string& path) override {
        return ModeOf(path) == Mode::Normal ? TemplateSource::Registry()->Load(path) : "";
    }
    TemplateRequestPtr LoadAsync(const std::string& path) override {
        auto request = std::make_shared<TemplateRequest>();
        // Stays at one half even when the request is finished, so isDone is what tells completion.
        request->progress = 0.5f;
        switch (ModeOf(path)) {
            case Mode::Normal:
                request->asset = TemplateSource::Registry()->Load(path);
                request->isDone = true;
                break;
            case Mode::Nothing:
                request->isDone = true;
                break;
            case Mode::Stall:
                break;
        }
        requests[path] = request;
        return request;
    }
    engine::GameObject* Instantiate(const std::string& asset, engine::GameObject* parent) override {
        return TemplateSource::Registry()->Instantiate(asset, parent);
    }

  private:
    Mode ModeOf(const std::string& path) const {
        // A path without an entry counts as Normal; find keeps the lookup const and adds nothing
        // to the map.
        auto it = modes.find(path);
        return it == modes.end() ? Mode::Normal : it->second;
    }
};

struct UIRoot {
    // Declared first, so it is built before the other members and destroyed after them.
    engine::test::Harness harness;
    GConfigure* config = nullptr;
    UIManager* ui = nullptr;
    std::shared_ptr<ScriptedSource> source = std::make_shared<ScriptedSource>();

    explicit UIRoot(double dt = 1.0 / 60.0) : harness(dt) {
        engine::Screen::Get().SetSize(1080, 1920);
        DataManager::LoadData();
        config = engine::GameObject::Create("GConfigure")->AddComponent<GConfigure>();
        ui = BuildMainCanvas();
        // Replaced only after BuildMainCanvas returns, so templates loaded during the build do not
        // pass through the scripted source.
        ui->asyncResourceManager->source = source;
    }
    ~UIRoot() { ResetHooks(); }
    static void ResetHooks() {
        UIManager::IsAutoPlay = nullptr;
        UIManager::RewardVideo = nullptr;
        UIManager::OpenURL = nullptr;
        Calderwyn::CWSVGManager::LoadPictureBundle = nullptr;
        Calderwyn::CWSVGManager::CantGetNetWork = nullptr;
    }
};

}  // namespace shell_test
