/*
 * Drives the painting screen around the picture: its placement above banner and safe area, the way
 * back home, the timed tool offer, the token frame and the download. PanelInUICanvas opens it for
 * a picture, and OnClickBack leads through the mask, the snapshot and AfterTakePhoto to the cover
 * screen and perhaps an interstitial. The tool offer is a cycle: a timer calls ShowAdsTool, and
 * its end, a tap on it or the lack of an offer calls EndShowAdsTool, which arms the timer again.
 * Callbacks that outlast a call hold a Ref to the panel or copies of what they need.
 */
#include "screens/painting/GamePanel.h"

#include <algorithm>

#include "data/AutoSaveManager.h"
#include "data/DataManager.h"
#include "data/GameRecords.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "framework/CWAdsScene.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"
#include "painting/CWSVGManager.h"
#include "painting/PaintingHooks.h"
#include "screens/painting/DownLoadPng.h"
#include "screens/painting/GameGuide.h"
#include "screens/painting/TokenRewardInGame.h"
#include "screens/painting/TouchGetRewardManager.h"
#include "screens/painting/UBtnScroll.h"
#include "services/CWAdsMediation.h"
#include "services/TKAnalytics.h"

using Calderwyn::PaintingHooks;
using engine::Ease;
using engine::RectTransform;
namespace UITweens = engine::UITweens;

namespace {

void SetShown(engine::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}

// Sets the width to what the text needs and keeps the height. It measures the current text and
// font size, so it has to be called after both are set.
void FitWidth(engine::Text* text) {
    if (!text) return;
    auto* rt = engine::RectOf(text->gameObject());
    rt->SetSizeDelta({text->preferredWidth(), rt->sizeDelta().y});
}

}  // namespace

void GamePanel::Awake() {
    ShareInstance = this;
}

void GamePanel::OnDestroy() {
    // Another panel may have taken the instance over since; it is then left in place.
    if (ShareInstance == this) ShareInstance.Reset();
    // Start may not have run before the panel is destroyed, in which case there is no listener to
    // remove.
    if (listening_)
        Torvesk::CWNotificationDelegateCenter::removeEventListener(
            MsgEvent::Msg_ReflashHint, {this, &GamePanel::doEventReflashHint});
}

void GamePanel::Start() {
    if (!listening_) {
        Torvesk::CWNotificationDelegateCenter::addEventListener(
            MsgEvent::Msg_ReflashHint, {this, &GamePanel::doEventReflashHint});
        listening_ = true;
    }
    Layout();
}

void GamePanel::OnEnable() {
    Shown();
}

// Resets the screen for a picture. OnEnable calls it, and PanelInUICanvas calls it directly when
// the panel is already active, because enabling would not fire then.
void GamePanel::Shown() {
    AppPauseCheck = true;
    if (UBtnScroll* bar = btnScroll.Get()) bar->Init(20);
    if (auto* frame = TokenRewardFrame.Get()) {
        // A token frame or tool offer left open by the last picture must not show up in the new
        // one.
        frame->gameObject()->SetActive(false);
        frame->SetAnchoredPositionX(10);
    }
    SetShown(DoubleADsRewardRoot.Get(), false);
    if (auto* button = AutoColorButton.Get()) {
        GConfigure* config = GConfigure::ShareInstance.Get();
        // Without a configuration the button is hidden.
        button->SetActive(config && config->ShowAutoColorButton);
    }
    Layout();
}

void GamePanel::OnDisable() {
    // Leaving the picture lets its bundle go; what was loaded from it stays alive.
    if (auto* manager = Manager.Get()) manager->UnloadAssetBundle();
}

void GamePanel::Layout() {
    // The lower bar is raised by the safe area plus the banner, the latter converted from screen
    // to canvas units. With 34 of safe area and a banner worth 100 canvas units it sits at 134. A
    // hook that isn't set, or a missing ads service, adds nothing.
    float bottom = SafeAreaBottomHeight ? SafeAreaBottomHeight() : 0;
    if (CWAdsMediation* ads = CWAdsMediation::ShareInstance.Get(); ads && ScreenPiexlToCanvasPiexl)
        bottom += ScreenPiexlToCanvasPiexl(ads->GetBannerHeight());
    if (auto* region = HudBottomFrameRegion.Get()) region->SetAnchoredPosition({0, bottom});
    if (auto* target = Target.Get()) {
        // The designed place is read once, so that showing the panel again keeps one inset.
        if (!designedTargetY_) designedTargetY_ = target->anchoredPosition().y;
        const float top = SafeAreaTopHeight ? SafeAreaTopHeight() : 0;
        // Computed from the designed place, not the current one. A designed y of -100 with an
        // inset of 44 gives -144 on each call, where subtracting from the current value would give
        // -188 on the second.
        target->SetAnchoredPositionY(*designedTargetY_ - top);
    }
}

