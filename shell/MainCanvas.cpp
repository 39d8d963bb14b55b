/*
 * Builds the whole UI tree in code and connects the screens to it. BuildMainCanvas creates the
 * canvas and a fixed-size design frame, then adds the screens to that frame from back to front and
 * stores them in the UIManager. After that the install functions fill static hooks on the
 * painting, home and service classes, mostly with lambdas that call the UIManager, so those
 * classes reach it without knowing it. BackKey and ResolutionFollower sit on the canvas object and
 * poll the input and the screen each frame.
 */
#include "shell/MainCanvas.h"

#include <algorithm>

#include "content/TKGameManager.h"
#include "data/DataManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "events/holiday/ChristmasEventManager.h"
#include "events/holiday/ChristmasTemplates.h"
#include "framework/LanaguageConfigure.h"
#include "framework/ListLayout.h"
#include "framework/TKHelper.h"
#include "framework/UIResolution.h"
#include "framework/UTextLink.h"
#include "painting/PaintingHooks.h"
#include "painting/ScorllZoom.h"
#include "painting/TKDrawLine.h"
#include "painting/TestAllSVG.h"
#include "painting/ToolPanel.h"
#include "screens/home/CoverPanelBuilder.h"
#include "screens/home/GraphCellHooks.h"
#include "screens/home/GridView.h"
#include "screens/home/UGraphCategoryPageView.h"
#include "screens/home/theme/ThemePageHooks.h"
#include "screens/painting/Cap.h"
#include "screens/painting/FirstRunViews.h"
#include "screens/painting/GamePanel.h"
#include "screens/painting/ImageClickTipsView.h"
#include "screens/painting/PaintingPrefab.h"
#include "screens/painting/TokenRewardInGame.h"
#include "screens/painting/ToolGuide.h"
#include "screens/painting/TouchGetRewardManager.h"
#include "screens/widgets/WidgetTemplates.h"
#include "services/CWAdsMediation.h"
#include "shell/AccountScreens.h"
#include "shell/AnimatedGraphics.h"
#include "shell/DailyScreens.h"
#include "shell/DebugModeManager.h"
#include "shell/GiftAndBannerHooks.h"
#include "shell/LoadManager.h"
#include "shell/LoadingAnimationManager.h"
#include "shell/ModuleInitializationManager.h"
#include "shell/PackagedPictures.h"
#include "shell/PanelTemplates.h"
#include "shell/ParticleEffects.h"
#include "shell/ProgressLoading.h"
#include "shell/ScreenLayout.h"
#include "shell/ShopScreens.h"
#include "shell/TKAudio.h"
#include "shell/ThemeScreens.h"

using Calderwyn::PaintingHooks;
using engine::GameObject;

