// Opening a picture from the catalogue and starting to paint it.
#include "data/DataManager.h"
#include "data/GConfigure.h"
#include "engine/log/Log.h"
#include "framework/CWAdsScene.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"
#include "services/CWAdsMediation.h"
#include "services/TKAnalytics.h"
#include "shell/UIManager.h"

// Looks in the loaded catalogue first, then the guide list, then the themes, and the first match
// wins: an id in both the catalogue and the guide list yields the catalogue's entry. With no
// catalogue loaded the other two are still searched. Empty slots in the guide list are skipped.
CGraphDataPtr UIManager::FindEntry(const std::string& GraphID) {
    if (DataManager::CData)
        if (auto entry = DataManager::CData->Find(GraphID)) return entry;
    for (auto& entry : DataManager::ListGuideGraph)
        if (entry && entry->GraphID == GraphID) return entry;
    return DataManager::GetCGraphDataFromTheme(GraphID);
}

// Shared last step of the tap, tips and video routes. The cover is requested before the card
// because UGraphPanel() may have to load the card synchronously. CloseHome() is an argument of
// ShowLoading, so home is closed only when there is a card to show in its place.
void UIManager::OpenLoadingCard(const CGraphDataPtr& entry, engine::Vector2 RawPosition,
                                engine::Vector2 RawSize, engine::TexturePtr texture,
                                engine::Vector2 MaskRawSize, bool withLoadingPanel) {
    if (withLoadingPanel) ShowLoadingGraphPanel();
    if (auto* card = UGraphPanel())
        card->ShowLoading(entry, RawPosition, RawSize, texture, MaskRawSize, CloseHome());
}

void UIManager::PlayUnlockVideo(const CGraphDataPtr& entry, engine::Vector2 RawPosition,
                                engine::Vector2 RawSize, engine::TexturePtr texture,
                                engine::Vector2 MaskRawSize, bool withLoadingPanel) {
    engine::Ref<UIManager> self(this);
    // Everything the callback needs is captured by value, since it can run long after this call
    // and its reference parameters are gone. The Ref to this object is tested first for the same
    // reason.
    IR_CALLBACK_RewardVideo watched = [self, entry, RawPosition, RawSize, texture, MaskRawSize,
                                       withLoadingPanel](bool isSuccess) {
        // A video that was not watched to success changes nothing: no record is made, no event
        // goes out and no card opens.
        if (!self || !isSuccess) return;
        // A picture that was never started may have no record, so one is created to carry the
        // unlock.
        GraphDataPtr record = DataManager::LoadGraphData(entry->GraphID, false);
        if (!record) record = DataManager::CreateGraphData(entry->GraphID);
        // The unlock is set and saved before the event goes out, so a listener that reads the
        // record while handling Msg_UpdateItem already finds the picture unlocked.
        record->AdsGet = true;
        DataManager::SaveGraphData();
        Torvesk::CWNotificationDelegateCenter::dispatchEvent(MsgEvent::Msg_UpdateItem);
        self->OpenLoadingCard(entry, RawPosition, RawSize, texture, MaskRawSize, withLoadingPanel);
    };
    // The id is appended with no separator: "builtin_pear" gives the scene
    // "UnlockGraphbuiltin_pear".
    const std::string scene = "UnlockGraph" + entry->GraphID;
    // A RewardVideo hook, when set, takes the place of the mediation service. With neither, the
    // callback is never run, so the picture stays locked and only the warning tells of it.
    if (RewardVideo) {
        RewardVideo(watched, scene, CWAdsScene::Reward_UnlockGraph);
    } else if (auto* ads = CWAdsMediation::ShareInstance.Get()) {
        ads->ShowRewardVideo(watched, scene, CWAdsScene::Reward_UnlockGraph);
    } else {
        engine::Log::Warning("UIManager: no ads service for the unlock video of " + entry->GraphID);
    }
}

