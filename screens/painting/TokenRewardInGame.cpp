/*
 * Draws the reward ladder from two values saved through DataManager, the current step and the time
 * of the last claim. Reflash reads both and picks the ready, cooling or complete state.
 * OnClickWatch runs the video and parks its step in pendingStep_; the credit notification, or the
 * lack of a tip, leads to Credited, which saves the next step and the claim time and calls Reflash
 * again. Nothing is advanced before that point.
 */
#include "screens/painting/TokenRewardInGame.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/GConfigure.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "framework/CWAdsScene.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"
#include "framework/TKHelper.h"
#include "services/CWAdsMediation.h"
#include "services/TKAnalytics.h"

using engine::Ease;
namespace UITweens = engine::UITweens;

namespace {

void Show(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}

}  // namespace

void InGameRewardData::Reflash() {
    if (InGameRewardItem* view = Target.Get()) view->Reflash(*this);
}

void InGameRewardItem::Reflash(const InGameRewardData& data) {
    // The copy lets AnimationGet redraw the card later without asking the panel for its data.
    _data = data;
    if (TextDay) TextDay->SetText(std::to_string(data.id));
    for (auto& t : LIST_TextReward)
        if (t) t->SetText(std::to_string(data.RewardValue));
    // All six looks go off first, so exactly one pair is on afterwards. The white colour below
    // also undoes the half alpha of a claimed card, which matters when the ladder starts over.
    for (auto* o : {&DayNow, &FrameNow, &DayGet, &FrameGet, &DayNext, &FrameNext}) Show(*o, false);
    if (TextDay) TextDay->SetColor(engine::Color::white());
    const int step = DataManager::GetInGameRewardIndex();
    GConfigure* config = GConfigure::ShareInstance.Get();
    const bool counting = config && config->IsGameRewardCountDowning();
    // With step 3 saved, cards 1 and 2 look claimed, 4 and 5 look later, and 3 looks ready. While
    // the countdown runs, card 3 falls through to the later look.
    if (data.id == step && !counting) {
        Show(DayNow, true);
        Show(FrameNow, true);
    } else if (data.id < step) {
        Show(DayGet, true);
        Show(FrameGet, true);
        if (TextDay) TextDay->SetAlpha(0.5f);
    } else {
        Show(DayNext, true);
        Show(FrameNext, true);
    }
}

// Pulses the card relative to its present scale: up to 1.1, down to 0.95 and back, 0.6 seconds in
// all. The redraw at the peak reads the saved step, so the card turns claimed there only if
// Credited has run; otherwise the Reflash in Credited does it.
void InGameRewardItem::AnimationGet() {
    engine::RectTransform* rt = engine::RectOf(gameObject());
    const float s = rt->localScale().x;
    engine::Ref<InGameRewardItem> self(this);
    engine::Tween::KillTarget(rt);
    auto seq = engine::Sequence::Create();
    seq->Append(UITweens::Scale(rt, 1.1f * s, 0.25f)->SetEase(Ease::InOutSine));
    seq->AppendCallback([self] {
        if (self) self->Reflash(self->_data);
    });
    seq->Append(UITweens::Scale(rt, 0.95f * s, 0.2f));
    seq->Append(UITweens::Scale(rt, s, 0.15f));
    seq->SetTarget(rt);
}

void TokenRewardInGame::Awake() {
    ShareInstance = this;
    // Awake may run again on the same object; the flag keeps the listeners from being added twice.
    if (listening_) return;
    Torvesk::CWNotificationDelegateCenter::addEventListener(
        MsgEvent::Key_InGameRewardCountDownComplete,
        {this, &TokenRewardInGame::doEventReflashCountDown});
    Torvesk::CWNotificationDelegateCenter::addEventListener(
        MsgEvent::Msg_TokenRewardInGamePabel, {this, &TokenRewardInGame::doEventTokenCredited});
    listening_ = true;
}