void GamePanel::LateUpdate() {
    if (auto* manager = Manager.Get(); manager && Progress)
        Progress->SetText(manager->TextProgress.empty() ? "0%" : manager->TextProgress);
}

void GamePanel::OnApplicationPause(bool paused) {
    // Acts on the return to the app, not on leaving it, and only while the panel is visible and
    // AppPauseCheck is set.
    if (paused || !gameObject()->activeInHierarchy() || !AppPauseCheck) return;
    CWAdsMediation* ads = CWAdsMediation::ShareInstance.Get();
    if (ads && ads->IsInterstitialReady())
        ads->ShowInterstitial(CWAdsScene::Interstitial_GamePauseResume);
}

void GamePanel::PanelInUICanvas() {
    // A missing canvas is logged and the panel opens where it hangs.
    engine::GameObject* canvas = UICanvas ? UICanvas() : nullptr;
    if (canvas)
        gameObject()->SetParent(canvas, 0);
    else
        engine::Log::Warning("GamePanel: no UI canvas to hang in");
    // Each picture shows the panel afresh, also when it never went away.
    if (gameObject()->activeSelf())
        Shown();
    else
        gameObject()->SetActive(true);
    // Set after the change of parent, so that the panel sits at the new canvas's origin.
    engine::RectOf(gameObject())->SetLocalPosition({0, 0, 0});
    // The tool timers of the previous picture are reset before the buttons refresh.
    if (AdsTool.ResetAll) AdsTool.ResetAll();
    // The tool buttons follow the player's counts and tutorial state of this opening.
    Torvesk::CWNotificationDelegateCenter::dispatchEvent(MsgEvent::Msg_ReflashTool);
    // Each picture counts toward its first touch reward from the start.
    if (TouchGetRewardManager* rewards = TouchGetRewardManager::ShareInstance.Get())
        rewards->GeneralNextGoal(true);
}

void GamePanel::PanelInCapCanvas() {
    engine::GameObject* canvas = CapCanvas ? CapCanvas() : nullptr;
    if (!canvas) {
        engine::Log::Warning("GamePanel: no snapshot canvas to hang in");
        return;
    }
    // Unlike PanelInUICanvas this does none of the per-picture resets itself: it moves the panel
    // under the snapshot canvas, makes it active and centres it.
    gameObject()->SetParent(canvas, 0);
    gameObject()->SetActive(true);
    engine::RectOf(gameObject())->SetLocalPosition({0, 0, 0});
}

void GamePanel::TouchColor() {
    // The timer toward the next offer is left alone while an offer is on screen, and before the
    // first counted click on the picture.
    if (DoubleADsRewardRoot && DoubleADsRewardRoot->gameObject()->activeSelf()) return;
    if (!GraphClickCount || GraphClickCount() <= 0) return;
    engine::Ref<GamePanel> self(this);
    if (AdsTool.Timer_Touch)
        AdsTool.Timer_Touch([self] {
            if (self) self->ShowAdsTool();
        });
}

// ---- Leaving the picture

