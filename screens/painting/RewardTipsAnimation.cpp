/*
 * Shows a reward from the fill that earned it to the tap that claims it. StarFly sends a star to
 * the panel's centre and opens ShowRewardTips, which pops the rings and value and flies the pop-up
 * to its HUD spot; Land then starts the wait that ends in OnClickButton or CountDownComplete. Both
 * finish in HideTips. `data` points at the current kind's row, and `claimable_` is true just
 * between landing and the claim or timeout. A tween's target decides which call can stop it: this
 * object for the opening, the pop-up or countdown ring for the rest.
 */
#include "screens/painting/RewardTipsAnimation.h"

#include <algorithm>
#include <cmath>

#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/UITweens.h"
#include "painting/PaintingHooks.h"
#include "screens/painting/GamePanel.h"
#include "services/TKAnalytics.h"

using engine::Ease;
using engine::RectTransform;
using engine::Vector3;
namespace UITweens = engine::UITweens;

namespace {

// A zero scale hides a part while leaving its object active, so a scale tween alone brings it
// back.
void ScaleTo0(RectTransform* rt) {
    if (rt) rt->SetLocalScale({0, 0, 0});
}

// Appends scale steps (end, seconds) on `rt`, InOutSine.
void Steps(const engine::SequencePtr& seq, RectTransform* rt,
           std::initializer_list<std::pair<float, float>> steps, bool join = false) {
    // A missing part adds no time here, unlike in Paired, so Steps suits sequences on which
    // nothing else waits.
    if (!rt) return;
    bool first = true;
    for (auto [end, seconds] : steps) {
        auto tween = UITweens::Scale(rt, end, seconds)->SetEase(Ease::InOutSine);
        if (first && join)
            seq->Join(tween);
        else
            seq->Append(tween);
        first = false;
    }
}

// Steps of `a` appended to `seq`, each joined by the same step of `b` when set; a missing `a`
// still takes its time so the landing keeps its moment.
void Paired(const engine::SequencePtr& seq, RectTransform* a, RectTransform* b,
            std::initializer_list<std::pair<float, float>> steps) {
    // The steps run one after another, so their seconds add up: 0.25, 0.2 and 0.2 hold the
    // sequence for 0.65 s.
    for (auto [end, seconds] : steps) {
        if (a)
            seq->Append(UITweens::Scale(a, end, seconds)->SetEase(Ease::InOutSine));
        else
            seq->AppendInterval(seconds);
        if (b) seq->Join(UITweens::Scale(b, end, seconds)->SetEase(Ease::InOutSine));
    }
}

// Steps on a sequence of their own, started after `delay`.
void Later(engine::Object* owner, RectTransform* rt, float delay,
           std::initializer_list<std::pair<float, float>> steps) {
    if (!rt) return;
    auto seq = engine::Sequence::Create();
    seq->AppendInterval(delay);
    Steps(seq, rt, steps);
    // The owner as target lets one KillTarget on it stop these side sequences together with the
    // main one.
    seq->SetTarget(owner);
}

}  // namespace

// Puts the parts into their hidden state before a first showing. The pop-up's root is not hidden
// itself; its parts are shrunk to nothing.
void RewardTipsAnimation::Init() {
    for (RectTransform* rt : {CircleShadow.Get(), CircleOut.Get(), CircleIn.Get(), AdsRoot.Get(),
                              ValueFrame.Get(), RewardTargtRoot.Get()})
        ScaleTo0(rt);
    if (CircleImage* ring = ExpandCircle.Get())
        engine::RectOf(ring->gameObject())->SetSizeDelta({0, 0});
    if (Star) Star->gameObject()->SetActive(false);
    if (CircleProgress) CircleProgress->gameObject()->SetActive(false);
    StopTweens();
}

// Stops the countdown, the pulse and a closing animation. The opening sequences have this object
// as target and are untouched, so ShowRewardTips kills those separately.
void RewardTipsAnimation::StopTweens() {
    if (TipsRoot) engine::Tween::KillTarget(TipsRoot.Get());
    if (CircleProgress) engine::Tween::KillTarget(CircleProgress.Get());
}

