/*
 * Connects the painting engine, which knows nothing of the screen, to the tutorial, rewards,
 * snapshots, picture card, analytics and ads. InstallPaintingHooks fills the static callback slots
 * of the controller and of PaintingHooks. The callbacks capture nothing and look up the shared
 * instances at each call, so they can be installed before those objects exist and tolerate their
 * absence. The busiest path is OnRegionFilled, which passes a fill on to the guides and then may
 * start a reward star.
 */
#include "screens/painting/PaintingWiring.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/GameRecords.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"
#include "painting/CWSVGManager.h"
#include "painting/PaintingHooks.h"
#include "screens/painting/Cap.h"
#include "screens/painting/FillMask.h"
#include "screens/painting/GameGuide.h"
#include "screens/painting/GamePanel.h"
#include "screens/painting/GraphPanel.h"
#include "screens/painting/ToolGuide.h"
#include "screens/painting/TouchGetRewardManager.h"
#include "services/CWAdsMediation.h"
#include "services/TKAnalytics.h"

using Calderwyn::PaintingHooks;

namespace {

// Where the region was tapped, in world units: taps are kept in the labels' space.
engine::Vector3 TapWorld(const Calderwyn::SVGColorBlock& block) {
    Calderwyn::CWSVGManager* m = Calderwyn::CWSVGManager::ShareInstance.Get();
    // Without a controller or a label parent there is no space to convert from, and the zero
    // vector is returned.
    if (!m || !m->NumberParent) return {};
    // The latest recorded tap is preferred; a fill with no tap on record falls back to the block's
    // own dot. Both are local to the label parent, hence the transform below.
    const engine::Vector2 at = m->ListDetectPos.empty() ? block.dotPos() : m->ListDetectPos.back();
    return engine::RectOf(m->NumberParent)->TransformPoint({at.x, at.y, 0});
}

}  // namespace