namespace {

using shell_layout::Centered;
using shell_layout::kBrand;

// Assembles the start screen's objects and fills the fields that LogoLoading animates. The object
// is switched off before any component is added and stays off until it is shown, so the fields are
// complete by then. Children are added back to front: light band, logo, name, spinner, scan text.
LogoLoading* BuildLogoScreen(GameObject* root) {
    GameObject* o = engine::CreateStretchedUIObject("LogoLoading", root);
    o->SetActive(false);
    o->AddComponent<engine::Image>()->SetColor(kBrand);
    auto* logo = o->AddComponent<LogoLoading>();
    // The flow-light band: a track in the middle of the lower third that clips the lights
    // running through it, 1.5 lights long. The lights hang from a third of the way in: the
    // band fills the track from the first frame, and a light has left it when it wraps
    // (past 1.5 light widths).
    constexpr float kTrack = 720;
    GameObject* band = engine::CreateUIObject("FlowLights", o);
    Centered(band, {kTrack, 12}, {0, -420});
    band->AddComponent<engine::RectMask2D>();
    // Each light is 720 / 1.5 = 480 wide with its left edge as pivot, hung at 240 in the track. At
    // offsets 0 and -480 the first two cover 240 to 720 and -240 to 240, so the track is full; the
    // other two wait further left.
    for (int i = 0; i < 4; ++i) {
        GameObject* light = engine::CreateUIObject("Light" + std::to_string(i), band);
        auto* rt = engine::RectOf(light);
        rt->SetAnchors({1 / 3.0f, 0.5f}, {1 / 3.0f, 0.5f});
        rt->SetPivot({0, 0.5f});
        rt->SetSizeDelta({kTrack / 1.5f, 12});
        auto* image = light->AddComponent<engine::Image>();
        // Alternating alphas, 0.15 and 0.30, make the movement visible; equal lights side by side
        // would look like a still bar.
        image->SetColor({1, 1, 1, 0.15f + 0.15f * static_cast<float>(i % 2)});
        image->raycastTarget = false;
        logo->ListFlowLight.emplace_back(image);
    }
    GameObject* logoObject = engine::CreateUIObject("Logo", o);
    Centered(logoObject, {560, 560}, {0, 160});
    auto* logoImage = logoObject->AddComponent<engine::Image>();
    logoImage->raycastTarget = false;
    logoImage->SetColor({1, 1, 1, 0});  // it fades in from its first frame
    // The lookup may return null; the image then has no sprite, and LogoLoading::Start leaves its
    // 560 x 560 box unfitted.
    if (auto sprite = LoadingAnimationManager::FindSprite("logo")) logoImage->SetSprite(sprite);
    logo->LogoImage = logoImage;
    BuildLogoBrush(logoObject);
    GameObject* name = engine::CreateUIObject("Name", o);
    Centered(name, {900, 160}, {0, -220});
    engine::AddLabel(name, "Tessera", 120, engine::Color::white());
    logo->wait = MakeSpinner(o, 120);
    engine::RectOf(logo->wait.Get())->SetAnchoredPosition({0, -600});
    GameObject* scan = engine::CreateUIObject("ScanText", o);
    Centered(scan, {900, 80}, {0, -760});
    logo->Text_ScanCompressTexture = engine::AddLabel(scan, "", 40, engine::Color::white());
    return logo;
}

// Builds the loading mask switched off and hands its parts to the UIManager one by one, so that
// the background, title, spinner and text can each be changed without searching the tree.
void BuildLoadingMask(UIManager* ui, GameObject* root) {
    GameObject* mask = engine::CreateStretchedUIObject("MaskInactive", root);
    mask->SetActive(false);
    auto* background = mask->AddComponent<engine::Image>();
    background->SetColor({0.08f, 0.1f, 0.16f, 0.85f});
    ui->MaskInactive = mask;
    ui->MaskBackground = background;
    GameObject* title = engine::CreateUIObject("Title", mask);
    Centered(title, {900, 140}, {0, 220});
    ui->MaskTitle = engine::AddLabel(title, "Tessera", 96, engine::Color::white());
    ui->MaskSpinner = MakeSpinner(mask, 180);
    GameObject* text = engine::CreateUIObject("Text", mask);
    Centered(text, {900, 90}, {0, -170});
    ui->MaskText = engine::AddLabel(text, "Loading...", 52, engine::Color::white());
}

// The download progress bar: hidden until a download starts it; its object stays active so
// that it is the bar every caller reaches (the picture opening ends it on a failed download).
void BuildProgressLoading(GameObject* root) {
    GameObject* o = engine::CreateStretchedUIObject("ProgressLoading", root);
    auto* bar = o->AddComponent<ProgressLoading>();
    GameObject* loading = engine::CreateUIObject("LoadingRoot", o);
    Centered(loading, {800, 220}, {0, -560});
    bar->LoadingRoot = loading;
    GameObject* slot = engine::CreateUIObject("BarSlot", loading);
    Centered(slot, {800, 36}, {0, -40});
    bar->BarSlot = slot->AddComponent<engine::Image>();
    bar->BarSlot->SetColor({1, 1, 1, 0.25f});
    auto* fill =
        engine::CreateStretchedUIObject("ProgressBar", slot)->AddComponent<engine::Image>();
    fill->SetColor(engine::Color::white());
    // Filled horizontally, the bar shows progress through its fill amount rather than its size:
    // 0.25 covers 200 of the 800 units. It starts at 0 so that no full bar shows before the first
    // update.
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    bar->ProgressBar = fill;
    GameObject* percent = engine::CreateUIObject("TextProgress", loading);
    Centered(percent, {300, 60}, {0, -100});
    bar->TextProgress = engine::AddLabel(percent, "", 40, engine::Color::white());
    // The description images roll upwards through a window one image high.
    GameObject* window = engine::CreateUIObject("Des", loading);
    Centered(window, {800, 80}, {0, 50});
    window->AddComponent<engine::RectMask2D>();
    // The four images start on top of each other, each stretched over the window; the mask hides
    // whatever moves outside it.
    for (int i = 0; i < 4; ++i) {
        GameObject* des = engine::CreateStretchedUIObject("Des" + std::to_string(i), window);
        auto* image = des->AddComponent<engine::Image>();
        image->raycastTarget = false;
        bar->ListDes.emplace_back(image);
    }
}

// The snapshot canvas: world space, seen only by the capture camera, which the snapshot
// service places over the picture. The painting screen moves onto it for a snapshot.
void BuildCapCanvas(UIManager* ui) {
    // Camera and canvas are created without a parent, so neither hangs below the UI canvas, and
    // the design frame's clipping and the canvas scaler do not apply to them.
    GameObject* camera = GameObject::Create("CapCamera");
    auto* cam = camera->AddComponent<engine::Camera>();
    cam->depth = -1;  // under the UI canvas, which covers the whole screen
    camera->AddComponent<Cap>()->camera = cam;
    GameObject* canvasObject = engine::CreateUIObject("CapCanvas");
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::WorldSpace;
    canvas->worldCamera = cam;
    // The same size as the design frame, so a screen stretched over that frame keeps its layout
    // when it moves here.
    engine::RectOf(canvasObject)->SetSizeDelta({1080, 1920});
    ui->Mapping_CapCamera = camera;
    ui->Mapping_CapCanvas = canvasObject;
}

// The picture's catalogue entry, whatever the list it is in.
CGraphDataPtr EntryOf(const std::string& id) {
    return UIManager::FindEntry(id);
}

// What the painting controller, the services and the other screens ask of the UI root, the
// audio player and the content client's texture cache.
void InstallServiceHooks(UIManager* ui) {
    // The hooks are static and can outlive the UI root, so those that need it capture a Ref
    // instead of the pointer and test it on every call. With the root gone, actions do nothing and
    // measurements return 0. Keep that test in any hook added here.
    engine::Ref<UIManager> uiRef(ui);
    PaintingHooks::ShowShopWithTag = [uiRef](int tag, float t) {
        if (uiRef) uiRef->ShowShopWithTag(static_cast<ShopTag>(tag), t);
    };
    PaintingHooks::ShowHintBucketTips = [uiRef] {
        if (uiRef) uiRef->ShowTipPanel(TipType::HintBucketTips, {});
    };
    PaintingHooks::ShowMask = [uiRef](float t, std::function<void()> done) {
        if (uiRef) uiRef->ShowMask(t, std::move(done));
    };
    PaintingHooks::CloseMask = [uiRef](float t, std::function<void()> done) {
        if (uiRef) uiRef->CloseMask(t, std::move(done));
    };
    PaintingHooks::ShowCoverPanel = [uiRef] {
        if (uiRef) uiRef->ShowCoverPanel();
    };
    PaintingHooks::PlaySound = [](const std::string& clip) {
        if (auto* audio = Torvesk::TKAudio::Instance.Get()) audio->Play(clip, false, 1, 1);
    };
    PaintingHooks::GetTexture = &TKGameManager::GetTexture2DFromList;
    Cap::AddTexture2DToList = [](const std::string& id, engine::TexturePtr texture) {
        if (!texture) return;
        // The cache call below takes no id, so the texture's name carries it and is set first. A
        // picture without a catalogue entry is filed as Local.
        texture->SetName(id);
        const CGraphDataPtr entry = EntryOf(id);
        TKGameManager::AddTexture2DToList(texture, entry ? entry->location : GraphLocation::Local);
    };

    Calderwyn::ScorllZoom::BannerHeight = [uiRef] {
        // The ads service's banner height is converted from screen pixels to canvas units here;
        // without the service or the UI root the banner counts as 0 high.
        CWAdsMediation* ads = CWAdsMediation::ShareInstance.Get();
        return uiRef && ads ? uiRef->ScreenPiexlToCanvasPiexl(ads->GetBannerHeight()) : 0.0f;
    };
    Calderwyn::ScorllZoom::SafeAreaTopHeight = [uiRef] {
        return uiRef ? uiRef->SafeAreaTopHeight() : 0.0f;
    };
    Calderwyn::ScorllZoom::TabletLayout = [uiRef] { return uiRef && uiRef->GetCanvasScale() > 0; };
    Calderwyn::ScorllZoom::GetCGraphData = EntryOf;
    Calderwyn::TestAllSVG::GetCGraphData = EntryOf;
    Calderwyn::TestAllSVG::HasGraphTexture = [](const std::string& id) {
        TKGameManager* content = TKGameManager::ShareInstance.Get();
        return content && content->GetTexture2DFromList(id) != nullptr;
    };
    Calderwyn::TestAllSVG::HideCoverAndGraphPanel = [uiRef] {
        if (!uiRef) return;
        uiRef->CloseCoverPanel();
        uiRef->HideUGraphPanel();
    };
    UIManager::IsAutoPlay = [] {
        // Looked up on each call, so the answer follows the walk's flag as it changes and is false
        // when there is no walk.
        Calderwyn::TestAllSVG* walk = Calderwyn::TestAllSVG::ShareInstance.Get();
        return walk && walk->Flag_Test;
    };

    CWAdsMediation::GetCanvasScale = [uiRef] { return uiRef ? uiRef->GetCanvasScale() : 0.0f; };
    CWAdsMediation::ShowNoAdsPanel = [uiRef] {
        if (uiRef) uiRef->ShowNoAdsPanel();
    };
    DebugModeManager::ShowRateUsPanel = [uiRef] {
        if (uiRef) uiRef->ShowuRateUsPanel();
    };
    DebugModeManager::ShowNoAdsPanel = [uiRef] {
        if (uiRef) uiRef->ShowNoAdsPanel();
    };
    // The no-network notice, for the debug action and for a server picture rendered for
    // sharing or download that cannot be fetched.
    auto cantGetNetWork = [uiRef] {
        if (uiRef) uiRef->CantGetNetWork();
    };
    DebugModeManager::CantGetNetWork = cantGetNetWork;
    TKHelper::GraphSource.CantGetNetWork = cantGetNetWork;
    ListScreenShape::GetCanvasScale = [uiRef] { return uiRef ? uiRef->GetCanvasScale() : 0.0f; };
    GridView::SafeAreaTopHeight = [uiRef] { return uiRef ? uiRef->SafeAreaTopHeight() : 0.0f; };
    GridView::BottomFrameHeight = [uiRef] {
        engine::GameObject* frame = uiRef ? uiRef->BottomFrame.Get() : nullptr;
        return frame ? engine::RectOf(frame)->rect().height : 0.0f;
    };
    GridView::GetCGraphData = EntryOf;
    UIManager::CollectPanelComeOut = [uiRef] {
        if (GridView* grid = uiRef ? uiRef->CollectPanel.Get() : nullptr) grid->ComeOut();
    };
    UIManager::CollectPanelReflash = [uiRef] {
        if (GridView* grid = uiRef ? uiRef->CollectPanel.Get() : nullptr) grid->Reflash();
    };
    // The touch rewards and the tool guides read the player's progress.
    TouchGetRewardManager::IsCompleteGameGuide = &DataManager::IsCompleteGameGuide;
    TouchGetRewardManager::GraphClickCount = [] {
        return DataManager::GetGraphAnalyticsSumCount(AnalyticsGraphType::Click);
    };
    ToolGuide::BlockCount = [] {
        Calderwyn::CWSVGManager* m = Calderwyn::CWSVGManager::ShareInstance.Get();
        // Counts finished blocks across all colour groups: the bool adds 1 for a block that is
        // done and 0 for one that is not or is null. Two groups with 3 and 4 finished blocks give
        // 7; with no picture manager the count is 0.
        int filled = 0;
        if (m)
            for (const auto& g : m->ListSVGColorGroup)
                for (const auto& b : g->ListBlock) filled += b && b->IsDone();
        return filled;
    };
    // A compensation the content server grants is shown as a token reward.
    TKGameManager::ShowCompensataTip = [uiRef](int reward) {
        if (uiRef) uiRef->ShowTipPanel(TipType::TokenReward, {{"reward", reward}});
    };
    Calderwyn::CWSVGManager::ShowToolGuide = [](float delay) {
        if (ToolGuide* guide = ToolGuide::ShareInstance.Get())
            if (ToolGuideData* data = guide->GetStartGraph_ToolGuideData()) data->ShowGuide(delay);
    };
    ProgressLoading::GetSprite = [](const std::string& id) {
        engine::SpritePtr sprite;
        // Adapts the out-parameter lookup to one that returns its result; the sprite stays null
        // when the language hook is unset.
        LoadManager::GetSprite(id, sprite);
        return sprite;
    };
}

// The Christmas event on the home: its button floats over the home, its pop-up over the home's
// dialogs, and the showcase hides the home and the canvas's backdrop while it is open.
void BuildChristmasEvent(UIManager* ui, GameObject* home, engine::Image* backdrop) {
    // Registered before the manager is given the template names below, so that those names are
    // already known when it uses them.
    ChristmasTemplates::Register();
    auto* event =
        GameObject::Create("ChristmasEventManager")->AddComponent<ChristmasEventManager>();
    event->UIRoot = home;
    event->UIBackdrop = backdrop;
    event->PrefabFloatingBtn = ChristmasTemplates::kFloatingButton;
    event->FloatingParent = home;
    event->PrefabsUIFrame = ChristmasTemplates::kPopup;
    event->PrefabsUIFrameParent = ui->TopCanvas;
    event->PrefabVelantrine = ChristmasTemplates::kFrame;
    engine::Ref<UIManager> uiRef(ui);
    ChristmasEventManager::ShowLoadingGraphPanel = [uiRef] {
        if (uiRef) uiRef->ShowLoadingGraphPanel();
    };
    ChristmasEventManager::HideLoadingGraphPanel = [uiRef] {
        if (uiRef) uiRef->HideLoadingGraphPanel();
    };
}

// A full-size holder for panels opened later. It gets no graphic of its own; what counts is when
// it is created, since siblings made later lie on top.
GameObject* Parent(const std::string& name, GameObject* root) {
    return engine::CreateStretchedUIObject(name, root);
}

// Connects the home, painting and dialog classes to the UIManager. Hooks that need the same answer
// share one lambda, so a change to openGraph, safeTop, safeBottom or canvasScale reaches each
// class it is assigned to.
void InstallScreenHooks(UIManager* ui, GameObject* root) {
    engine::Ref<UIManager> uiRef(ui);
    // This is the design frame that BuildMainCanvas passes in, not the outer canvas object, so
    // GamePanel::UICanvas returns the 1080 x 1920 frame.
    engine::Ref<GameObject> canvas(root);
    auto openGraph = [uiRef](const CGraphDataPtr& entry, engine::Vector2 position,
                             engine::Vector2 size, engine::TexturePtr texture,
                             engine::Vector2 maskSize) {
        if (uiRef) uiRef->ShowGraph(entry, position, size, texture, maskSize);
    };
    GraphCellHooks::OpenGraph = openGraph;
    CoverPanel::OpenGraph = openGraph;
    GuidePanel::ShowGraph = openGraph;
    GraphCellHooks::RewardVideo = [](IR_CALLBACK_RewardVideo done, const std::string& scene,
                                     const std::string& reward) {
        // An assigned UIManager::RewardVideo takes precedence over the ads service. Both are
        // looked up when a video is asked for, so either may be set after this point; done is
        // moved into just one of them.
        if (UIManager::RewardVideo)
            UIManager::RewardVideo(std::move(done), scene, reward);
        else if (auto* ads = CWAdsMediation::ShareInstance.Get())
            ads->ShowRewardVideo(std::move(done), scene, reward);
    };
    // The cells' and the overlay's spinners turn on the shell's shared spinner clock.
    auto spinnerOf = [](engine::GameObject* wait, engine::GameObject* image) {
        // Reuses the wait object's spinner or adds one on first use. LoadingImage is filled only
        // while it is empty, so a second call with another image keeps the first; a null image
        // leaves the field as it is.
        auto* spinner = wait->GetComponent<LoadingAnimation>();
        if (!spinner) spinner = wait->AddComponent<LoadingAnimation>();
        if (image && !spinner->LoadingImage)
            spinner->LoadingImage = image->GetComponent<engine::Image>();
        return spinner;
    };
    GraphCellHooks::PlayWait = [spinnerOf](engine::GameObject* wait, engine::GameObject* image) {
        spinnerOf(wait, image)->Play();
    };
    GraphCellHooks::StopWait = [spinnerOf](engine::GameObject* wait, engine::GameObject* image) {
        // Stopping goes through spinnerOf as well: a wait object that has never played gets a
        // spinner, and Stop then hides it like the others.
        spinnerOf(wait, image)->Stop();
    };
    ULoadingGraph::PlayWait = [](engine::GameObject* wait) {
        // Unlike the cells' hooks this one adds no component: a wait object without a
        // LoadingAnimation stays as it is.
        if (auto* spinner = wait->GetComponent<LoadingAnimation>()) spinner->Play();
    };
    auto safeTop = [uiRef] { return uiRef ? uiRef->SafeAreaTopHeight() : 0.0f; };
    auto safeBottom = [uiRef] { return uiRef ? uiRef->SafeAreaBottomHeight() : 0.0f; };
    auto canvasScale = [uiRef] { return uiRef ? uiRef->GetCanvasScale() : 0.0f; };
    UGraphCategoryPageView::SafeAreaTopHeight = safeTop;
    ThemePageHooks::SafeAreaTopHeight = safeTop;
    ThemePageHooks::ShowThemeBuy = [uiRef](const ThemeDataPtr& theme) {
        if (uiRef && theme) uiRef->ShowThemeBuy(theme);
    };
    ThemePageHooks::ClosedOnThemePanel = [uiRef] {
        if (uiRef) uiRef->ClosedOnThemePanel();
    };
    UGraphCategoryPageView::CanvasScale = canvasScale;
    GuidePanel::SafeAreaTopHeight = safeTop;
    GuidePanel::SafeAreaBottomHeight = safeBottom;
    GuidePanel::CanvasScale = canvasScale;
    GuidePanel::ShowHome = [uiRef] {
        if (uiRef) uiRef->ShowCoverPanel();
    };
    UImageClickTipsPanel::SafeAreaBottomHeight = safeBottom;
    InstallGiftAndBannerHooks(ui);
    UImageClickTipsPanel::ConfirmRestart = [uiRef](CallBackFunction confirmed) {
        if (uiRef) uiRef->ShowConfirmPanel(ConfirmType::CT_Restart, std::move(confirmed));
    };
    UImageClickTipsPanel::ConfirmDelete = [uiRef](CallBackFunction confirmed) {
        if (uiRef) uiRef->ShowConfirmPanel(ConfirmType::CT_Delete, std::move(confirmed));
    };
    CoverPanel::ShowUpdatePanel = [uiRef] {
        if (uiRef) uiRef->ShowUpdatePanel();
    };
    CoverPanel::ShowVersionTip = [uiRef] {
        if (uiRef) uiRef->ShowTipPanel(TipType::VersionUpdateTips, {});
    };
    CoverPanel::OpenURL = [](const std::string& url) {
        // A UIManager::OpenURL that is set replaces the default opener, and its result is what the
        // cover panel gets back.
        return UIManager::OpenURL ? UIManager::OpenURL(url) : UTextLink::OpenLink(url);
    };
    CoverPanel::TopBannerURL = &LanaguageConfigure::GetTopBannerURl;
    UPrivacypanel::ShowGuidePanel = [uiRef] {
        if (GuidePanel* guide = uiRef ? uiRef->UGuidePanel.Get() : nullptr)
            guide->gameObject()->SetActive(true);
    };
    UPrivacypanel::OpenPrivacyPolicy = [uiRef] {
        if (uiRef) uiRef->GotoPrivacyPolicy();
    };
    // Installed only while the slot is empty, so a loader assigned before this call is kept. The
    // fallback answers through done at once: with the layer bundle for a packaged picture, with
    // null for any other.
    if (!Calderwyn::CWSVGManager::LoadPictureBundle)
        Calderwyn::CWSVGManager::LoadPictureBundle =
            [](const CGraphData& entry, std::function<void(engine::AssetBundlePtr)> done) {
                // Server pictures come with the content client; the packaged ones are here.
                done(entry.location == GraphLocation::Local
                         ? PackagedPictures::LayerBundle(entry.GraphID)
                         : nullptr);
            };
    // The opening ends there: the card and the loading panel that waited for it go too.
    Calderwyn::CWSVGManager::CantGetNetWork = [uiRef] {
        if (!uiRef) return;
        uiRef->CantGetNetWork();
        uiRef->HideLoadingGraphPanel();
        uiRef->HideUGraphPanel();
        if (ProgressLoading* bar = ProgressLoading::ShareInstance.Get()) bar->EndProgress();
    };
    // The tools' effects default to the UI root's.
    auto dropperEffect = [uiRef] {
        return uiRef ? uiRef->Mapping_DropperPanelCompleteParticle.Get() : nullptr;
    };
    Calderwyn::CWSVGManager::DefaultBucketCompleteParticle = [uiRef] {
        return uiRef ? uiRef->Mapping_BucketCompleteParticle.Get() : nullptr;
    };
    ToolPanel::DefaultCompleteParticle = dropperEffect;
    Calderwyn::TKDrawLine::DefaultCompleteParticle = dropperEffect;
    Calderwyn::TKDrawLine::DefaultFingerAnimation = [uiRef] {
        return uiRef ? uiRef->Mapping_DrawLineFingerAnimation.Get() : nullptr;
    };
    GamePanel::UICanvas = [canvas] { return canvas.Get(); };
    GamePanel::CapCanvas = [uiRef] { return uiRef ? uiRef->Mapping_CapCanvas.Get() : nullptr; };
    GamePanel::GraphClickCount = [] {
        return DataManager::GetGraphAnalyticsSumCount(AnalyticsGraphType::Click);
    };
    GamePanel::SafeAreaTopHeight = [uiRef] { return uiRef ? uiRef->SafeAreaTopHeight() : 0.0f; };
    GamePanel::SafeAreaBottomHeight = [uiRef] {
        return uiRef ? uiRef->SafeAreaBottomHeight() : 0.0f;
    };
    GamePanel::ScreenPiexlToCanvasPiexl = [uiRef](float pixels) {
        return uiRef ? uiRef->ScreenPiexlToCanvasPiexl(pixels) : 0.0f;
    };
    GamePanel::StartupSequencer = []() -> engine::Behaviour* {
        // The static Ref is read at call time, so the sequencer may be created after the canvas;
        // until then this returns null.
        return ModuleInitializationManager::Instance.Get();
    };
    GamePanel::ShowDownloadFailedTip = [uiRef] {
        if (uiRef) uiRef->ShowTipPanel(TipType::DownloadFailed, {});
    };
    TokenRewardInGame::ShowTokenRewardTip = [uiRef](int reward) {
        // Passes ads as false along with the amount, while the compensation tip in
        // InstallServiceHooks sends only the reward.
        if (uiRef) uiRef->ShowTipPanel(TipType::TokenReward, {{"reward", reward}, {"ads", false}});
    };
}

}  // namespace