// Takes the offset from the centre, not a position. At a speed of 500, 200 units take 0.4 s; 50
// units would take 0.1 s and are raised to 0.15, while 1000 units would take 2 s and are cut to
// 0.8.
float RewardTipsAnimation::StarFlightSeconds(Vector3 from) const {
    const float distance = std::sqrt(from.x * from.x + from.y * from.y + from.z * from.z);
    // A speed of zero or less would divide by zero or give a negative time, so 500 stands in.
    const float speed = StarMoveSpeed > 0 ? StarMoveSpeed : 500;
    return std::clamp(distance / speed, 0.15f, 0.8f);
}

void RewardTipsAnimation::StarFly(engine::GameObject* SrcTransform,
                                  const TouchRewardData& touchRewardData, Vector3 tapWorld) {
    gameObject()->SetActive(true);
    RectTransform* star = Star.Get();
    // A common reward is worth one token. For a video reward the token ladder's hook gives the
    // amount, or 0 while no hook is set.
    int value = 1;
    bool hasAds = false;
    if (touchRewardData.touchRewardType == ENUM_TouchRewardType::AdsReward) {
        value = TouchGetRewardManager::HasRewardToGet ? TouchGetRewardManager::HasRewardToGet() : 0;
        hasAds = true;
    }
    engine::Ref<RewardTipsAnimation> self(this);
    // Kept as one step because it runs either at once, when there is no star, or at the end of the
    // flight. The reference is tested since the panel may be gone by then.
    auto open = [self, value, hasAds] {
        if (self) self->ShowRewardTips(E_AdsGetRewardType::Diamond, value, hasAds, nullptr);
    };
    if (!star) {
        open();
        return;
    }
    star->gameObject()->SetActive(true);
    const Vector3 from = SrcTransform ? engine::RectOf(SrcTransform)->position() : tapWorld;
    // The screen's centre is this panel's, wherever the canvas puts its origin.
    RectTransform* own = engine::RectOf(this);
    const Vector3 centre = own->TransformPoint({own->rect().center().x, own->rect().center().y, 0});
    star->SetPosition(from);
    star->SetLocalScale({0, 0, 0});
    // A star still flying from an earlier reward is stopped first; two sequences would otherwise
    // pull the same object to different places.
    engine::Tween::KillTarget(star);
    auto seq = engine::Sequence::Create();
    // The star pops for 0.7 s and rests for 0.25 s, so the flight begins at 0.95 s. With a flight
    // of 0.15 to 0.8 s the pop-up opens between 1.1 and 1.75 s after the fill.
    Steps(seq, star, {{1.1f, 0.25f}, {0.95f, 0.25f}, {1.0f, 0.2f}});
    seq->AppendInterval(0.25f);
    engine::Ref<RectTransform> s(star);
    seq->Append(engine::Tween::To(
                    star, [s] { return s ? s->position() : Vector3{}; },
                    [s](Vector3 p) {
                        if (s) s->SetPosition(p);
                    },
                    centre, StarFlightSeconds(from - centre))
                    ->SetEase(Ease::InOutSine));
    // The star stays visible at the centre while the pop-up opens over it; ShowRewardTips hides it
    // as the pop-up leaves.
    seq->AppendCallback(open);
    seq->SetTarget(star);
}

// At most one button takes taps. If the current row has its own button that one is used, and
// otherwise the pop-up's general button; passing false turns them all off.
void RewardTipsAnimation::SetButtons(bool interactable) {
    for (const RewardTypeAndTarget& row : ListRewardAndTarget)
        if (row.Btn) row.Btn->SetInteractable(interactable && data == &row);
    if (TipsButton) TipsButton->SetInteractable(interactable && !(data && data->Btn));
}