void GamePanel::OnClickBack() {
    // One way back at a time: the back key during the mask is the same request.
    if (backRunning_) return;
    // Released in AfterTakePhoto, so each path through the snapshot below has to end there;
    // otherwise the back button would stay dead.
    backRunning_ = true;
    Calderwyn::CWSVGManager* manager = Manager.Get();
    // Only painting counts as play time: an opening still under way has none to add.
    if (manager && manager->Flag_Playing) manager->RecordBackTime();
    if (PaintingHooks::HideBanner) PaintingHooks::HideBanner();
    if (manager) {
        manager->ChooseColor(nullptr, false, true);
        // Cleared after the check above: the other way round, RecordBackTime would be skipped and
        // the play time lost.
        manager->Flag_Playing = false;
    }
    // Saved right away, before mask and snapshot, so the progress doesn't depend on either of them
    // succeeding.
    if (auto* saver = AutoSaveManager::Instance.Get()) saver->PerformSaveImmediate();

    engine::Ref<GamePanel> self(this);
    // Closes the settings, moves the panel under the snapshot canvas and takes the photo there. It
    // is passed to ShowMask, or called directly at the end of this method when that hook is not
    // set.
    auto snapshot = [self] {
        if (!self) return;
        if (auto* panel = self->SettingPanel.Get()) panel->SetActive(false);
        if (engine::GameObject* canvas = CapCanvas ? CapCanvas() : nullptr) {
            self->gameObject()->SetParent(canvas);
            engine::RectOf(self->gameObject())->SetLocalPosition({0, 0, 0});
        }
        Calderwyn::CWSVGManager* m = self->Manager.Get();
        // With no open picture there is nothing to photograph, but the empty result still takes
        // the player home.
        if (!m || !m->cGraphData) {
            self->AfterTakePhoto(std::nullopt);
            return;
        }
        m->TakePhoto(
            [self](std::optional<std::string> path) {
                if (self) self->AfterTakePhoto(path);
            },
            true, 0);
    };
    if (PaintingHooks::ShowMask) PaintingHooks::ShowMask(0.5f, snapshot);
    // Leaving during the tutorial ends it.
    GameGuide::SkipGuide();
    // Runs after SkipGuide, so on this path the tutorial's hints are already hidden when the photo
    // is taken.
    if (!PaintingHooks::ShowMask) snapshot();
}

void GamePanel::AfterTakePhoto(const std::optional<std::string>& path) {
    Calderwyn::CWSVGManager* manager = Manager.Get();
    // An empty id stands for no open picture; it blocks the upload and changes the wording of the
    // warning.
    const std::string id = manager && manager->cGraphData ? manager->cGraphData->GraphID : "";
    // Without a snapshot there is nothing new to upload, but the player still goes home: the
    // progress was saved when back was pressed.
    if (path && !id.empty())
        DataManager::UploadGraphData(id);
    else
        engine::Log::Warning("GamePanel: no snapshot of " + (id.empty() ? "the picture" : id) +
                             " on the way back; nothing uploaded");
    // The cover screen is requested before this panel goes inactive, so the two are not both
    // missing in between.
    if (PaintingHooks::ShowCoverPanel) PaintingHooks::ShowCoverPanel();
    gameObject()->SetActive(false);
    backRunning_ = false;
    // Sent after the upload was requested and the panel hidden, so listeners refresh against the
    // state the player returns to.
    Torvesk::CWNotificationDelegateCenter::dispatchEvent(MsgEvent::Msg_UpdateItem);
    // Captures nothing, so the ad step does not depend on this panel still existing.
    auto after = [] { WaitAndShowAd(); };
    if (PaintingHooks::CloseMask)
        PaintingHooks::CloseMask(0.5f, after);
    else
        after();
}

void GamePanel::WaitAndShowAd() {
    // Memory goes back as the picture's objects are released; there is nothing to collect.
    engine::Behaviour* sequencer = StartupSequencer ? StartupSequencer() : nullptr;
    // Without a sequencer nothing can run the wait, and the ad is skipped.
    if (!sequencer) return;
    // The panel is inactive by now: the sequencer outlives it and runs the wait.
    sequencer->StartRoutine([]() -> engine::Routine {
        co_await engine::WaitFrames(2);
        // The service is looked up after the wait, so a pointer from before it is not kept across
        // frames.
        CWAdsMediation* ads = CWAdsMediation::ShareInstance.Get();
        if (ads && ads->IsInterstitialReady()) {
            engine::Log::Info("主线程负载已清空，准备弹出广告");
            ads->ShowInterstitial(CWAdsScene::Interstitial_GraphBack);
        }
    }());
}

// The way home without OnClickBack's steps: it takes no snapshot, saves and uploads nothing and
// shows no ad. It hides the panel, brings up the cover screen and tells listeners to update, under
// the mask if that hook is set.
void GamePanel::CompleteBack() {
    engine::Ref<GamePanel> self(this);
    auto done = [self] {
        if (!self) return;
        self->gameObject()->SetActive(false);
        if (PaintingHooks::ShowCoverPanel) PaintingHooks::ShowCoverPanel();
        Torvesk::CWNotificationDelegateCenter::dispatchEvent(MsgEvent::Msg_UpdateItem);
        if (PaintingHooks::CloseMask) PaintingHooks::CloseMask(0.5f, [] {});
    };
    if (PaintingHooks::ShowMask)
        PaintingHooks::ShowMask(0.5f, done);
    else
        done();
}