void TokenRewardInGame::OnDestroy() {
    // Another ladder may have taken the shared reference since, and it must keep it.
    if (ShareInstance == this) ShareInstance.Reset();
    if (!listening_) return;
    Torvesk::CWNotificationDelegateCenter::removeEventListener(
        MsgEvent::Key_InGameRewardCountDownComplete,
        {this, &TokenRewardInGame::doEventReflashCountDown});
    Torvesk::CWNotificationDelegateCenter::removeEventListener(
        MsgEvent::Msg_TokenRewardInGamePabel, {this, &TokenRewardInGame::doEventTokenCredited});
}

void TokenRewardInGame::CheckTable() {
    std::erase_if(ListReward, [](const InGameRewardData& d) {
        // Ids start at 1 because pendingStep_ uses 0 for no step waiting, and Credited ignores 0.
        // A step that pays 0 is kept.
        const bool bad = d.id < 1 || d.RewardValue < 0;
        if (bad)
            engine::Log::Warning("TokenRewardInGame: step " + std::to_string(d.id) + " paying " +
                                 std::to_string(d.RewardValue) + " dropped");
        return bad;
    });
}

// Returns the current step's amount, not a flag, and takes no account of the cool-down. It is 0
// when the table has no such step.
int TokenRewardInGame::HasRewardToGet() const {
    const InGameRewardData* d = GetRewardData(DataManager::GetInGameRewardIndex());
    return d ? d->RewardValue : 0;
}

// The pointer leads into ListReward, so it must not be held across a change to that list.
const InGameRewardData* TokenRewardInGame::GetRewardData(int IndexID) const {
    for (const InGameRewardData& d : ListReward)
        if (d.id == IndexID) return &d;
    return nullptr;
}

void TokenRewardInGame::OnEnable() {
    Reflash();
    if (Frame) {
        // The tweens run from the present values, so scale and alpha are put back to their
        // starting points on each opening.
        Frame->SetLocalScale({0.5f, 0.5f, 1});
        UITweens::Scale(Frame.Get(), 1, 0.3f)->SetEase(Ease::OutSine);
    }
    if (engine::Image* bg = BgImage.Get()) {
        bg->SetColor({0, 0, 0, 0});
        UITweens::Fade(bg, 0.5f, 0.4f);
    }
}

void TokenRewardInGame::Reflash() {
    if (!DataManager::IsCompleteGameGuide()) {
        Show(SB_Button, false);
        AnimationSB(false);
        return;
    }
    const int step = DataManager::GetInGameRewardIndex();
    for (InGameRewardData& d : ListReward) d.Reflash();
    const InGameRewardData* current = GetRewardData(step);
    // The saved step has no entry once the last one is claimed: with five steps, the index is then
    // 6 and the complete state shows.
    if (!current) {
        Show(GetRoot, false);
        Show(CDRoot, false);
        Show(CompleteRoot, true);
        Show(SB_Button, false);
        AnimationSB(false);
        Show(BtnClosed, true);
        return;
    }
    engine::Ref<TokenRewardInGame> self(this);
    for (InGameRewardData& d : ListReward)
        if (d.id == step && d.Target)
            d.Target->Action_Watch = [self] {
                if (self) self->OnClickWatch();
            };
    if (TextMoney) TextMoney->SetText("X" + std::to_string(current->RewardValue));
    Show(CompleteRoot, false);
    // A clock set back before the last claim would keep the ladder cooling for longer than
    // the cool-down; the claim counts from now then.
    const int claimed = DataManager::RecordInGameRewawrdTime_Get();
    // For example, with a claim saved at 1000, a clock now at 400 and CdTime 300, the wait would
    // be 900 instead of 300.
    if (claimed > TKHelper::GetDateTime()) DataManager::RecordInGameRewardTime();
    if (DataManager::RecordInGameRewardTimeOffset(CdTime)) {
        Show(GetRoot, true);
        Show(SB_GetRoot, true);
        Show(CDRoot, false);
        Show(SB_CDRoot, false);
        AnimationSB(true);
    } else {
        Show(GetRoot, false);
        Show(SB_GetRoot, false);
        Show(CDRoot, true);
        Show(SB_CDRoot, true);
        AnimationSB(false);
        if (GConfigure* config = GConfigure::ShareInstance.Get())
            config->InGameRewardCountDown(ListText_CountDown, CdTime);
        // The cards ask GConfigure whether a countdown is running, and the first pass came before
        // this one was started. The second pass takes the ready look off the current card.
        for (InGameRewardData& d : ListReward) d.Reflash();
    }
    Show(BtnClosed, true);
}