void RewardTipsAnimation::ShowRewardTips(E_AdsGetRewardType adsGetRewardType, int value,
                                         bool needAds, CallBackFunction callBackFunction) {
    gameObject()->SetActive(true);
    if (adsGetRewardType == E_AdsGetRewardType::Diamond)
        if (TKAnalytics* a = TKAnalytics::instance.Get()) {
            if (needAds)
                a->EventGameRewardAdsShow();
            else
                a->EventGameRewardCommonShow();
        }
    if (TextReward) TextReward->SetText(std::to_string(value));
    _value = value;
    _needAds = needAds;
    kind_ = adsGetRewardType;
    // The row and target of the last showing are cleared first, so a kind without a row does not
    // inherit them and lands at the default point.
    data = nullptr;
    TargetPoint.Reset();
    for (const RewardTypeAndTarget& row : ListRewardAndTarget) {
        const bool match = row.adsGetRewardType == adsGetRewardType;
        if (match) {
            // This is the address of an element in the list, so the list must not grow or be
            // reordered while a pop-up is up. If two rows had the same kind, the later one would
            // win.
            data = &row;
            TargetPoint = row.MoveTransform;
        }
        if (row.TargetImage) row.TargetImage->SetActive(match);
    }
    if (!TargetPoint) TargetPoint = DefaultTargetPoint;
    // The pop-up cannot be claimed while it is opening and flying; Land turns this on.
    claimable_ = false;
    SetButtons(false);

    RectTransform* tips = TipsRoot.Get();
    if (!tips) {
        engine::Log::Warning("RewardTipsAnimation: no pop-up to show");
        // With nothing to show, the callback still runs, so that whatever depends on the landing
        // goes ahead.
        if (callBackFunction) callBackFunction();
        return;
    }
    StopTweens();
    // The opening of an earlier reward may still be running; left alive, its callbacks would move
    // and land the new pop-up too early.
    engine::Tween::KillTarget(this);
    // The last flight left the pop-up under the HUD's parent, moved and scaled, so it is brought
    // back and reset before its parts are shrunk.
    tips->gameObject()->SetParent(gameObject());
    tips->SetLocalScale({1, 1, 1});
    tips->SetAnchoredPosition({0, 0});
    tips->gameObject()->SetActive(true);
    for (RectTransform* rt : {CircleShadow.Get(), CircleOut.Get(), CircleIn.Get(), AdsRoot.Get(),
                              ValueFrame.Get(), RewardTargtRoot.Get()})
        ScaleTo0(rt);
    // The rect's width does not depend on the scale, so it can be read although the circle has
    // just been shrunk to zero.
    const float w = CircleOut ? CircleOut->rect().width : 100;
    if (CircleImage* ring = ExpandCircle.Get()) {
        ring->gameObject()->SetActive(false);
        // The colour is set anew because the burst of the last showing faded the ring out.
        ring->SetColor(engine::Color::white());
        engine::RectOf(ring->gameObject())->SetSizeDelta({2 * w, 2 * w});
        ring->thickness = 10;
    }
    if (CircleProgress) {
        CircleProgress->gameObject()->SetActive(data && data->Countdown > 0);
        CircleProgress->SetFillAmount(1);
    }
    if (Calderwyn::PaintingHooks::PlaySound) Calderwyn::PaintingHooks::PlaySound("star");

    // The burst ring.
    if (CircleImage* ring = ExpandCircle.Get()) {
        engine::Ref<CircleImage> r(ring);
        RectTransform* rrt = engine::RectOf(ring->gameObject());
        // With w at 100 the ring grows from 200 to 300 while its line thins from 10 to 2. Growth
        // runs from 0.25 to 1.25 s and the fade from 0.75 to 1.25 s, so both end together.
        auto burst = engine::Sequence::Create();
        burst->AppendInterval(0.25f);
        burst->AppendCallback([r] {
            if (r) r->gameObject()->SetActive(true);
        });
        burst->Append(UITweens::SizeDelta(rrt, {3 * w, 3 * w}, 1)->SetEase(Ease::InOutSine));
        burst->Join(engine::Tween::Virtual(10, 2, 1, [r](float v) {
                        if (r) r->thickness = v;
                    })->SetEase(Ease::InOutSine));
        burst->Insert(0.75f, UITweens::Fade(ring, 0, 0.5f)->SetEase(Ease::InOutSine));
        burst->SetTarget(this);
    }

    // The main sequence: rings and value pop, then the flight to the landing point.
    engine::Ref<RewardTipsAnimation> self(this);
    // The circles take 0.65 s and the value 0.6 s, then 0.75 s to read it: the flight starts at 2
    // s and the landing follows at 2.75 s. The badge for a video reward runs beside this and does
    // not lengthen it.
    auto seq = engine::Sequence::Create();
    Paired(seq, CircleOut.Get(), CircleShadow.Get(), {{2, 0.25f}, {1.8f, 0.2f}, {1.9f, 0.2f}});
    Paired(seq, ValueFrame.Get(), nullptr, {{0.8f, 0.2f}, {0.7f, 0.2f}, {0.75f, 0.2f}});
    if (needAds) Later(this, AdsRoot.Get(), 0.65f, {{1.3f, 0.2f}, {1.2f, 0.2f}, {1.25f, 0.15f}});
    seq->AppendInterval(0.75f);
    engine::Ref<RectTransform> tipsRef(tips);
    seq->AppendCallback([self, tipsRef] {
        if (!self || !tipsRef) return;
        if (self->Star) self->Star->gameObject()->SetActive(false);
        // The world position is taken before the change of parent and put back after it, so the
        // pop-up does not jump.
        const Vector3 at = tipsRef->position();
        // Land switches this panel off, so the pop-up must hang under the HUD by then to stay
        // visible for the claim.
        if (self->HUDParent) tipsRef->gameObject()->SetParent(self->HUDParent->gameObject());
        tipsRef->SetPosition(at);
        RectTransform* target = self->TargetPoint.Get();
        // Without a landing point the pop-up flies to where it already is, and just its scale
        // changes.
        const Vector3 to = target ? target->position() : at;
        engine::Tween::To(
            tipsRef.Get(), [tipsRef] { return tipsRef ? tipsRef->position() : Vector3{}; },
            [tipsRef](Vector3 p) {
                if (tipsRef) tipsRef->SetPosition(p);
            },
            to, 0.75f)
            ->SetEase(Ease::InOutSine);
        UITweens::Scale(tipsRef.Get(), self->targetMoveScale, 0.75f)->SetEase(Ease::InOutSine);
    });
    // The flight's tweens are not part of this sequence, so the interval has to equal their 0.75
    // s; change them together.
    seq->AppendInterval(0.75f);
    seq->AppendCallback([self, callBackFunction] {
        if (self) self->Land(callBackFunction);
    });
    seq->SetTarget(this);

    // The inner ring and the kind's icon wiggle alongside.
    Later(this, CircleIn.Get(), 0.2f, {{1.65f, 0.25f}, {1.55f, 0.2f}});
    if (RectTransform* icon = RewardTargtRoot.Get()) {
        // The icon starts tilted by -10 degrees and swings to 10, -10, 10 and back to 0, four
        // moves of 0.15 s after a pause of 0.25 s.
        icon->SetLocalRotation(-10);
        auto wiggle = engine::Sequence::Create();
        wiggle->AppendInterval(0.25f);
        wiggle->Append(UITweens::Scale(icon, 0.75f, 0.15f)->SetEase(Ease::InOutSine));
        wiggle->Join(UITweens::LocalRotation(icon, 10, 0.15f)->SetEase(Ease::InOutSine));
        for (float a : {-10.0f, 10.0f, 0.0f})
            wiggle->Append(UITweens::LocalRotation(icon, a, 0.15f)->SetEase(Ease::InOutSine));
        wiggle->SetTarget(this);
    }
}