// Builds everything in a fixed order and returns the UIManager that sits on the canvas object.
// Templates are registered first, the screens follow from back to front, and the hooks come last,
// when the objects they take from the UIManager exist.
UIManager* BuildMainCanvas() {
    RegisterPaintingPrefab();
    RegisterPanelTemplates();

    GameObject* root = engine::CreateUIObject("UICanvas");
    root->AddComponent<engine::Canvas>();
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    root->AddComponent<engine::GraphicRaycaster>();
    root->AddComponent<Torvesk::UIResolution>()->canvasScaler = scaler;
    root->AddComponent<ResolutionFollower>();
    root->AddComponent<BackKey>();
    auto* ui = root->AddComponent<UIManager>();
    // The screens keep the design's aspect: a 1080 x 1920 frame in the middle of the canvas,
    // which the scaler's match fits to the window; the rest is a plain letterbox.
    root->AddComponent<engine::Image>()->SetColor({0.1f, 0.1f, 0.12f, 1});
    GameObject* design = engine::CreateUIObject("Design", root);
    Centered(design, {1080, 1920});
    design->AddComponent<engine::RectMask2D>();
    // The mapped canvas is the design frame, so whatever is added to it is clipped to the 1080 x
    // 1920 area.
    ui->Mapping_UICanvas = design;

    GameObject* home = engine::CreateStretchedUIObject("CoverPanel", design);
    home->SetActive(false);
    // The tabs are added and the daily screens installed before Build; Wire takes the finished
    // cover panel and has to follow it. The two lines after Wire read members of that panel
    // without a null test, so Build has to deliver BottomImage and CollectRoot.
    AddAccountTabs();
    DailyScreens::Install(ui);
    AddThemeTab();
    ui->uCoverPanel = CoverPanelBuilder::Build(home);
    DailyScreens::Wire(ui->uCoverPanel.Get());
    ui->BottomFrame = ui->uCoverPanel->BottomImage->gameObject();
    ui->CollectPanel = ui->uCoverPanel->CollectRoot->GetComponent<GridView>();
    ui->UGuidePanel = BuildGuidePanel(design);
    // The tools' effects: over the painting screen, under the card and the dialogs.
    ui->Mapping_BucketCompleteParticle = BuildBucketCompleteParticle(design);
    ui->Mapping_DropperPanelCompleteParticle = BuildDropperCompleteParticle(design);

    // The picture card flies over the opening overlay onto the painting area.
    ui->Parent_LoadingGraphPanel = Parent("Parent_LoadingGraphPanel", design);
    // The order of these lines is the order on screen: a holder moved up would be covered by those
    // after it. The shop, for example, lies over the theme panels, and the confirm panel over the
    // tips.
    ui->Parent_UGraphPanelPanel = Parent("Parent_UGraphPanelPanel", design);
    ui->parentCalendarPanel = Parent("parentCalendarPanel", design);
    ui->Parent_OneThemePanel = Parent("Parent_OneThemePanel", design);
    ui->Parent_ThemeBuyPanel = Parent("Parent_ThemeBuyPanel", design);
    ui->Parent_ShopPanel = Parent("Parent_ShopPanel", design);
    ui->Parent_AchievementPanel = Parent("Parent_AchievementPanel", design);
    ui->Parent_DailyGiftPanel = Parent("Parent_DailyGiftPanel", design);
    // The picture sheet lies under the dialogs: its Replay and Delete ask on top of it.
    ui->ImageClickTipsPanel = BuildImageClickTips(design);
    ui->Parent_TipsPanel = Parent("Parent_TipsPanel", design);
    ui->Parent_ConfirmPanel = Parent("Parent_ConfirmPanel", design);
    ui->Parent_NoAdsPanel = Parent("Parent_NoAdsPanel", design);
    // Reward icons fly from the tips over every dialog.
    ui->ManyRewardsAnimation = BuildManyRewardsAnimation(design);
    ui->Mapping_DrawLineFingerAnimation = BuildDrawLineFinger(design)->gameObject();

    // The loading mask lies over the logo: the first picture may open while the logo fades.
    ui->uLogoLoading = BuildLogoScreen(design);
    BuildLoadingMask(ui, design);
    BuildProgressLoading(design);
    // Alpha 0 makes this layer invisible, yet as a full-size Image with raycastTarget left alone
    // it can still catch touches meant for the screens below.
    GameObject* inputMask = engine::CreateStretchedUIObject("InputMaskPanel", design);
    inputMask->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0});
    ui->InputMaskPanel = inputMask;
    // The black layer comes after the loading layers, so it covers them too; the privacy panel and
    // TopCanvas are created later and stay above it.
    GameObject* fullMask = engine::CreateStretchedUIObject("Mask", design);
    fullMask->AddComponent<engine::Image>()->SetColor(engine::Color::black());
    ui->Mask = fullMask;
    ui->uPrivacypanel = BuildPrivacyPanel(design);
    ui->TopCanvas = Parent("TopCanvas", design);

    BuildCapCanvas(ui);
    // Needs the home, the letterbox image of the canvas object as backdrop, and ui->TopCanvas, so
    // it cannot move above the line that sets TopCanvas.
    BuildChristmasEvent(ui, home, root->GetComponent<engine::Image>());
    InstallScreenHooks(ui, design);
    InstallServiceHooks(ui);
    InstallAccountScreens(ui, design);
    InstallShopScreens(ui, design);
    InstallThemeScreens(ui);
    return ui;
}

