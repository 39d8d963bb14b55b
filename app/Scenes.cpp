#include "app/Scenes.h"

#include "data/AutoSaveManager.h"
#include "engine/core/Engine.h"
#include "framework/StartupPieces.h"
#include "framework/TKGlobalExceptionHandler.h"
#include "framework/TKLog.h"
#include "shell/ModuleInitializationManager.h"
#include "shell/UStartScene.h"

using engine::GameObject;

namespace {

void BuildBootScene(engine::Scene&) {
    // The exception handler outlives the boot scene: it must see every later exception.
    auto* handler = GameObject::Create("TKGlobalExceptionHandler");
    handler->AddComponent<TKGlobalExceptionHandler>();
    engine::DontDestroyOnLoad(handler);

    auto* log = GameObject::Create("TKLog")->AddComponent<TKLog>();
    log->isPersistant = true;

    auto* tools = GameObject::Create("StartupTools");
    tools->AddComponent<CWGameTool>();
    tools->AddComponent<FirebasePushNotification>();
    tools->AddComponent<CWRemoteConfigure>();

    auto* manager = GameObject::Create("ModuleInitializationManager")
                        ->AddComponent<ModuleInitializationManager>();
    manager->flagLog = true;  // start-up timings are worth seeing in every run

    GameObject::Create("UStartScene")->AddComponent<UStartScene>();
}

void BuildMainScene(engine::Scene&) {
    GameObject::Create("AutoSaveManager")->AddComponent<AutoSaveManager>();
}

}  // namespace

void RegisterScenes(engine::SceneManager& scenes) {
    scenes.Register(0, "StartScene", BuildBootScene);
    scenes.Register(1, "MainScene", BuildMainScene);
}