void RewardTipsAnimation::Land(CallBackFunction callBackFunction) {
    // Just the panel goes; the wait for the claim runs on tweens and on the pop-up under the HUD.
    gameObject()->SetActive(false);
    if (callBackFunction) callBackFunction();
    RectTransform* tips = TipsRoot.Get();
    if (!tips) return;
    // A kind without a row (or without a countdown) still waits a while, so the pop-up never
    // stays on the HUD for good.
    const int wait = data && data->Countdown > 0 ? data->Countdown : kDefaultCountdown;
    claimable_ = true;
    SetButtons(true);
    engine::Ref<RewardTipsAnimation> self(this);
    // The ring was filled when the pop-up opened, so one tween over the row's countdown both draws
    // the time left and ends it.
    if (CircleProgress && data && data->Countdown > 0)
        UITweens::FillAmount(CircleProgress.Get(), 0, static_cast<float>(wait))
            ->SetEase(Ease::Linear)
            ->OnComplete([self] {
                if (self) self->CountDownComplete();
            });
    else
        engine::Tween::Virtual(0, 1, static_cast<float>(wait), [](float) {})
            ->SetTarget(CircleProgress ? static_cast<engine::Object*>(CircleProgress.Get())
                                       : static_cast<engine::Object*>(tips))
            ->OnComplete([self] {
                if (self) self->CountDownComplete();
            });
    // The pulse is a last call for the final ten seconds: a wait of 30 starts it after 20. A wait
    // below 10 gives a negative delay, which LoopScale raises to 0.
    LoopScale(0.5f, static_cast<float>(wait - 10), tips);
}