// Collects what is known about the picture into ShowGraphFacts, lets DecideShowGraph choose the
// route and then only carries that route out. The conditions for a route belong in
// DecideShowGraph; the switch holds just the actions.
void UIManager::ShowGraph(const CGraphDataPtr& cGraphData, engine::Vector2 RawPosition,
                          engine::Vector2 RawSize, engine::TexturePtr texture,
                          engine::Vector2 MaskRawSize) {
    if (!cGraphData) {
        engine::Log::Error("UIManager.ShowGraph: no catalogue entry");
        return;
    }
    const std::string& id = cGraphData->GraphID;
    // Counted before the route is chosen, so a tap that ends in a tip or an unwatched video counts
    // as well.
    DataManager::AddGraphAnalytices(AnalyticsGraphType::Click, id);
    const std::string suffix = DataManager::GetAnalyticsSuffix(id);
    if (auto* analytics = TKAnalytics::instance.Get()) {
        analytics->EventClickGraph(id, suffix);
        // Each tap is counted twice, once under the picture's own suffix and once under "all",
        // which keeps the total independent of the suffixes.
        analytics->EventClickGraphCount(suffix);
        analytics->EventClickGraphCount("all");
    }
    // No record is a normal case, a picture not yet started: it reads as fraction 0 and not
    // unlocked.
    GraphDataPtr record = DataManager::LoadGraphData(id, false);
    ShowGraphFacts facts;
    facts.hasRecord = record != nullptr;
    facts.fraction = record ? record->CompletePercent : 0;
    facts.adsGet = record && record->AdsGet;
    // The suffix test stands first, so IsMonthDailyImageNeedAds is asked only about ids whose
    // suffix contains "Daily_".
    facts.dailyNeedsAds =
        suffix.find("Daily_") != std::string::npos && DataManager::IsMonthDailyImageNeedAds(id);
    facts.adsKind = cGraphData->getGraphType == GetGraphType::ads;
    // A missing configuration reads as false, and so does an unset IsAutoPlay hook below.
    GConfigure* config = GConfigure::ShareInstance.Get();
    facts.adsGetGraphDirect = config && config->AdsGetGraphDirect;
    facts.autoPlay = IsAutoPlay && IsAutoPlay();

    engine::Ref<UIManager> self(this);
    // An owning copy for the callbacks: cGraphData is a reference to the caller's pointer and may
    // not outlive this call.
    CGraphDataPtr entry = cGraphData;
    switch (DecideShowGraph(facts)) {
        case ShowGraphRoute::CompleteTips:
            if (auto* tips = ImageClickTipsPanel.Get())
                tips->ShowImage(entry, [self, entry, RawPosition, RawSize, texture, MaskRawSize] {
                    if (!self) return;
                    // The record is read again because time may pass between the tap and this
                    // callback. A fraction of 1 or more shows the complete card; 0.6, or no record
                    // at all, goes to the loading card.
                    GraphDataPtr again = DataManager::LoadGraphData(entry->GraphID, false);
                    if (again && again->CompletePercent >= 1) {
                        if (auto* card = self->UGraphPanel())
                            card->ShowComplete(entry, RawPosition, RawSize, texture, MaskRawSize,
                                               self->CloseHome());
                    } else {
                        self->OpenLoadingCard(entry, RawPosition, RawSize, texture, MaskRawSize,
                                              true);
                    }
                });
            break;
        case ShowGraphRoute::VideoNow:
            PlayUnlockVideo(entry, RawPosition, RawSize, texture, MaskRawSize, true);
            break;
        // Differs from VideoNow only in the last argument: no loading cover is requested once the
        // video has been watched.
        case ShowGraphRoute::VideoNowQuiet:
            PlayUnlockVideo(entry, RawPosition, RawSize, texture, MaskRawSize, false);
            break;
        // Starts no video itself; it hands the picture to the card's ads view.
        case ShowGraphRoute::AdsCard:
            if (auto* card = UGraphPanel())
                card->ShowAdsGet(cGraphData, RawPosition, RawSize, texture, MaskRawSize,
                                 CloseHome());
            break;
        case ShowGraphRoute::Loading:
            OpenLoadingCard(entry, RawPosition, RawSize, texture, MaskRawSize, true);
            break;
        // Unlike CompleteTips, this callback does not look at the record again and goes straight
        // to the loading card.
        case ShowGraphRoute::ContinueTips:
            if (auto* tips = ImageClickTipsPanel.Get())
                tips->ShowImage(entry, [self, entry, RawPosition, RawSize, texture, MaskRawSize] {
                    if (self)
                        self->OpenLoadingCard(entry, RawPosition, RawSize, texture, MaskRawSize,
                                              true);
                });
            break;
    }
}

// Leaves the card and home for the painting screen. The swap runs in the mask's callback, and from
// there each path that still has a UIManager closes the mask again; a new early return must do so
// too, or the mask stays up.
void UIManager::PlayGraph2(const CGraphDataPtr& graphData, bool showWin) {
    if (!graphData) {
        engine::Log::Error("UIManager.PlayGraph2: no catalogue entry");
        return;
    }
    auto* ads = CWAdsMediation::ShareInstance.Get();
    if (ads && ads->IsInterstitialReady())
        ads->ShowInterstitial(CWAdsScene::Interstitial_PlayGraph);
    ClosedAllDaily();
    engine::Ref<UIManager> self(this);
    CGraphDataPtr entry = graphData;
    ShowMask(1, [self, entry, showWin] {
        if (!self) return;
        self->HideUGraphPanel();
        self->CloseCoverPanel();
        Calderwyn::CWSVGManager* engine = self->GameManager();
        // The card and home were hidden just above, so without an engine home has to be brought
        // back as well as the mask closed.
        if (!engine) {
            engine::Log::Error("UIManager: no painting engine for " + entry->GraphID);
            self->CloseMask(0.25f, nullptr);
            self->ShowCoverPanel();
            return;
        }
        engine->PlayGraph(
            entry,
            [self, showWin](bool opened) {
                if (!self) return;
                self->CloseMask(0.25f, nullptr);
                // A picture that did not open leaves the player at home, not on a blank screen.
                if (!opened) {
                    self->ShowCoverPanel();
                    return;
                }
                // The banner belongs to a picture that opened for painting; with showWin set none
                // is requested.
                if (!showWin)
                    if (auto* ads = CWAdsMediation::ShareInstance.Get()) ads->ShowBanner();
            },
            showWin);
    });
}