// ---- The tool offer

void GamePanel::ShowAdsTool() {
    // An inactive panel gets no offer, and no new timer is armed here; TouchColor can start the
    // cycle again.
    if (!gameObject()->activeInHierarchy()) return;
    GConfigure* config = GConfigure::ShareInstance.Get();
    const E_AdsGetRewardType kind = config ? config->GetNextToolAds() : E_AdsGetRewardType::None;
    adsGetRewardType = kind;
    RectTransform* frame = DoubleADsRewardRoot.Get();
    if (kind == E_AdsGetRewardType::None || !frame) {
        SetShown(frame, false);
        // Nothing to offer now, but the timer is armed again so that a later round can ask anew.
        EndShowAdsTool();
        return;
    }
    frame->gameObject()->SetActive(true);
    engine::Log::Info("GamePanel: the tool offer of " + ToolTypeName(ToolOf(kind)) + " slides in");
    RectTransform* pulse = nullptr;
    for (const auto& row : ListDoubleAdsRewardConfigure) {
        if (!row.FrameRoot) continue;
        // One frame per kind: the matching one is shown and the others are hidden, including the
        // one from the last offer.
        row.FrameRoot->SetActive(row.RewardType == kind);
        if (row.RewardType == kind) pulse = engine::RectOf(row.FrameRoot.Get());
    }
    RectTransform* tab = DoubleAdsCountDownFrame.Get();
    frame->SetAnchoredPosition({0, 0});
    // The countdown tab starts shifted by its own height and slides to 0 once the frame has come
    // in.
    if (tab) tab->SetAnchoredPosition({0, tab->rect().height});

    // config can't be null here: without it kind is None, and the method has already returned.
    const int cd = config->ToolsAdsCountDown;
    engine::Ref<GamePanel> self(this);
    engine::Ref<RectTransform> pulseRef(pulse);
    // The old sequence would end by hiding the frame and arming the timer in the middle of this
    // offer.
    if (sequenceAdsGetHint) sequenceAdsGetHint->Kill();
    // With a countdown of 10 and a tab the offer runs like this: slide in until 0.5 s, pause until
    // 0.9, tab down until 1.15, hold for 11 s until 12.15, pulse settles until 12.4, slide out
    // until 12.9. Then the frame is hidden and the next timer armed.
    auto seq = engine::Sequence::Create();
    seq->Append(UITweens::AnchorPosX(frame, frame->rect().width, 0.5f)->SetEase(Ease::InOutSine));
    seq->AppendInterval(0.4f);
    if (tab) seq->Append(UITweens::AnchorPosY(tab, 0, 0.25f));
    // One second more than the countdown, because it shows both ends: from 10 down to 0 are eleven
    // numbers of a second each.
    seq->AppendInterval(static_cast<float>(cd) + 1);
    seq->AppendCallback([pulseRef] {
        if (!pulseRef) return;
        // The pulse repeats without an end of its own, so it has to be killed before the frame is
        // scaled back to 1.
        engine::Tween::KillTarget(pulseRef.Get());
        UITweens::Scale(pulseRef.Get(), 1, 0.15f)->SetEase(Ease::InOutSine);
    });
    seq->AppendInterval(0.25f);
    seq->Append(UITweens::AnchorPosX(frame, 0, 0.5f)->SetEase(Ease::InOutSine));
    seq->AppendCallback([self] {
        if (!self) return;
        SetShown(self->DoubleADsRewardRoot.Get(), false);
        self->EndShowAdsTool();
    });
    seq->SetTarget(this);
    sequenceAdsGetHint = seq;

    if (pulse) {
        engine::Tween::KillTarget(pulse);
        // LoopScale multiplies the current scale, so a picture caught in mid-pulse has to go back
        // to 1 first.
        pulse->SetLocalScale({1, 1, 1});
        // The pulse begins five seconds before the count reaches zero: with 10 it waits 5 s. A
        // countdown below 5 makes the delay negative, which LoopScale raises to 0.
        LoopScale(0.5f, static_cast<float>(cd - 5), 1.1f, 0.9f, pulse);
    }
    // A countdown still running from an earlier offer would write its numbers into the same label.
    StopRoutine(countDown_);
    countDown_ = StartRoutine(Ie_CountDown(cd));
}