void RewardTipsAnimation::LoopScale(float t, float delay, RectTransform* target) {
    if (!target) return;
    engine::Tween::KillTarget(target);
    t = std::clamp(t, 0.2f, 0.5f);
    engine::Ref<RewardTipsAnimation> self(this);
    engine::Ref<RectTransform> ref(target);
    // Two yoyo loops grow the pop-up by a fifth and bring it back, so the next pulse starts from
    // the same scale and the size does not creep up.
    UITweens::Scale(target, target->localScale().x * 1.2f, t)
        ->SetEase(Ease::InOutSine)
        ->SetDelay(std::max(0.0f, delay))
        ->SetLoops(2, engine::LoopType::Yoyo)
        ->OnComplete([self, ref, t] {
            // The next pulse is a tenth quicker: 0.5, 0.45, 0.405 and so on, held at 0.2 from the
            // tenth on. A pulse is started by the end of the one before, so stopping the running
            // one ends the chain.
            if (self && ref) self->LoopScale(0.9f * t, 0, ref.Get());
        });
}

void RewardTipsAnimation::OnClickButton() {
    if (!claimable_) return;
    // Cleared before anything else happens, so a second tap during the closing animation cannot
    // claim again.
    claimable_ = false;
    // The countdown must stop here, or its end would close the pop-up a second time.
    StopTweens();
    SetButtons(false);
    HideTips();
    GamePanel* panel = GamePanel::ShareInstance.Get();
    // A video reward pays nothing here; the tap leads on to the token panel, and the amount shown
    // is not added by this method.
    if (_needAds) {
        if (TKAnalytics* a = TKAnalytics::instance.Get()) a->EventGameRewardAdsClick();
        if (panel) panel->ShowAdsGetTokenPanel();
        return;
    }
    // Only a token pop-up pays on the tap; a tool's was granted as it landed.
    if (kind_ != E_AdsGetRewardType::Diamond) return;
    if (TKAnalytics* a = TKAnalytics::instance.Get()) a->EventGameRewardCommonClick();
    // The amount is copied because the payment may run later, when another pop-up could have
    // overwritten the member.
    const int value = _value;
    auto pay = [value] { DataManager::ChangeToken(value); };
    // The panel gets the payment to run with its token display; without a panel the tokens are
    // added directly, so the claim is not lost.
    if (panel)
        panel->ShowTokenFrame(value, pay);
    else
        pay();
}

// The end of the wait closes the pop-up and pays nothing, so an unclaimed token reward lapses.
void RewardTipsAnimation::CountDownComplete() {
    claimable_ = false;
    SetButtons(false);
    HideTips();
}

void RewardTipsAnimation::HideTips() {
    // A running pulse also drives the scale, so it is stopped before the closing tweens take over.
    StopTweens();
    RectTransform* tips = TipsRoot.Get();
    if (!tips) return;
    engine::Ref<RectTransform> ref(tips);
    auto seq = engine::Sequence::Create();
    // The pop-up swells by a fifth for 0.25 s, shrinks to nothing in another 0.25 s and is then
    // switched off, half a second after the call.
    seq->Append(
        UITweens::Scale(tips, tips->localScale().x * 1.2f, 0.25f)->SetEase(Ease::InOutSine));
    seq->Append(UITweens::Scale(tips, 0, 0.25f)->SetEase(Ease::InOutSine));
    seq->AppendCallback([ref] {
        if (ref) ref->gameObject()->SetActive(false);
    });
    // With the pop-up as target, a new showing stops this sequence through StopTweens; otherwise
    // its last step could switch off the pop-up just opened.
    seq->SetTarget(tips);
}
