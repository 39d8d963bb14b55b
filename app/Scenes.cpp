#include "app/Scenes.h"

#include <utility>

#include "content/RecommendationSystem.h"
#include "content/TKGameManager.h"
#include "data/AutoSaveManager.h"
#include "data/DailyManager.h"
#include "data/GConfigure.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/StartupPieces.h"
#include "framework/TKGlobalExceptionHandler.h"
#include "framework/TKLog.h"
#include "screens/home/HomeQueues.h"
#include "shell/DebugModeManager.h"
#include "shell/ModuleInitializationManager.h"
#include "shell/RecommendationModule.h"
#include "shell/TKAudio.h"
#include "shell/UStartScene.h"
#include "shell/p13.h"

using engine::GameObject;

namespace {

// The logo screen shown while the modules start: the brand colour and the name.
void BuildBootCanvas() {
    auto* root = engine::CreateUIObject("BootCanvas");
    root->AddComponent<engine::Canvas>();
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    scaler->matchWidthOrHeight = 0.5f;

    auto* background = engine::RectOf(engine::CreateUIObject("Background", root));
    background->SetAnchors({0, 0}, {1, 1});
    background->SetSizeDelta({0, 0});
    background->gameObject()->AddComponent<engine::Image>()->SetColor(
        engine::Color32{38, 70, 140, 255});

    auto* title = engine::RectOf(engine::CreateUIObject("Title", root));
    title->SetAnchors({0, 0.5f}, {1, 0.5f});
    title->SetSizeDelta({0, 200});
    auto* text = title->gameObject()->AddComponent<engine::Text>();
    text->SetText("Tessera");
    text->SetFontSize(140);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetColor(engine::Color::white());
}

void BuildBootScene(engine::Scene&) {
    BuildBootCanvas();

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

    // The clip table: every sound the game plays, with its channels.
    auto* audioObject = GameObject::Create("TKAudio");
    engine::DontDestroyOnLoad(audioObject);
    auto* audio = audioObject->AddComponent<Torvesk::TKAudio>();
    for (auto [id, channels] :
         {std::pair{"begin", 1}, std::pair{"happy", 1}, std::pair{"reward", 3},
          std::pair{"star", 3}, std::pair{"manyreward", 2}, std::pair{"firework", 2}}) {
        Torvesk::AudioData entry;
        entry.AudioID = id;
        entry.audio = Torvesk::TKAudio::LoadClip(id);
        entry.MaxChannel = channels;
        audio->ListAudio.push_back(std::move(entry));
    }
    manager->modulesToInitialize.emplace_back(audio);

    // The day's recommended pictures, kept across scenes.
    auto* recommender = GameObject::Create("RecommendationSystem");
    engine::DontDestroyOnLoad(recommender);
    recommender->AddComponent<PaitingRecommendationSystem::RecommendationSystem>();
    manager->modulesToInitialize.emplace_back(recommender->AddComponent<RecommendationModule>());

    GameObject::Create("UStartScene")->AddComponent<UStartScene>();
}

void BuildMainScene(engine::Scene&) {
    // The game data's scene components, with their documented defaults.
    GameObject::Create("GConfigure")->AddComponent<GConfigure>();
    GameObject::Create("DailyManager")->AddComponent<DailyManager>();
    GameObject::Create("AutoSaveManager")->AddComponent<AutoSaveManager>();
    // The content tables; without a server path in the config it sends nothing.
    GameObject::Create("TKGameManager")->AddComponent<TKGameManager>();
    GameObject::Create("p13")->AddComponent<p13>();
    // The testers' canvas, behind its switch.
    DebugModeManager::RegisterCanvasTemplate();
    DebugModeManager::ReflashPopTheme = [] {
        ThemePopUpPanel::Clean();
        if (ContinuePopupManager* queue = ContinuePopupManager::ShareIntance.Get()) {
            queue->Clean();
            queue->ShowPopUp(1);
        }
    };
    GameObject::Create("DebugModeManager")->AddComponent<DebugModeManager>();
}

}  // namespace

void RegisterScenes(engine::SceneManager& scenes) {
    scenes.Register(0, "StartScene", BuildBootScene);
    scenes.Register(1, "MainScene", BuildMainScene);
}
