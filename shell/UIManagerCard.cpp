// What the picture card asks of the UI root: the painting engine, the dialogs and tips, the
// home screen, the share sheet and the content client's caches.
#include "content/TKGameManager.h"
#include "engine/log/Log.h"
#include "screens/painting/GraphPanel.h"
#include "sdk/ShareSheet.h"
#include "services/CWAdsMediation.h"
#include "shell/TKAudio.h"
#include "shell/UIManager.h"

void UIManager::InstallCardHooks() {
    engine::Ref<UIManager> self(this);
    GraphPanel::Hooks& h = GraphPanel::hooks;
    h.FindEntry = &UIManager::FindEntry;
    h.GetTexture = &TKGameManager::GetTexture2DFromList;
    h.PlayGraph = [self](const CGraphDataPtr& entry, std::function<void(bool)> done) {
        Calderwyn::CWSVGManager* engine = self ? self->GameManager() : nullptr;
        if (!engine || !entry) {
            engine::Log::Error("UIManager: no painting engine for the card's picture");
            if (done) done(false);
            return;
        }
        engine->PlayGraph(entry, std::move(done), false);
    };
    h.GameTargetRoot = [self]() -> engine::GameObject* {
        Calderwyn::CWSVGManager* engine = self ? self->GameManager() : nullptr;
        return engine ? engine->TargetRoot : nullptr;
    };
    h.PlayGraph2 = [self](const CGraphDataPtr& entry) {
        if (self) self->PlayGraph2(entry, false);
    };
    h.HideLoadingGraphPanel = [self] {
        if (self) self->HideLoadingGraphPanel();
    };
    h.ShowCoverPanel = [self] {
        if (self) self->ShowCoverPanel();
    };
    h.CollectPanelReflash = [self] {
        if (self) self->CollectPanelReflashNow();
    };
    h.CantGetNetWork = [self] {
        if (self) self->CantGetNetWork();
    };
    h.ShowConfirmPanel = [self](int type, CallBackFunction onConfirm) {
        if (self) self->ShowConfirmPanel(static_cast<ConfirmType>(type), std::move(onConfirm));
    };
    h.ShowTip = [self](int tip) {
        if (self) self->ShowTipPanel(static_cast<TipType>(tip), {});
    };
    h.ShowCompleteReward = [self](int tokens, int multiplier, CallBackFunction credited) {
        if (!self) return;
        self->ShowTipPanel(TipType::TokenReward, {{"reward", tokens}, {"ads", multiplier > 0}});
        if (credited) credited();
    };
    h.PlaySound = [](const std::string& sound) {
        if (auto* audio = Torvesk::TKAudio::Instance.Get()) audio->Play(sound, false, 1, 1);
    };
    h.ShowRateUs = [self] {
        if (self) self->ShowuRateUsPanel();
    };
    h.RewardVideo = [](IR_CALLBACK_RewardVideo done, const std::string& scene,
                       const std::string& xScene) {
        if (RewardVideo) {
            RewardVideo(std::move(done), scene, xScene);
        } else if (auto* ads = CWAdsMediation::ShareInstance.Get()) {
            ads->ShowRewardVideo(std::move(done), scene, xScene);
        } else {
            engine::Log::Warning("UIManager: no ads service for " + scene);
        }
    };
    h.ShareFile = [](const std::string& path, const std::string& subject, const std::string& text) {
        sdk::ShareSheet::ShareFile(path, subject, text);
    };
    h.DeleteCSpriteTexture2d = [](const std::string& id) {
        if (auto* content = TKGameManager::ShareInstance.Get()) content->DeleteCSpriteTexture2d(id);
    };
    // The fly-out aims at the card's completion anchor: the card must exist by then.
    Calderwyn::CWSVGManager::OnWinAnimation = [self](float) {
        if (self) self->UGraphPanel();
    };
    h.ReplayCleanCache = [] {
        auto* content = TKGameManager::ShareInstance.Get();
        return content && content->ReplayCleanCache;
    };
}
