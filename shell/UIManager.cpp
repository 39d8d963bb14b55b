/*
 * Runs the UI root from start-up to its small show and hide requests. Awake publishes the
 * instance, prepares the template loader and sets the static hooks; Start hides the dialogs and
 * times the logo, after which ChooseFirstScreen leads to the tutorial or the home screen.
 * Returning players reach home through a texture scan and a wait for the start-up modules, with
 * the logo kept up meanwhile. Delayed callbacks hold a reference to the root and test it before
 * use. The show and hide methods test their panel first, so a scene without some of the panels
 * still works.
 */
#include "shell/UIManager.h"

#include "content/ContentSettings.h"
#include "content/RecommendationSystem.h"
#include "data/DataManager.h"
#include "data/GConfigure.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/storage/Config.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "framework/CWDump.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"
#include "framework/TKHelper.h"
#include "framework/UTextLink.h"
#include "screens/account/USignInPanel.h"
#include "screens/widgets/RedDotTips.h"
#include "services/CWSignMananger.h"
#include "shell/ModuleInitializationManager.h"
#include "shell/TKAudio.h"

void UIManager::Awake() {
    ShareInstance = this;
    // There is no physics step to switch off here: the engine has no physics.
    asyncResourceManager = std::make_unique<AsyncResourceManager>();
    // The executor is chosen once, here: a sequencer that appears after this Awake is not taken
    // up, and the root stays the executor.
    if (auto* sequencer = ModuleInitializationManager::Instance.Get())
        asyncResourceManager->executor = sequencer;
    else
        asyncResourceManager->executor = this;
    InstallHooks();
}

void UIManager::OnDestroy() {
    // Awake overwrites this slot, so another root may hold it by now; only an entry that is still
    // this object is cleared.
    if (ShareInstance == this) ShareInstance.Reset();
    // These callbacks are static and would outlive the root, so they go back to empty, which is
    // also their unset state.
    GraphPanel::hooks = {};
    Calderwyn::CWSVGManager::OnWinAnimation = nullptr;
    ULoadingGraph::OnHidden = nullptr;
    UShopPanel::OnClosed = nullptr;
    TokenHUD::ShowShopPanel = nullptr;
    TipPanel::ShowShopGift = nullptr;
}

void UIManager::InstallHooks() {
    engine::Ref<UIManager> self(this);
    InstallCardHooks();
    // Dropping the reference matters to HideLoadingGraphPanel, which decides by it whether an
    // overlay is up or still loading.
    ULoadingGraph::OnHidden = [self] {
        engine::Log::Info("UIManager: the picture's opening overlay is gone");
        if (self) self->LoadingGraph.Reset();
    };
    UShopPanel::OnClosed = [self] {
        if (self) self->ShopPanel_NewVersion.Reset();
    };
    TokenHUD::ShowShopPanel = [self] {
        if (self) self->ShowShopPanel();
    };
    // The shop's first section holds the gifts.
    TipPanel::ShowShopGift = [self] {
        if (self) self->ShowShopWithTag(ShopTag::Gift, 0.5f);
    };
    RedDotTipsManager::Install();
}

void UIManager::Start() {
    engine::Engine::Get().targetFrameRate = 60;
    if (auto* audio = Torvesk::TKAudio::Instance.Get()) audio->SetAllMute(DataManager::GetMusic());
    CWDump::AddDumpContext("UIManager Start");
    // Our tweens are plain objects without a pool: finished ones are never reused, which is
    // what switching the default recycling off asks for.
    engine::Log::Info("Tweens: finished tweens are not recycled");
    // Hidden before the sequence is built, so that nothing the first-screen choice shows is
    // switched off again.
    HideAtStart();
    DataManager::ReflashRedDot();
    engine::Ref<UIManager> self(this);
    // The intervals add up: the logo shows at 0.1 s and the first screen is chosen at 0.1 + 2.0 =
    // 2.1 s.
    auto sequence = engine::Sequence::Create();
    sequence->AppendInterval(0.1f);
    sequence->AppendCallback([self] {
        if (self && self->uLogoLoading) self->uLogoLoading->Show();
    });
    sequence->AppendInterval(2.0f);
    sequence->AppendCallback([self] {
        if (self) self->ChooseFirstScreen();
    });
    sequence->SetTarget(this);
}