engine::Routine GamePanel::Ie_CountDown(int cd) {
    // Counts down to 0 inclusive and keeps ticking even when there is no label to write to.
    for (int left = cd; left >= 0; --left) {
        if (DoubleAdsCountDown) DoubleAdsCountDown->SetText(std::to_string(left));
        co_await engine::WaitSeconds(1);
    }
}

// Closes one round of the offer: it triggers the interval timer, then arms the global timer whose
// callback is ShowAdsTool. Each offer should get here once, or two rounds would be armed.
void GamePanel::EndShowAdsTool() {
    if (AdsTool.TriggerIntervalTimer) AdsTool.TriggerIntervalTimer();
    engine::Ref<GamePanel> self(this);
    if (AdsTool.Timer_Global)
        AdsTool.Timer_Global([self] {
            if (self) self->ShowAdsTool();
        });
}

void GamePanel::LoopScale(float t, float delay, float big, float small, RectTransform* target) {
    if (!target) return;
    engine::Tween::KillTarget(target);
    // The lower bound stops the quickening pulse at 0.2 s per half beat.
    t = std::clamp(t, 0.2f, 0.5f);
    engine::Ref<GamePanel> self(this);
    engine::Ref<RectTransform> ref(target);
    // Two yoyo loops go up and back, so a picture at 1 grows to 1.1 and returns to 1, ready for
    // the next beat.
    UITweens::Scale(target, target->localScale().x * big, t)
        ->SetEase(Ease::InOutSine)
        ->SetDelay(std::max(0.0f, delay))
        ->SetLoops(2, engine::LoopType::Yoyo)
        ->OnComplete([self, ref, t, big, small] {
            // small shortens the time and not the size: from 0.5 s with 0.9 the beats take 0.5,
            // 0.45, 0.405 and so on down to the limit. The chain goes on from its own completion,
            // so killing the target's tweens is what stops it.
            if (self && ref) self->LoopScale(small * t, 0, big, small, ref.Get());
        });
}

void GamePanel::OnClickAdsGetHint() {
    // Killed first, so that the sequence's last callback can't arm the timer a second time after
    // the call below.
    if (sequenceAdsGetHint) sequenceAdsGetHint->Kill();
    sequenceAdsGetHint.reset();
    StopRoutine(countDown_);
    SetShown(DoubleADsRewardRoot.Get(), false);
    // The hidden picture's pulse would otherwise run on until the next offer.
    for (const auto& row : ListDoubleAdsRewardConfigure)
        if (row.FrameRoot) {
            engine::RectTransform* rt = engine::RectOf(row.FrameRoot.Get());
            engine::Tween::KillTarget(rt);
            rt->SetLocalScale({1, 1, 1});
        }
    engine::Ref<GamePanel> self(this);
    // Copied now, since a new offer may change adsGetRewardType while the video is playing.
    const E_AdsGetRewardType kind = adsGetRewardType;
    IR_CALLBACK_RewardVideo watched = [self, kind](bool isSuccess) {
        // A video that did not succeed grants nothing.
        if (self && isSuccess) self->ShowAdsDoubleRewardAnimation(kind, true);
    };
    if (CWAdsMediation* ads = CWAdsMediation::ShareInstance.Get())
        ads->ShowRewardVideo(watched, CWAdsScene::Reward_ToolAdsGetDoubleReward,
                             CWAdsScene::Reward_ToolAdsGetDoubleReward);
    else
        engine::Log::Warning("GamePanel: no ads service for the tool offer's video");
    // The scheduler's cool-down starts at the tap, not when the video has played.
    EndShowAdsTool();
}

