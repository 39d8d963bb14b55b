#include "app/Scenes.h"

#include <utility>

#include "content/ContentSettings.h"
#include "content/RecommendationSystem.h"
#include "content/TKGameManager.h"
#include "data/AutoSaveManager.h"
#include "data/DailyManager.h"
#include "data/GConfigure.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/storage/Config.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/holiday/ShowCaseScene.h"
#include "framework/CWAndroid.h"
#include "framework/FontManager.h"
#include "framework/LanaguageConfigure.h"
#include "framework/StartupPieces.h"
#include "framework/TKDateTime.h"
#include "framework/TKGlobalExceptionHandler.h"
#include "framework/TKLog.h"
#include "painting/CWSVGManager.h"
#include "screens/account/SettingManager.h"
#include "screens/home/popup/ContinuePopupManager.h"
#include "screens/home/popup/ThemePopUpPanel.h"
#include "screens/painting/AutoPlayDriver.h"
#include "services/CWAdsMediation.h"
#include "services/CWFacebookSign.h"
#include "services/CWFirebase.h"
#include "services/CWSignMananger.h"
#include "services/FireBaseAnalytics.h"
#include "services/FirebaseDeepLink.h"
#include "services/MaxAds.h"
#include "services/SignEditor.h"
#include "services/TKAnalytics.h"
#include "services/TKFaceBook.h"
#include "services/cloud/VTCloudDataManager.h"
#include "shell/AccountScreens.h"
#include "shell/AutoPlayRoad.h"
#include "shell/DebugModeManager.h"
#include "shell/LoadManager.h"
#include "shell/LoadingAnimationManager.h"
#include "shell/MainCanvas.h"
#include "shell/ModuleInitializationManager.h"
#include "shell/RecommendationModule.h"
#include "shell/ShopScreens.h"
#include "shell/TKAudio.h"
#include "shell/UStartScene.h"
#include "shell/p13.h"

using engine::GameObject;

namespace {

std::optional<AutoPlayRequest> gAutoPlay;
std::optional<CalendarDate> gDebugDate;

// The debug date from the command line, else from the config's keys named like the fields.
void ApplyDebugDate(GConfigure& config) {
    std::optional<CalendarDate> date = gDebugDate;
    const engine::Config& file = engine::Config::Current();
    if (!date && file.Bool("Flag_DebugMonthNewest", false)) {
        const int y = static_cast<int>(file.Number("Year", 0));
        const int m = static_cast<int>(file.Number("Month", 0));
        const int d = static_cast<int>(file.Number("Day", 0));
        if (TKDateTime::TryOf(y, m, d))
            date = CalendarDate{y, m, d};
        else
            engine::Log::Error(fmt::format(
                "config: Year {}, Month {}, Day {} is no calendar date; the debug date stays off",
                y, m, d));
    }
    if (!date) return;
    config.Flag_DebugMonthNewest = true;
    config.Year = date->year;
    config.Month = date->month;
    config.Day = date->day;
    engine::Log::Info(fmt::format("Debug date {:04}-{:02}-{:02} stands in for today", date->year,
                                  date->month, date->day));
}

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

    // The text and font tables load with the other start-up tables and find their sprites in
    // its atlases.
    LoadManager::LanaguageInit = [] { LanaguageConfigure::init(); };
    LoadManager::LanaguageLoadSprite = [](const std::string& id, engine::SpritePtr& target) {
        if (auto sprite = LanaguageConfigure::LoadSprite(id)) target = std::move(sprite);
    };
    LoadManager::LanaguageSystemLanguage = [] {
        return static_cast<int>(LanaguageConfigure::sLanguage);
    };
    LanaguageConfigure::GetSpriteWithName = &LoadManager::GetSpriteWithName;
    LoadingAnimationManager::GetSpriteWithName = &LoadManager::GetSpriteWithName;

    // The settings-page table; its web rows name a link setting whose address the config gives.
    LoadManager::LoadSettingConfigure = [] {
        SettingManager::LoadSettingConfigure();
        const auto links = ContentSettings::FromConfig(engine::Config::Current());
        for (auto& row : SettingManager::ListData)
            if (row.ClickType == SettingClickType::URL) row.Data = links.LinkAddress(row.Data);
    };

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
    // The bridge to the phone build's own plugin; on the desktop it only says there is none.
    tools->AddComponent<CWAndroid>();

    auto* manager = GameObject::Create("ModuleInitializationManager")
                        ->AddComponent<ModuleInitializationManager>();
    manager->flagLog = true;  // start-up timings are worth seeing in every run

    // The online services that live for the whole process: ads over the one network (its
    // key and ad units from the config), analytics through the analytics SDK, the SDK's own
    // set-up and the login SDK's start-up.
    auto* adsObject = GameObject::Create("CWAdsMediation");
    engine::DontDestroyOnLoad(adsObject);
    auto* ads = adsObject->AddComponent<CWAdsMediation>();
    auto* maxAds = adsObject->AddComponent<MaxAds>();
    maxAds->ReadSettings(engine::Config::Current());
    ads->ListBanner = ads->ListInterstitial = ads->ListRewardVideo = {maxAds};
    manager->modulesToInitialize.emplace_back(ads);

    auto* analyticsObject = GameObject::Create("TKAnalytics");
    engine::DontDestroyOnLoad(analyticsObject);
    auto* analytics = analyticsObject->AddComponent<TKAnalytics>();
    analytics->ListAnalytics = {analyticsObject->AddComponent<FireBaseAnalytics>()};
    manager->modulesToInitialize.emplace_back(analytics);