// Both helpers accept null, so a panel that has no copy yet is skipped. The cover, the logo, the
// privacy panel and the loading mask are not touched here and keep the state the scene gave them.
void UIManager::HideAtStart() {
    auto hide = [](engine::GameObject* o) {
        if (o) o->SetActive(false);
    };
    auto hideOf = [&](engine::Component* c) {
        if (c) hide(c->gameObject());
    };
    hide(Mask.Get());
    hideOf(UConfirmPanel.Get());
    hideOf(UGuidePanel.Get());
    hideOf(UOneThemePanel.Get());
    hideOf(UThemeBuyPanel.Get());
    hideOf(ShopPanel_NewVersion.Get());
    hideOf(UpdatePanel.Get());
    hideOf(UTipPanel.Get());
    hideOf(ManyRewardsAnimation.Get());
    hide(AdsDiamondContinueRewardPanel.Get());
    hideOf(ImageClickTipsPanel.Get());
    hide(InputMaskPanel.Get());
}

// The cases are tested in order of precedence: ForceGuide beats JumpGuidePanel, and both beat the
// player's stored progress. Without a configuration object only the stored progress decides.
void UIManager::ChooseFirstScreen() {
    engine::Log::Info("uLogoLoading Cloded");
    GConfigure* config = GConfigure::ShareInstance.Get();
    auto closeLogo = [this] {
        if (auto* logo = uLogoLoading.Get()) logo->Cloded();
    };
    // This case only activates the tutorial panel; unlike the last case it does not call
    // PlayDefaultGraph.
    if (config && config->ForceGuide) {
        closeLogo();
        if (auto* guide = UGuidePanel.Get()) guide->gameObject()->SetActive(true);
        return;
    }
    if (config && config->JumpGuidePanel) {
        closeLogo();
        ShowCoverPanel();
        return;
    }
    if (DataManager::IsCompleteGameGuide()) {
        CWDump::AddDumpContext("UIManager uCoverPanel.gameObject.SetActive(true)");
        engine::Ref<UIManager> self(this);
        // The logo is deliberately not closed on this path, since its panel shows the scan's text.
        // The completion callback starts the routine that opens home and then closes the logo.
        TKHelper::ScanCompressTexture(
            [self] {
                engine::Log::Info("ScanCompressTexture Complete ");
                if (self) self->StartRoutine(self->Ie_ShowHomeWhenReady());
            },
            [self] {
                if (self && self->uLogoLoading) self->uLogoLoading->ShowScaneCompressText();
            },
            [self](const std::string& text) {
                if (self && self->uLogoLoading)
                    self->uLogoLoading->UpdateText_ScanCompressTexture(text);
            });
        return;
    }
    closeLogo();
    GuidePanel* guide = UGuidePanel.Get();
    // With no panel to run the tutorial, home is opened instead, so the player is not left on an
    // empty screen.
    if (!guide) {
        engine::Log::Error("UIManager: no tutorial panel; showing the home screen");
        ShowCoverPanel();
        return;
    }
    // The panel falls back to the home screen itself when no tutorial picture opens.
    guide->PlayDefaultGraph();
    CWDump::AddDumpContext("UIManager UGuidePanel.PlayDefaultGraph()");
}

engine::Routine UIManager::Ie_ShowHomeWhenReady() {
    co_await ModuleInitializationManager::WaitUntilInitialized();
    co_await engine::NextFrame();
    // Home goes active before the logo closes; the other way round, there would be a moment with
    // neither on screen.
    ShowCoverPanel();
    if (auto* logo = uLogoLoading.Get()) logo->Cloded();
}

void UIManager::ShowCoverPanel() {
    if (auto* cover = uCoverPanel.Get()) cover->gameObject()->SetActive(true);
}