// Grants the tools of an offer. The configuration gives the amount, doubled or single, and the
// pop-up decides when the grant runs; with no pop-up it runs at once. A kind without a
// configuration row or without a tool grants nothing.
void GamePanel::ShowAdsDoubleRewardAnimation(E_AdsGetRewardType rewardType, bool doubleAds) {
    GConfigure* config = GConfigure::ShareInstance.Get();
    const ToolAdsConfigure* row = config ? config->GetToolsAdsConfigure(rewardType) : nullptr;
    const ToolType tool = ToolOf(rewardType);
    if (!row || tool == ToolType::None) {
        engine::Log::Warning("GamePanel: no tool offer of kind " +
                             std::to_string(static_cast<int>(rewardType)) + "; nothing granted");
        return;
    }
    const int number = doubleAds ? row->DoubleRewardCount : row->RewardCount;
    engine::Ref<RectTransform> numberFrame;
    for (const auto& r : ListDoubleAdsRewardConfigure)
        if (r.RewardType == rewardType) {
            numberFrame = r.NumberFrame;
            break;
        }
    // Holds copies and a Ref to the number frame instead of the panel, so the tools are still
    // granted if the panel is gone by the time the pop-up lands.
    auto grant = [tool, number, doubleAds, numberFrame] {
        const int count = DataManager::ChangeToolCount(tool, number);
        engine::Log::Info("GamePanel: the tool offer granted " + std::to_string(number) + " " +
                          ToolTypeName(tool) + ", now " + std::to_string(count));
        if (TKAnalytics* a = TKAnalytics::instance.Get()) {
            if (doubleAds)
                a->EventHintAdsTwo();
            else
                a->EventHintAdsOne();
        }
        if (RectTransform* frame = numberFrame.Get()) {
            engine::Tween::KillTarget(frame);
            auto seq = engine::Sequence::Create();
            for (float s : {1.2f, 0.9f, 1.0f})
                seq->Append(UITweens::Scale(frame, s, 0.25f)->SetEase(Ease::InOutSine));
            // Tied to the frame, so that the KillTarget above finds this bounce when the next
            // grant comes before it ends.
            seq->SetTarget(frame);
        }
    };
    // The tools arrive as their pop-up lands on the tool's button.
    if (RewardTipsAnimation* tips = ScriptRewardTips.Get())
        tips->ShowRewardTips(rewardType, number, false, grant);
    else
        grant();
}

// ---- The token ladder and the token frame

void GamePanel::ShowAdsGetTokenPanel() {
    TokenRewardInGame* ladder = TokenRewardInGame::ShareInstance.Get();
    if (!ladder) {
        engine::Log::Warning("GamePanel: no token ladder to open");
        return;
    }
    // Moved to the end of its siblings before it opens, so that it is drawn above them.
    ladder->gameObject()->SetAsLastSibling();
    ladder->gameObject()->SetActive(true);
}