void TokenRewardInGame::OnClickWatch() {
    const int step = DataManager::GetInGameRewardIndex();
    // Checked here as well as in Reflash, because a tap on a card arrives without passing through
    // the watch button's visibility.
    if (!GetRewardData(step) || !DataManager::RecordInGameRewardTimeOffset(CdTime)) return;
    if (TKAnalytics* a = TKAnalytics::instance.Get()) {
        a->EventGameRewardAdsWatch();
        a->EventGameRewardAdsWatchWtihIndex(step);
    }
    CWAdsMediation* ads = CWAdsMediation::ShareInstance.Get();
    if (!ads) {
        engine::Log::Warning("TokenRewardInGame: no ads service for the ladder's video");
        return;
    }
    engine::Ref<TokenRewardInGame> self(this);
    ads->ShowRewardVideo(
        [self, step](bool earned) {
            if (!earned || !self) return;
            engine::Log::Info("WatchCallBack  ");
            // The step is the one captured at the tap; its entry is looked up afresh because the
            // list may have changed during the video.
            const InGameRewardData* d = self->GetRewardData(step);
            if (d && d->Target) d->Target->AnimationGet();
            const int amount = d ? d->RewardValue : 0;
            // The step is used when the tip credits its tokens, however it closes; a quit
            // before that keeps the step.
            self->pendingStep_ = step;
            if (ShowTokenRewardTip)
                ShowTokenRewardTip(amount);
            else
                self->Credited();
        },
        "gameadsgetdiamond", CWAdsScene::Reward_ShopGetDiamond);
}

void TokenRewardInGame::doEventTokenCredited(const Torvesk::Notification&) {
    // The notification's content isn't read, so one that arrives while no step waits is ignored.
    if (pendingStep_ > 0) Credited();
}

void TokenRewardInGame::Credited() {
    const int step = pendingStep_;
    // Cleared before the redraw, so a second notification can't advance the ladder twice for one
    // video.
    pendingStep_ = 0;
    if (step <= 0) return;
    // Both records must be saved before Reflash, which reads them. Claiming step 2 saves index 3
    // and starts the cool-down.
    DataManager::RecordInGameRewardTime();
    DataManager::RecordInGameRewardIndex(step + 1);
    Reflash();
}

void TokenRewardInGame::AnimationSB(bool f) {
    // The swing loops without end, so the old one is killed before a new one starts; otherwise two
    // would turn the same object.
    if (SeqSB) SeqSB->Kill();
    SeqSB.reset();
    engine::GameObject* root = SB_AnimationRoot.Get();
    if (!root) return;
    engine::RectTransform* rt = engine::RectOf(root);
    if (!f) {
        rt->SetLocalRotation(0);
        return;
    }
    rt->SetLocalRotation(-SB_Animation_Value);
    auto seq = engine::Sequence::Create();
    seq->Append(UITweens::LocalRotation(rt, SB_Animation_Value, 0.3f)->SetEase(Ease::InOutSine));
    seq->Append(UITweens::LocalRotation(rt, -SB_Animation_Value, 0.3f)->SetEase(Ease::InOutSine));
    // Each round ends at the angle it began with, -25 to 25 and back by default, so restarting
    // shows no jump.
    seq->SetLoops(-1, engine::LoopType::Restart);
    seq->SetTarget(rt);
    SeqSB = seq;
}