// Calling this again just replaces the same slots, so building the painting scene a second time
// does no harm to them.
void InstallPaintingHooks() {
    FillMask::Install();
    // One fill tells the tutorial, the touch rewards and the hint's idle timer; each only when
    // it exists.
    Calderwyn::CWSVGManager::OnRegionFilled = [](Calderwyn::SVGColorBlock& block, float fraction) {
        Calderwyn::CWSVGManager* m = Calderwyn::CWSVGManager::ShareInstance.Get();
        // The reported progress is capped at 1, so a fraction of 1.02 counts as a full picture.
        const float shown = std::min(1.0f, fraction);
        // Progress is reported just for the guide picture, and needs its record for the id.
        if (GameGuide* guide = GameGuide::ShareInstance.Get();
            guide && m && m->cGraphData && DataManager::IsInGuideImage())
            guide->AnalyticsGuideImageProgress(m->cGraphData->GraphID, shown);
        // Sent on each fill until the guide is complete, whichever step is showing; the listener
        // has to judge whether the index fits.
        if (!DataManager::IsCompleteGameGuide())
            Torvesk::CWNotificationDelegateCenter::dispatchEvent(
                MsgEvent::Msg_Guide,
                Torvesk::MakeNotificationData(
                    {{"GuideIndex", static_cast<int>(UserGuideIndex::Guide_TapToPaintColor)}}));
        TouchGetRewardManager* rewards = TouchGetRewardManager::ShareInstance.Get();
        // The touch is recorded before the reward is asked for, so that this fill counts towards
        // the goal it may reach.
        if (rewards) rewards->RecordTouch();
        // The hint timer comes before the early return, because it must run even where there are
        // no touch rewards.
        if (ToolGuide* guide = ToolGuide::ShareInstance.Get()) guide->FinderHelper();
        if (!rewards) return;
        TouchRewardData* reward = rewards->IsGetReward();
        // Near the end of the picture the completion takes the screen: no star then, and the
        // goal stays reached so that the next fill asks again.
        if (!reward || fraction >= 0.95f) return;
        // The star starts at the block's number label if that still exists, otherwise at the
        // tapped point, which is why both are passed.
        GamePanel* panel = GamePanel::ShareInstance.Get();
        if (panel && panel->ScriptRewardTips)
            panel->ScriptRewardTips->StarFly(block.TextObject.Get(), *reward, TapWorld(block));
        // Recorded after the pop-up has read the entry, and also when there is no panel to show
        // it, so an unshowable reward does not come up again at the next fill.
        rewards->RecordReward(*reward);
    };
    // The tutorial restarts when a picture's labels are placed and shows its step later.
    Calderwyn::CWSVGManager::ResetGuide = [] {
        if (GameGuide* guide = GameGuide::ShareInstance.Get()) guide->ResetGuide();
    };
    Calderwyn::CWSVGManager::ShowNextGuide = [] {
        if (GameGuide* guide = GameGuide::ShareInstance.Get()) guide->ShowNextGuide();
    };
    PaintingHooks::TakePhoto = [](const std::string& id, const std::string& saveName,
                                  std::function<void(std::optional<std::string>)> done,
                                  float delay) {
        Cap* cap = Cap::ShareInstance.Get();
        // Without a camera the callback still runs, with no path, so that a caller waiting for the
        // snapshot can go on.
        if (!cap) {
            engine::Log::Error("TakePhoto: no snapshot camera for " + id);
            if (done) done(std::nullopt);
            return;
        }
        cap->TakePhoto(id, saveName, std::move(done), nullptr, nullptr, delay);
    };
    PaintingHooks::PanelInCapCanvas = [] {
        if (GamePanel* panel = GamePanel::ShareInstance.Get()) panel->PanelInCapCanvas();
    };
    // The settings panel is optional, since its builder may be unset, so it is tested apart from
    // the painting panel.
    PaintingHooks::HideSettingPanel = [] {
        if (GamePanel* panel = GamePanel::ShareInstance.Get(); panel && panel->SettingPanel)
            panel->SettingPanel->SetActive(false);
    };
    PaintingHooks::HidePaintingPanel = [] {
        if (GamePanel* panel = GamePanel::ShareInstance.Get())
            panel->gameObject()->SetActive(false);
    };
    PaintingHooks::ShowCompleteAnimationGraph = [](const CGraphData& data,
                                                   std::function<void()> closed) {
        GraphPanel* card = GraphPanel::ShareInstance.Get();
        if (!card) {
            engine::Log::Error("ShowCompleteAnimationGraph: no picture card for " + data.GraphID);
            return;
        }
        // The catalogue's own entry is preferred, so that the card works on the shared record and
        // not on a duplicate.
        CGraphDataPtr entry =
            GraphPanel::hooks.FindEntry ? GraphPanel::hooks.FindEntry(data.GraphID) : nullptr;
        // The copy gives the card a record it can keep: `data` is just a reference and may end
        // with the caller while the animation is still running.
        if (!entry) entry = std::make_shared<CGraphData>(data);
        card->ShowAnimationComplete(entry, std::move(closed));
    };
    PaintingHooks::GetCompleteRootPos = []() -> std::optional<engine::Vector3> {
        GraphPanel* card = GraphPanel::ShareInstance.Get();
        // No value tells the caller that there is no card position, which a zero vector could not
        // do.
        if (!card || !card->CompleteRootPos) return std::nullopt;
        return engine::RectOf(card->CompleteRootPos.Get())->position();
    };
    PaintingHooks::GeneralNextGoal = [] {
        if (TouchGetRewardManager* rewards = TouchGetRewardManager::ShareInstance.Get())
            rewards->GeneralNextGoal(true);
    };
    PaintingHooks::StopFinderHelper = [] {
        if (ToolGuide* guide = ToolGuide::ShareInstance.Get()) guide->StopFinderHelper();
    };
    PaintingHooks::EventHint = [](const std::string& id) {
        if (TKAnalytics* a = TKAnalytics::instance.Get()) a->EventHint(id);
    };
    PaintingHooks::EventToolColorFill = [](const std::string& id) {
        if (TKAnalytics* a = TKAnalytics::instance.Get()) a->EventToolColorFill(id);
    };
    // One completion sends three events: the picture with its suffix, a count under the suffix,
    // and a count under "all" that adds up the suffixes.
    PaintingHooks::EventCompleteGraph = [](const std::string& id, const std::string& suffix) {
        if (TKAnalytics* a = TKAnalytics::instance.Get()) {
            a->EventCompleteGraph(id, suffix);
            a->EventCompleteGraphCount(suffix);
            a->EventCompleteGraphCount("all");
        }
    };
    PaintingHooks::HideBanner = [] {
        if (CWAdsMediation* ads = CWAdsMediation::ShareInstance.Get()) ads->HideBanner();
    };
    PaintingHooks::ShowBanner = [] {
        if (CWAdsMediation* ads = CWAdsMediation::ShareInstance.Get()) ads->ShowBanner();
    };
    // Unlike the controller's own interstitial hook, this one takes the placement from the caller.
    // An ad that is not ready is dropped here too.
    PaintingHooks::ShowInterstitial = [](const std::string& placement) {
        if (CWAdsMediation* ads = CWAdsMediation::ShareInstance.Get();
            ads && ads->IsInterstitialReady())
            ads->ShowInterstitial(placement);
    };
}
