// What the picture card asks of the UI root: the painting engine, the dialogs and tips, the
// home screen, the share sheet and the content client's caches.
#include "content/TKGameManager.h"
#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"
#include "screens/painting/GraphPanel.h"
#include "sdk/ShareSheet.h"
#include "services/CWAdsMediation.h"
#include "shell/TKAudio.h"
#include "shell/UIManager.h"

// Runs within Awake, so it only stores callbacks. The painting engine and the card are asked for
// when a hook is called, which keeps their creation on first use out of start-up.
void UIManager::InstallCardHooks() {
    engine::Ref<UIManager> self(this);
    GraphPanel::Hooks& h = GraphPanel::hooks;
    // FindEntry is static, so it is bound directly and needs no living root.
    h.FindEntry = &UIManager::FindEntry;
    h.GetTexture = &TKGameManager::GetTexture2DFromList;
    h.PlayGraph = [self](const CGraphDataPtr& entry, std::function<void(bool)> done) {
        Calderwyn::CWSVGManager* engine = self ? self->GameManager() : nullptr;
        if (!engine || !entry) {
            // The local variable named engine does not get in the way here: a name before :: is
            // looked up only among namespaces, types and templates.
            engine::Log::Error("UIManager: no painting engine for the card's picture");
            // The failure is reported, so that the card is not left waiting for a picture that
            // will not start.
            if (done) done(false);
            return;
        }
        engine->PlayGraph(entry, std::move(done), false);
    };
    h.GameTargetRoot = [self]() -> engine::GameObject* {
        // Asking for the root may itself create the painting engine; null means there is none.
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
        // The card passes plain numbers, cast unchecked, so they must equal the enumerators of
        // ConfirmType here and of TipType in ShowTip.
        if (self) self->ShowConfirmPanel(static_cast<ConfirmType>(type), std::move(onConfirm));
    };
    h.ShowTip = [self](int tip) {
        if (self) self->ShowTipPanel(static_cast<TipType>(tip), {});
    };
    h.ShowCompleteReward = [self](int tokens, int multiplier, CallBackFunction credited) {
        if (!self) return;
        Hashtable table;
        table[MsgEvent::Msg_ManyReward] =
            std::vector<HolidayItems>{{Enum_HolidayItemsType::Diamond, tokens}};
        // A multiplier of 0 or less leaves the key out of the table altogether, instead of storing
        // a zero.
        if (multiplier > 0) table[MsgEvent::Key_DoubleRewardsFlag] = multiplier;
        // The giver hears of the credit from the counter: the fly-in credits the list when
        // its icons land, or at once when it is cut short.
        const int before = DataManager::GetToken();
        // The name, together with the root as target, identifies the listener: the removals below
        // pass an empty callback, so it must be the same in each place.
        const std::string name = "CompleteRewardCredited";
        // A listener left from an earlier reward whose credit never came is dropped first, so that
        // it cannot answer for this one.
        Torvesk::CWNotificationDelegateCenter::removeEventListener(
            MsgEvent::Msg_TokenChange, Torvesk::CWOnNotificationDelegate(self.Get(), name, {}));
        Torvesk::CWNotificationDelegateCenter::addEventListener(
            MsgEvent::Msg_TokenChange,
            Torvesk::CWOnNotificationDelegate(
                self.Get(), name, [self, name, before, credited](const Torvesk::Notification&) {
                    // Changes that do not lift the count above the starting value are ignored and
                    // the wait goes on: from 120, a drop to 100 is passed over, while 150 counts
                    // as the credit.
                    if (DataManager::GetToken() <= before) return;
                    Torvesk::CWNotificationDelegateCenter::removeEventListener(
                        MsgEvent::Msg_TokenChange,
                        Torvesk::CWOnNotificationDelegate(self.Get(), name, {}));
                    if (credited) credited();
                }));
        // Opened last: the starting count and the listener must be in place before the tip can
        // credit anything.
        self->ShowTipPanel(TipType::ManyReward, table);
    };
    h.PlaySound = [](const std::string& sound) {
        if (auto* audio = Torvesk::TKAudio::Instance.Get()) audio->Play(sound, false, 1, 1);
    };
    h.ShowRateUs = [self] {
        if (self) self->ShowuRateUsPanel();
    };
    h.RewardVideo = [](IR_CALLBACK_RewardVideo done, const std::string& scene,
                       const std::string& xScene) {
        // A handler set from outside wins over the ads mediation, which is looked up at call time
        // and so may be created after this hook.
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
        // Called only for its side effect of creating the card; the returned pointer and the float
        // argument are not used.
        if (self) self->UGraphPanel();
    };
    h.ReplayCleanCache = [] {
        auto* content = TKGameManager::ShareInstance.Get();
        // Without a content client the answer is false.
        return content && content->ReplayCleanCache;
    };
}