// Acts on the first open layer of three: the picture sheet, then the picture card, then the
// painting screen. True means the key was used, even when a loading card only swallowed it; false
// means that none of them was open or there is no UIManager.
bool BackKey::GoBack() {
    UIManager* ui = UIManager::ShareInstance.Get();
    if (!ui) return false;
    if (auto* tips = ui->ImageClickTipsPanel.Get(); tips && tips->gameObject()->activeSelf()) {
        tips->OnCancel();
        return true;
    }
    if (auto* card = ui->_UGraphPanel.Get(); card && card->gameObject()->activeSelf()) {
        // A card that is opening its picture is on its way to the painting screen, under the
        // opening overlay: closing it would leave the overlay over the home for good.
        if (card->Current == GraphPanel::View::Loading) return true;
        card->Close();
        ui->ShowCoverPanel();
        return true;
    }
    // Tested with activeInHierarchy rather than activeSelf: the painting screen counts as open
    // only when its parents are active too, so a panel left on under a hidden parent does not take
    // the key.
    if (auto* panel = GamePanel::ShareInstance.Get();
        panel && panel->gameObject()->activeInHierarchy()) {
        panel->OnClickBack();
        return true;
    }
    return false;
}

void BackKey::Update() {
    // GetKeyDown reports the press and not the holding, so one press goes back one step; the
    // result of GoBack is not used here.
    if (engine::Input::Get().GetKeyDown(engine::Keys::Escape)) GoBack();
}

void ResolutionFollower::Update() {
    long version = engine::Screen::Get().Version();
    if (version == seen_) return;
    // Remembered before the component is looked up, so each change of the version leads to at most
    // one call of Resolution.
    seen_ = version;
    if (auto* resolution = gameObject()->GetComponent<Torvesk::UIResolution>())
        resolution->Resolution();
}