    auto* firebase = GameObject::Create("CWFirebase");
    engine::DontDestroyOnLoad(firebase);
    manager->modulesToInitialize.emplace_back(firebase->AddComponent<CWFirebase>());

    auto* facebook = GameObject::Create("TKFaceBook");
    engine::DontDestroyOnLoad(facebook);
    facebook->AddComponent<TKFaceBook>();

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

    // The cloud save: its data-layer hooks stay idle until a player signs in.
    auto* cloudSave = GameObject::Create("VTCloudDataManager");
    engine::DontDestroyOnLoad(cloudSave);
    manager->modulesToInitialize.emplace_back(cloudSave->AddComponent<VTCloudDataManager>());

    // Sign-in: the social provider over the local stand-in, and the development provider,
    // which signs in only behind --debug. A stored sign-in is restored silently.
    auto* signObject = GameObject::Create("CWSignMananger");
    engine::DontDestroyOnLoad(signObject);
    auto* sign = signObject->AddComponent<CWSignMananger>();
    auto* socialSign = GameObject::Create("CWFacebookSign");
    socialSign->SetParent(signObject);
    auto* editorSign = GameObject::Create("SignEditor");
    editorSign->SetParent(signObject);
    sign->ListSign = {socialSign->AddComponent<CWFacebookSign>(),
                      editorSign->AddComponent<SignIn::SignEditor>()};
    sign->DefaultHeadIconTexture = engine::Texture2D::Create(200, 200);
    sign->DefaultHeadIconTexture->SetPixels32(
        std::vector<engine::Color32>(200 * 200, engine::Color32{0xc8, 0xcc, 0xd4, 0xff}));
    sign->DefaultHeadIconTexture->Apply();
    // A stored sign-in that no longer holds tells the player once the home screen is up.
    CWSignMananger::ShowSilentFailedTip = &ShowSilentSignInFailedTip;
    manager->modulesToInitialize.emplace_back(sign);

    // The spinners' shared clock, kept across scenes.
    auto* spinners = GameObject::Create("LoadingAnimationManager");
    engine::DontDestroyOnLoad(spinners);
    manager->modulesToInitialize.emplace_back(spinners->AddComponent<LoadingAnimationManager>());

    GameObject::Create("UStartScene")->AddComponent<UStartScene>();
}

void BuildMainScene(engine::Scene&) {
    // The game data's scene components, with their documented defaults.
    auto* config = GameObject::Create("GConfigure")->AddComponent<GConfigure>();
    // The auto-play walks the catalogue from the home screen, whatever the guide's progress.
    config->JumpGuidePanel = gAutoPlay.has_value();
    config->ForceGuide = engine::Config::Current().Bool("ForceGuide", false);
    // Free themes are a testers' switch: off unless the config turns it on.
    config->flag_Diamond = engine::Config::Current().Bool("flag_Diamond", false);
    // The rewarded tool offers: mostly hints, each only while the player holds few of it.
    config->ListToolAdsRewardConfigure = {
        {E_AdsGetRewardType::ToolHint, 4, 0, 1, 2, nullptr, 3},
        {E_AdsGetRewardType::ToolFillColor, 3, 0, 1, 2, nullptr, 2},
        {E_AdsGetRewardType::ToolDropper, 2, 0, 1, 2, nullptr, 2},
        {E_AdsGetRewardType::ToolBrush, 2, 0, 1, 2, nullptr, 2}};
    ApplyDebugDate(*config);
    GameObject::Create("DailyManager")->AddComponent<DailyManager>();
    GameObject::Create("AutoSaveManager")->AddComponent<AutoSaveManager>();
    // The localisation package's link: device language, stored terms, fonts by language.
    auto* fonts = GameObject::Create("FontManager")->AddComponent<FontManager>();
    fonts->ListConfigure = {{{{SystemLanguage::English, "DejaVu Sans"},
                              {SystemLanguage::ChineseSimplified, "WenQuanYi Micro Hei"}}}};
    // The content tables; without a server path in the config it sends nothing.
    TKGameManager::UseLanguageTables();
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
    // The painting engine opens pictures through the content layer's bundle service.
    Calderwyn::CWSVGManager::LoadPictureBundle = [](const CGraphData& data, auto done) {
        if (TKGameManager* content = TKGameManager::ShareInstance.Get())
            content->GetGraphData(data, std::move(done));
        else
            done(nullptr);
    };
    AutoPlayDriver* driver = nullptr;
    if (gAutoPlay) {
        driver = GameObject::Create("AutoPlay")->AddComponent<AutoPlayDriver>();
        driver->OnlyId = gAutoPlay->only;
        driver->OnFinished = gAutoPlay->onFinished;
    }
    GameObject::Create("FirebaseDeepLink")->AddComponent<FirebaseDeepLink>();
    // The UI root with its screens; the auto-play takes the player's road through them.
    UIManager* ui = BuildMainCanvas();
    // The once-a-day home pop-ups: the theme advert.
    BuildPopUpQueue(ui, {{ContinuePopupType::Theme}});
    if (driver && ui) AutoPlayRoad::Install(*driver, *ui);
}

}  // namespace

void EnableAutoPlay(AutoPlayRequest request) {
    gAutoPlay = std::move(request);
}

void DisableAutoPlay() {
    gAutoPlay.reset();
}

void SetDebugDate(std::optional<CalendarDate> date) {
    gDebugDate = date;
}

void RegisterScenes(engine::SceneManager& scenes) {
    scenes.Register(0, "StartScene", BuildBootScene);
    scenes.Register(1, "MainScene", BuildMainScene);
    scenes.Register(ShowCaseScene::kBuildIndex, ShowCaseScene::kName, ShowCaseScene::Build);
}