// Finds the cover through its own static instance, while ShowCoverPanel uses the scene reference
// uCoverPanel.
void UIManager::CloseCoverPanel() {
    if (auto* cover = CoverPanel::ShareInstance.Get()) cover->gameObject()->SetActive(false);
}

// Closes nothing by itself: it returns a callback that closes the home screen when invoked.
CallBackFunction UIManager::CloseHome() {
    engine::Ref<UIManager> self(this);
    return [self] {
        if (self) self->CloseCoverPanel();
    };
}

void UIManager::ClosedOnThemePanel() {
    if (auto* panel = UOneThemePanel.Get()) {
        // Switched off first, so the page is gone from view whenever the destruction takes effect.
        panel->gameObject()->SetActive(false);
        engine::Destroy(panel->gameObject());
    }
    UOneThemePanel.Reset();
}

void UIManager::HideTipPanel() {
    if (auto* tip = UTipPanel.Get()) tip->OnClickClosed();
}

// Three cases: an overlay that is up is hidden; one still loading (say one pending, no panel yet)
// has the request noted in the flag; with neither, nothing is noted, so a later overlay is not
// hidden by a stale request.
void UIManager::HideLoadingGraphPanel() {
    if (auto* loading = LoadingGraph.Get())
        loading->HidePanel();
    else if (loadingGraphPending_ > 0)
        loadingGraphHideAsked_ = true;
}

void UIManager::HideUGraphPanel() {
    // Reads the field and not UGraphPanel(), which would build the card just to hide it.
    if (auto* card = _UGraphPanel.Get()) card->gameObject()->SetActive(false);
}

void UIManager::ShowUpdatePanel() {
    // The panel's answer is applied both ways, so this call also hides a panel that no longer
    // needs showing.
    if (auto* panel = UpdatePanel.Get()) panel->gameObject()->SetActive(panel->NeedShow());
}

void UIManager::ShowPrivacypanel() {
    // Once the player has agreed, the panel is left alone.
    if (auto* panel = uPrivacypanel.Get(); panel && !DataManager::GetAgreePrivacy())
        panel->OnShow();
}

bool UIManager::IsNeedShowSignPanel() const {
    return USignInPanel::IsNeedShowSignPanel();
}

void UIManager::ShowInputMask(bool flag) {
    if (auto* mask = InputMaskPanel.Get()) mask->SetActive(flag);
}

void UIManager::CollectPanelReflashNow() {
    if (CollectPanelReflash) CollectPanelReflash();
}

// With a null picture, or when no card can be had, the callback is not called.
void UIManager::ShowCompleteAnimationGraph(const CGraphDataPtr& cGraphData,
                                           CallBackFunction callBackFunction) {
    if (!cGraphData) return;
    if (auto* card = UGraphPanel())
        card->ShowAnimationComplete(cGraphData, std::move(callBackFunction));
}

engine::Vector3 UIManager::GetCompleteRootPos() {
    // Asking for the position may build the card. Without a card or anchor the result is a default
    // vector, which a caller cannot tell from a real position of that value.
    GraphPanel* card = UGraphPanel();
    engine::GameObject* anchor = card ? card->CompleteRootPos.Get() : nullptr;
    if (!anchor) return {};
    return engine::RectOf(anchor)->position();
}

void UIManager::ShowManyRewardAnimation(const std::vector<UHolidayItems>& ListItems, UHUD* hud) {
    if (auto* animation = ManyRewardsAnimation.Get())
        animation->ShowManyRewardsAnimation(ListItems, hud);
}

void UIManager::FadeMaskPart(engine::Graphic* g, float t1) {
    if (!g) return;
    // A fade still running on this part would go on writing its alpha against the new one, so it
    // is ended before the restart from 0.
    engine::Tween::KillTarget(g);
    g->SetAlpha(0);
    engine::UITweens::Fade(g, 1, t1);
}