// Slides the token frame in, runs the callback that delivers the tokens, plays the gain and slides
// out again. The balance is read from DataManager twice, before and after the callback, so the
// label goes from the old sum to the new one; the callback must therefore have changed the count
// by the time it returns.
void GamePanel::ShowTokenFrame(int addvalue, CallBackFunction callBackFunction) {
    RectTransform* frame = TokenRewardFrame.Get();
    engine::Text* balance = TextTokenReward.Get();
    if (!frame || !balance) {
        // Without the frame the tokens still arrive.
        if (callBackFunction) callBackFunction();
        return;
    }
    const float width = frame->rect().width;
    engine::Tween::KillTarget(frame);
    frame->SetAnchoredPositionX(-0.5f * width);
    frame->gameObject()->SetActive(true);
    balance->SetText(std::to_string(DataManager::GetToken()));
    FitWidth(balance);
    const engine::Vector2 balanceAt = engine::RectOf(balance->gameObject())->anchoredPosition();
    for (size_t i = 0; i < ListTokenAddText.size(); ++i) {
        engine::Text* t = ListTokenAddText[i].Get();
        if (!t) continue;
        t->SetText("+" + std::to_string(addvalue));
        // Takes the balance's font size before FitWidth measures, so that both texts match.
        t->SetFontSize(balance->fontSize());
        FitWidth(t);
        t->SetAlpha(1);
        t->gameObject()->SetActive(false);
        // The first label alone is placed, 30 above the balance; it is also the one that rises
        // later.
        if (i == 0)
            engine::RectOf(t->gameObject())
                ->SetAnchoredPosition(balanceAt + engine::Vector2{0, 30});
    }

    engine::Ref<GamePanel> self(this);
    engine::Ref<engine::Text> balanceRef(balance);
    auto seq = engine::Sequence::Create();
    // Overshoots and settles: with a width of 300 the frame goes from -150 to 180, back to 165 and
    // rests at 170.
    seq->Append(UITweens::AnchorPosX(frame, 0.5f * width + 30, 0.4f)->SetEase(Ease::InOutSine));
    seq->Append(UITweens::AnchorPosX(frame, 0.5f * width + 15, 0.25f)->SetEase(Ease::InOutSine));
    seq->Append(UITweens::AnchorPosX(frame, 0.5f * width + 20, 0.2f)->SetEase(Ease::InOutSine));
    seq->AppendInterval(0.25f);
    seq->AppendCallback([self, callBackFunction] {
        if (PaintingHooks::PlaySound) PaintingHooks::PlaySound("reward");
        // Called before the panel is tested, so the tokens arrive even when the panel has been
        // destroyed meanwhile.
        if (callBackFunction) callBackFunction();
        if (!self) return;
        for (size_t i = 0; i < self->ListTokenAddText.size(); ++i) {
            engine::Text* t = self->ListTokenAddText[i].Get();
            if (!t) continue;
            auto* rt = engine::RectOf(t->gameObject());
            if (i == 0) {
                engine::Ref<RectTransform> r(rt);
                // Raises the label to a local height of 50, an absolute target and not a distance;
                // x and z are read afresh at each step and kept.
                engine::Tween::To(
                    rt, [r] { return r ? r->localPosition().y : 0.0f; },
                    [r](float y) {
                        if (!r) return;
                        engine::Vector3 p = r->localPosition();
                        r->SetLocalPosition({p.x, y, p.z});
                    },
                    50.0f, 1.0f)
                    ->SetEase(Ease::OutSine);
            }
            t->gameObject()->SetActive(true);
            engine::Ref<engine::Text> tr(t);
            // The fade waits 0.5 s and lasts 0.5 s, so it ends together with the 1 s rise, and the
            // label is then hidden.
            UITweens::Fade(t, 0, 0.5f)->SetDelay(0.5f)->OnComplete([tr] {
                if (tr) tr->gameObject()->SetActive(false);
            });
        }
    });
    auto* balanceRt = engine::RectOf(balance->gameObject());
    seq->Append(UITweens::Scale(balanceRt, 1.3f, 0.25f)->SetEase(Ease::InOutSine));
    // The new sum is put in while the label is at its largest, and the width is fitted again
    // because the number may have gained a digit.
    seq->AppendCallback([balanceRef] {
        if (!balanceRef) return;
        balanceRef->SetText(std::to_string(DataManager::GetToken()));
        FitWidth(balanceRef.Get());
    });
    seq->Append(UITweens::Scale(balanceRt, 0.9f, 0.25f));
    seq->Append(UITweens::Scale(balanceRt, 1.0f, 0.2f));
    seq->AppendInterval(1);
    // From a centre at half the width to minus the full width: with 300 the frame goes from 170 to
    // -300, and is then hidden.
    seq->Append(UITweens::AnchorPosX(frame, -width, 0.4f)->SetEase(Ease::InOutSine));
    seq->AppendCallback([self] {
        if (self) SetShown(self->TokenRewardFrame.Get(), false);
    });
    seq->SetTarget(frame);
}

// ---- Download

void GamePanel::OnClickDownLoad() {
    Calderwyn::CWSVGManager* manager = Manager.Get();
    if (!manager || !manager->cGraphData) {
        engine::Log::Warning("GamePanel: no open picture to download");
        return;
    }
    // Copied, because the picture may have been closed by the time a failure is reported.
    const std::string id = manager->cGraphData->GraphID;
    const std::string suffix = DataManager::GetAnalyticsSuffix(id);
    // Captures the id and suffix and not the panel, so the failure is still reported after the
    // panel has gone. Without a tip to show, it goes to the log.
    auto failed = [id, suffix] {
        if (ShowDownloadFailedTip)
            ShowDownloadFailedTip();
        else
            engine::Log::Warning("DownloadFailed: the snapshot of " + id + " was not saved");
        if (TKAnalytics* a = TKAnalytics::instance.Get()) a->EventDownLoadFailed(id, suffix);
    };
    // Counted and reported at the press, whatever the save then does.
    const int count = DataManager::AddGraphAnalytices(AnalyticsGraphType::Download, id);
    const int sum = DataManager::GetGraphAnalyticsSumCount(AnalyticsGraphType::Download);
    engine::Log::Info("Download  analyticsSuffix:" + suffix + " clickcount:" +
                      std::to_string(count) + " clickSumCount:" + std::to_string(sum));
    if (TKAnalytics* a = TKAnalytics::instance.Get()) {
        a->EventDownLoad(id, suffix);
        // Counted twice on purpose: once under the picture's own suffix and once under "all".
        a->EventDownloadGraphCount(suffix);
        a->EventDownloadGraphCount("all");
    }
    DownLoadPng::DownLoadPngToGalley(id, nullptr, nullptr, failed);
}