// The callback comes one second after the fade ends: with t1 = 0.3 it runs at 1.3 s.
void UIManager::ShowMask(float t1, CallBackFunction callBackFunction1) {
    if (auto* mask = MaskInactive.Get()) mask->SetActive(true);
    engine::Graphic* spinnerImage = nullptr;
    if (auto* spinner = MaskSpinner.Get()) {
        spinner->Play();
        spinnerImage = spinner->LoadingImage.Get();
    }
    // The casts give the list a single element type. Parts that are missing, the spinner's image
    // among them, are skipped by FadeMaskPart.
    for (engine::Graphic* g : {static_cast<engine::Graphic*>(MaskBackground.Get()), spinnerImage,
                               static_cast<engine::Graphic*>(MaskText.Get()),
                               static_cast<engine::Graphic*>(MaskTitle.Get())})
        FadeMaskPart(g, t1);
    Invoke(
        [callBack = std::move(callBackFunction1)] {
            if (callBack) callBack();
        },
        t1 + 1.0);
}

// The time is ignored: the mask goes at once, and the callback runs before this returns. A
// callback still waiting from ShowMask is not cancelled.
void UIManager::CloseMask(float, CallBackFunction callBackFunction) {
    if (auto* spinner = MaskSpinner.Get()) spinner->Stop();
    if (auto* mask = MaskInactive.Get()) mask->SetActive(false);
    if (callBackFunction) callBackFunction();
}

void UIManager::ClosedAllDaily() {
    // The event goes out only while the daily screen reports itself up; an unset query counts as
    // not showing.
    if (IsDailyShowing && IsDailyShowing())
        Torvesk::CWNotificationDelegateCenter::dispatchEvent(MsgEvent::Msg_ClosedDaily);
}

void UIManager::DebugSimulateNewDay() {
    if (auto* recommender = PaitingRecommendationSystem::RecommendationSystem::Instance.Get())
        recommender->DebugSimulateNewDay();
}

void UIManager::OpenPage(const std::string& linkSetting) const {
    const std::string url =
        ContentSettings::FromConfig(engine::Config::Current()).LinkAddress(linkSetting);
    if (url.empty()) {
        engine::Log::Warning("UIManager: no address set for this page");
        return;
    }
    // A handler set by another layer takes precedence over the default link opener; both report
    // failure by returning false.
    auto open = OpenURL ? OpenURL : UTextLink::OpenLink;
    if (!open(url)) engine::Log::Warning("UIManager: could not open " + url);
}

// Returns the scaler's width-or-height match setting, not a ratio of sizes; 0 also stands for no
// scaler found.
float UIManager::GetCanvasScale() const {
    auto* scaler = gameObject()->GetComponentInParent<engine::CanvasScaler>();
    return scaler ? scaler->matchWidthOrHeight : 0;
}

// Scales by height: on a canvas 1920 units high and a screen of 2400 pixels, 100 pixels become 80
// units. A screen without height gives 0 instead of a division by zero.
float UIManager::ScreenPiexlToCanvasPiexl(float ScreenPiexl) const {
    const int screenHeight = engine::Screen::Get().height();
    if (screenHeight <= 0) return 0;
    return ScreenPiexl * (engine::RectOf(gameObject())->rect().height / screenHeight);
}

float UIManager::SafeAreaTopHeight() const {
    // The simulated notch is already in canvas units, so it is returned unconverted.
    if (MoniLiuHai > 0) return MoniLiuHai;
    const auto& screen = engine::Screen::Get();
    engine::Rect safe = screen.safeArea();
    // The safe area's y counts from the bottom, so what remains above it is the top inset: 2400 -
    // 2240 - 60 = 100 pixels, then converted.
    return ScreenPiexlToCanvasPiexl(screen.height() - safe.height - safe.y);
}

float UIManager::SafeAreaBottomHeight() const {
    // Unlike the simulated notch, this value is in screen pixels and must be converted.
    if (SafeBottomHeight > 0) return ScreenPiexlToCanvasPiexl(SafeBottomHeight);
    return ScreenPiexlToCanvasPiexl(engine::Screen::Get().safeArea().y);
}
