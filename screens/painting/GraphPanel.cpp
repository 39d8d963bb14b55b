// Opening, loading, ad unlock and closing of the picture card.
#include "screens/painting/GraphPanel.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include "data/DataManager.h"

#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "framework/CWAdsScene.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/CWSaveKey.h"
#include "framework/MsgEvent.h"
#include "services/CWAdsMediation.h"

using engine::Ease;
using engine::Vector2;
using engine::Vector3;
namespace UITweens = engine::UITweens;

// Scales to width 512 first, and only when that gives a height of 716.8 or more fixes the height
// instead. 2048x1024 becomes 512x256; 1000x2000 would be 1024 high, so it becomes 358.4x716.8.
CardGeometry CardGeometry::Of(float svgWidth, float svgHeight) {
    const float sw = svgWidth > 0 ? svgWidth : 2048;
    const float sh = svgHeight > 0 ? svgHeight : 2048;
    constexpr float kTall = 512 * 1.4f;
    CardGeometry g{512, sh * 512 / sw};
    if (g.h >= kTall) g = {sw * kTall / sh, kTall};
    return g;
}

// The clamp takes effect below 400 and above 800 units: from (300, 420) the distance is 500 and
// the flight takes 0.25 s, while from 1200 units away it takes 0.4 s, not 0.6.
float GraphPanel::FlightTime(Vector2 from) {
    const float d = std::hypot(from.x, from.y - 20);
    return std::clamp(d / 2000, 0.2f, 0.4f);
}

void GraphPanel::Awake() {
    ShareInstance = this;
}

void GraphPanel::OnDestroy() {
    // The listener is added in `Init`, not in `Awake`, so a panel that was never initialised has
    // nothing to remove.
    if (flag_init)
        Torvesk::CWNotificationDelegateCenter::removeEventListener(
            MsgEvent::Msg_ReflashRemoveLogo,
            Torvesk::CWOnNotificationDelegate(this, &GraphPanel::doEventRemoveLogo));
    // Clears the shared reference only while it still points here, so a panel that has since taken
    // over in its own `Awake` stays registered.
    if (ShareInstance == this) ShareInstance.Reset();
}

// Switching the card off is the common end of a landing and of a close. It returns the panel to no
// mode, so the next opening starts without leftover flags or tweens.
void GraphPanel::OnDisable() {
    ClosedAnimation();
    flag_ShowAnimationComplete = flag_ShowComplete = flag_ShowLoading = flag_ShowAds = false;
    Current = View::None;
    videoPending_ = false;
    // Answers still on their way from the painting engine, the load timer or a video carry the old
    // number and are dropped when they arrive.
    ++serial_;
    if (auto* a = CompleteAnimation.Get()) a->SetActive(false);
    for (engine::GameObject* o : {CompleteFrame ? CompleteFrame->gameObject() : nullptr,
                                  CompletePS.Get(), TargetSVGRoot.Get()})
        if (o) o->SetActive(false);
    if (auto* image = GraphImage.Get()) image->SetMaterial("");
}

void GraphPanel::Init() {
    // Both `Start` and `ShowGraph` call this, and an opening may come first. The guard keeps the
    // listener from being added twice.
    if (flag_init) return;
    flag_init = true;
    AddImage(BottomAnchors.Get());
    Torvesk::CWNotificationDelegateCenter::addEventListener(
        MsgEvent::Msg_ReflashRemoveLogo,
        Torvesk::CWOnNotificationDelegate(this, &GraphPanel::doEventRemoveLogo));
}

// Walks the whole subtree depth first and collects its images into `ListImage`, the list
// `AnimationImage` fades. Objects without an image are still descended into.
void GraphPanel::AddImage(engine::GameObject* parent) {
    if (!parent) return;
    if (auto* image = parent->GetComponent<engine::Image>()) {
        const bool listed = std::any_of(ListImage.begin(), ListImage.end(),
                                        [image](const auto& r) { return r.Get() == image; });
        // An image already in the list is skipped; listed twice, it would get two fades at once.
        if (!listed) ListImage.emplace_back(image);
    }
    for (int i = 0; i < parent->ChildCount(); ++i) AddImage(parent->Child(i));
}

// Drops the running sequence along with whatever it had still to call. Callers that go on
// animating must create a new `sequence` afterwards.
void GraphPanel::ClosedAnimation() {
    if (sequence) sequence->Kill(false);
    sequence.reset();
    // The celebration's own tweens go with the card's sequence.
    engine::Tween::KillTarget(this);
}

// Fades the listed images and texts together, then runs the callback. With `first` the fades start
// as a new step at the end of `seq`; without it even the first one is joined to what the sequence
// already holds.
void GraphPanel::AnimationImage(float TargetAlpha, float time, engine::SequencePtr seq, bool first,
                                CallBackFunction callBackFunction) {
    std::vector<engine::Graphic*> all;
    for (auto& r : ListImage)
        if (r) all.push_back(r.Get());
    for (auto& r : ListText)
        if (r) all.push_back(r.Get());
    // With no duration nothing is queued: the alphas are set and the callback runs before this
    // returns, and `seq` is left untouched.
    if (time <= 0) {
        for (engine::Graphic* g : all) g->SetAlpha(TargetAlpha);
        if (callBackFunction) callBackFunction();
        return;
    }
    if (!seq) {
        seq = engine::Sequence::Create();
        // Targeting the panel lets `ClosedAnimation` kill this local sequence too, although it is
        // not kept in `sequence`.
        seq->SetTarget(this);
    }
    bool appended = false;
    for (engine::Graphic* g : all) {
        auto fade = UITweens::Fade(g, TargetAlpha, time);
        if (first && !appended)
            seq->Append(fade);
        else
            seq->Join(fade);
        appended = true;
    }
    // With nothing to fade, an interval of the same length stands in, so the callback still comes
    // after `time` and not at once.
    if (!appended) seq->AppendInterval(time);
    if (callBackFunction) seq->AppendCallback(std::move(callBackFunction));
}

// Reads only the panel's own state and not the notification, which is why `ShowGraph` can call it
// directly to set the button for a new picture.
void GraphPanel::doEventRemoveLogo(const Torvesk::Notification&) {
    if (!GraphData) return;
    if (auto* b = BtnRemoveLogo.Get()) b->SetActive(!DataManager::HasRemoveWaterMark(GraphID));
    if (auto* replay = Replay.Get(); replay && replay->ImageLogo)
        replay->ImageLogo->gameObject()->SetActive(false);
}

engine::RectTransform* GraphPanel::Mask() const {
    return TargetGraphMask ? engine::RectOf(TargetGraphMask.Get()) : nullptr;
}

void GraphPanel::SetMode(bool& flag, CallBackFunction callBack) {
    // A new opening is one mode only: a flag left from an earlier opening would run that
    // mode's body instead.
    flag_ShowAnimationComplete = flag_ShowComplete = flag_ShowLoading = flag_ShowAds = false;
    // `flag` refers to one of the four members cleared just above, so it has to be set after them.
    flag = true;
    videoPending_ = false;
    CallBackComplete = std::move(callBack);
}

// The callback is taken out of its slot before it runs. If it opens the card again, the callback
// stored by that opening is kept, and a second call here finds nothing to run.
void GraphPanel::CallOnce() {
    auto callBack = std::move(CallBackComplete);
    CallBackComplete = nullptr;
    if (callBack) callBack();
}

void GraphPanel::ChooseTexture(const CGraphDataPtr& data, Vector2& RawSize,
                               engine::TexturePtr& texture, bool loading) {
    // Tests the caller's texture before the cache is asked: without one the given size has no
    // meaning and the artwork's own size is used, even if a cached thumbnail turns up below.
    if (!texture) RawSize = {data->SvgWidth, data->SvgHeight};
    engine::RawImage* image = GraphImage.Get();
    engine::TexturePtr cached = hooks.GetTexture ? hooks.GetTexture(data->GraphID) : nullptr;
    if (cached) {
        texture = cached;
        if (image) image->SetMaterial(data->location == GraphLocation::Internet ? HSVMaterial : "");
    } else if (loading && image) {
        // With no cached thumbnail, only the start-painting opening changes the material; the ad
        // unlock leaves it as it was.
        image->SetMaterial(HSVMaterial);
    }
}

void GraphPanel::ShowLoading(const CGraphDataPtr& cGraphData, Vector2 RawPosition, Vector2 RawSize,
                             engine::TexturePtr texture, Vector2 MaskRawSize,
                             CallBackFunction callBackFunction) {
    OpenWithThumbnail(flag_ShowLoading, cGraphData, RawPosition, RawSize, std::move(texture),
                      MaskRawSize, std::move(callBackFunction));
}

void GraphPanel::ShowAdsGet(const CGraphDataPtr& cGraphData, Vector2 RawPosition, Vector2 RawSize,
                            engine::TexturePtr texture, Vector2 MaskRawSize,
                            CallBackFunction callBackFunction) {
    OpenWithThumbnail(flag_ShowAds, cGraphData, RawPosition, RawSize, std::move(texture),
                      MaskRawSize, std::move(callBackFunction));
}

void GraphPanel::OpenWithThumbnail(bool& flag, const CGraphDataPtr& cGraphData, Vector2 RawPosition,
                                   Vector2 RawSize, engine::TexturePtr texture, Vector2 MaskRawSize,
                                   CallBackFunction callBackFunction) {
    // Returns before `SetMode`, so a call without data leaves a card that is already open, with
    // its mode and callback, as it was.
    if (!cGraphData) return;
    // Compares addresses, not values: `flag` is a reference to the member of the chosen mode.
    const bool loading = &flag == &flag_ShowLoading;
    SetMode(flag, std::move(callBackFunction));
    ChooseTexture(cGraphData, RawSize, texture, loading);
    ShowGraph(cGraphData, RawPosition, RawSize, texture, MaskRawSize);
}

void GraphPanel::ShowComplete(const CGraphDataPtr& cGraphData, Vector2 RawPosition, Vector2 RawSize,
                              engine::TexturePtr texture, Vector2 MaskRawSize,
                              CallBackFunction callBackFunction) {
    if (!cGraphData) return;
    SetMode(flag_ShowComplete, std::move(callBackFunction));
    if (!texture) RawSize = {cGraphData->SvgWidth, cGraphData->SvgHeight};
    ShowGraph(cGraphData, RawPosition, RawSize, texture, MaskRawSize);
}

void GraphPanel::ShowAnimationComplete(const CGraphDataPtr& cGraphData,
                                       CallBackFunction callBackFunction) {
    if (!cGraphData) return;
    SetMode(flag_ShowAnimationComplete, std::move(callBackFunction));
    // This opening has no thumbnail in a list to fly from, so the texture comes from the cache and
    // the holder starts at the card's final size.
    engine::TexturePtr texture = hooks.GetTexture ? hooks.GetTexture(cGraphData->GraphID) : nullptr;
    const CardGeometry g = CardGeometry::Of(cGraphData->SvgWidth, cGraphData->SvgHeight);
    ShowGraph(cGraphData, {0, 0}, {g.w, g.h}, texture, {0, 0});
}

void GraphPanel::ShowGraph(const CGraphDataPtr& data, Vector2 RawPosition, Vector2 RawSize,
                           engine::TexturePtr texture, Vector2 MaskRawSize) {
    Init();
    GraphData = data;
    GraphID = data->GraphID;
    DataManager::LoadGraphData(GraphID, false);
    // Every mode's controls are hidden first; the body of the chosen mode shows its own once it
    // gets there.
    for (engine::GameObject* o : {LoadingRoot.Get(), CompleteRoot.Get(), AdsGetRoot.Get()})
        if (o) o->SetActive(false);
    if (auto* a = CompleteAnimation.Get()) a->SetActive(false);
    if (auto* c = ImageCongratulation.Get()) c->SetActive(false);
    if (auto* replay = Replay.Get()) {
        if (replay->BtnRecord) replay->BtnRecord->gameObject()->SetActive(false);
        if (replay->ImageLogo) replay->ImageLogo->gameObject()->SetActive(false);
    }
    doEventRemoveLogo(Torvesk::Notification(nullptr, MsgEvent::Msg_ReflashRemoveLogo));

    if (auto* holder = TargetGraphRoot.Get()) {
        engine::RectOf(holder)->SetSizeDelta(RawSize);
        holder->SetActive(true);
    }
    Texture = texture;
    if (auto* image = GraphImage.Get()) {
        image->SetTexture(texture);
        image->SetColor(engine::Color::white());
    }
    engine::RectTransform* mask = Mask();
    if (mask) {
        mask->SetSizeDelta(MaskRawSize);
        // The caller gives a world position. It is applied here and read back below as an anchored
        // position, the form in which `ClosedPanel` flies the card home, so the two steps must
        // stay in this order.
        mask->SetPosition({RawPosition.x, RawPosition.y, 0});
        // `FlyOntoPainting` enlarges the mask and does not restore it, so each opening resets the
        // scale.
        mask->SetLocalScale({1, 1, 1});
    }
    if (auto* bg = Bg.Get()) bg->SetAlpha(0);
    SourcePosition = mask ? mask->anchoredPosition() : Vector2{};
    SourceSize = RawSize;
    SourceMaskSize = MaskRawSize;
    if (auto* b = BottomAnchors.Get()) SourceBottomAnchors = engine::RectOf(b)->anchoredPosition();
    if (flag_ShowAnimationComplete) SourcePosition = {0, 0};

    // Must be set before the mode bodies below, since `MoveIn` takes its target sizes from it.
    Geometry = CardGeometry::Of(data->SvgWidth, data->SvgHeight);
    engine::Log::Info(fmt::format("GraphPanel: {} card {}x{}", GraphID, std::lround(Geometry.w),
                                  std::lround(Geometry.h)));
    // Activation comes before the new sequence: a card switched on again kills the old one
    // in its disable step only when it was off.
    const long keep = serial_;
    gameObject()->SetActive(true);
    serial_ = keep + 1;
    ClosedAnimation();
    sequence = engine::Sequence::Create();
    sequence->SetTarget(this);

    if (flag_ShowAds) {
        Current = View::AdsGet;
        MoveIn();
        engine::Ref<GraphPanel> self(this);
        sequence->AppendCallback([self] {
            if (!self) return;
            // A close fades these graphics to 0, so they are set back to full alpha at once before
            // the unlock controls appear.
            self->AnimationImage(1, 0, nullptr, true, nullptr);
            if (auto* o = self->AdsGetRoot.Get()) o->SetActive(true);
        });
    } else if (flag_ShowLoading) {
        Current = View::Loading;
        if (LoadingPlay) LoadingPlay();
        MoveIn();
        engine::Ref<GraphPanel> self(this);
        sequence->AppendCallback([self] {
            if (!self) return;
            if (auto* o = self->LoadingRoot.Get()) o->SetActive(true);
            if (self->LoadingFadeInPlay) self->LoadingFadeInPlay(0.5f);
            // The opener hears back as soon as the indicator shows, before the painting engine has
            // been asked for the picture.
            self->CallOnce();
        });
        sequence->AppendInterval(1);
        sequence->AppendCallback([self] {
            if (self) self->OpenPicture(true);
        });
    } else if (flag_ShowComplete) {
        Current = View::Complete;
        CompleteBody();
    } else if (flag_ShowAnimationComplete) {
        Current = View::AnimationComplete;
        AnimationCompleteBody();
    }
}

// Adds the flight in three legs: up to 20 above `TP` while both sizes change, down to 10 below it,
// then to rest. With `TP` at y 100 that is 120, 90, 100.
void GraphPanel::MoveTo(const engine::SequencePtr& seq, Vector2 holder, Vector2 maskSize) {
    engine::RectTransform* mask = Mask();
    if (!mask) {
        // Without a mask the same time passes, 0.35 being the 0.2 and 0.15 of the two settling
        // legs, so later steps keep their timing.
        seq->AppendInterval(MoveTime + 0.35f);
        return;
    }
    seq->Append(UITweens::AnchorPos(mask, TP + Vector2{0, 20}, MoveTime)->SetEase(Ease::InOutSine));
    if (auto* h = TargetGraphRoot.Get())
        seq->Join(
            UITweens::SizeDelta(engine::RectOf(h), holder, MoveTime)->SetEase(Ease::InOutSine));
    seq->Join(UITweens::SizeDelta(mask, maskSize, MoveTime)->SetEase(Ease::InOutSine));
    seq->Append(UITweens::AnchorPos(mask, TP + Vector2{0, -10}, 0.2f)->SetEase(Ease::InOutSine));
    seq->Append(UITweens::AnchorPos(mask, TP, 0.15f)->SetEase(Ease::InOutSine));
}

void GraphPanel::MoveIn() {
    if (auto* f = TargetVelantrineFrame.Get()) f->gameObject()->SetActive(false);
    engine::RectTransform* mask = Mask();
    MoveTime = FlightTime(mask ? mask->anchoredPosition() : Vector2{});
    // Places the bottom controls half the mask's height below `TP`: for a 512 high card, 100 - 510
    // / 2 = -155.
    if (auto* b = BottomAnchors.Get())
        engine::RectOf(b)->SetAnchoredPosition({0, TP.y - (Geometry.h - 2) / 2});
    if (auto* bg = Bg.Get())
        sequence->Append(UITweens::Fade(bg, 1, 0.25f));
    else
        sequence->AppendInterval(0.25f);
    // The holder is a square of the card's longer side while the mask keeps the card's
    // proportions: a 512x256 card has a 512x512 holder and a 510x254 mask.
    MoveTo(sequence, {Geometry.Holder(), Geometry.Holder()}, Geometry.MaskSize());
}

// Asks the painting engine for the picture and starts a time limit beside it. Both callbacks carry
// the current `serial_`; a failure raises it, so a later answer or timeout for the same attempt
// does nothing.
void GraphPanel::OpenPicture(bool hideOverlay) {
    engine::Ref<GraphPanel> self(this);
    const long serial = serial_;
    if (!hooks.PlayGraph) {
        engine::Log::Error("GraphPanel: no painting engine to open " + GraphID);
        LoadFailed(serial);
        return;
    }
    // A picture that never answers must not leave the player on the card.
    Invoke(
        [self, serial] {
            if (!self || self->serial_ != serial || !self->flag_ShowLoading) return;
            engine::Log::Warning("GraphPanel: " + self->GraphID + " did not open in time");
            self->LoadFailed(serial);
        },
        LoadTimeLimit);
    hooks.PlayGraph(GraphData, [self, serial, hideOverlay](bool opened) {
        if (!self || self->serial_ != serial) return;
        if (!opened) {
            self->LoadFailed(serial);
            return;
        }
        self->FlyOntoPainting(hideOverlay);
    });
}

void GraphPanel::LoadFailed(long serial) {
    if (serial != serial_) return;
    // Raised before anything else, so the other pending callback of this attempt cannot fail or
    // land the card a second time.
    ++serial_;
    engine::Log::Warning("GraphPanel: the picture " + GraphID + " could not be opened");
    if (LoadingFadeOutStop) LoadingFadeOutStop(0.25f);
    if (hooks.HideLoadingGraphPanel) hooks.HideLoadingGraphPanel();
    if (hooks.ShowCoverPanel) hooks.ShowCoverPanel();
    if (hooks.CantGetNetWork) hooks.CantGetNetWork();
    flag_ShowLoading = false;
    // The close uses the source position and sizes saved by `ShowGraph`, so a failed card flies
    // back to where it was tapped.
    ClosedPanel();
}

void GraphPanel::FlyOntoPainting(bool hideOverlay) {
    engine::Log::Info("GraphPanel: " + GraphID + " opened, the card lands");
    if (LoadingFadeOutStop) LoadingFadeOutStop(0.5f);
    // A target set on the panel wins; one obtained through the hook is kept for later openings.
    if (!GameTargetRoot && hooks.GameTargetRoot) GameTargetRoot = hooks.GameTargetRoot();
    ClosedAnimation();
    sequence = engine::Sequence::Create();
    sequence->SetTarget(this);
    engine::RectTransform* mask = Mask();
    engine::GameObject* target = GameTargetRoot.Get();
    if (mask && target) {
        engine::RectTransform* area = engine::RectOf(target);
        const auto corners = area->GetWorldCorners();
        const float areaWidth = std::abs(corners[2].x - corners[0].x);
        const float cardScale = engine::RectOf(gameObject())->lossyScale().x;
        // `sizeDelta` is in the card's own units and the corners are in world units, so the width
        // is multiplied by the card's world scale before the two are compared.
        const float maskWidth = mask->sizeDelta().x * cardScale;
        // Matches widths only, and the height grows by the same factor. An area 1080 wide and a
        // mask 510 wide at scale 1 give about 2.12.
        const float s = maskWidth > 0 ? areaWidth / maskWidth : 1;
        engine::Ref<engine::RectTransform> r(mask);
        sequence->Append(engine::Tween::To(
            mask, [r] { return r ? r->position() : Vector3{}; },
            [r](Vector3 v) {
                if (r) r->SetPosition(v);
            },
            area->position(), 1));
        sequence->Join(UITweens::Scale(mask, s, 1));
        // The painting screen shows under the card as it lands.
        if (auto* bg = Bg.Get()) sequence->Join(UITweens::Fade(bg, 0, 1));
    } else {
        sequence->AppendInterval(1);
    }
    sequence->AppendInterval(1);
    engine::Ref<GraphPanel> self(this);
    // With the second of flight and the second of rest before it, the card is switched off after
    // 2.5 s. Fading to 1 also leaves the listed graphics visible for the next opening.
    AnimationImage(1, 0.5f, sequence, true, [self, hideOverlay] {
        if (!self) return;
        // Switching the card off kills this sequence and with it this callback's captures.
        const bool hide = hideOverlay;
        GraphPanel* card = self.Get();
        card->flag_ShowLoading = false;
        engine::Log::Info("GraphPanel: landed " + card->GraphID);
        if (hide && hooks.HideLoadingGraphPanel) hooks.HideLoadingGraphPanel();
        card->gameObject()->SetActive(false);
    });
}

// Returns whether the request was handed on. On false `done` is never called, so the caller has to
// undo its own waiting state.
bool GraphPanel::RewardVideo(const std::string& scene, const std::string& xScene,
                             std::function<void(bool)> done) {
    if (hooks.RewardVideo) {
        hooks.RewardVideo(std::move(done), scene, xScene);
        return true;
    }
    if (auto* ads = CWAdsMediation::ShareInstance.Get()) {
        ads->ShowRewardVideo(std::move(done), scene, xScene);
        return true;
    }
    engine::Log::Warning("GraphPanel: no ads service for " + scene);
    return false;
}

void GraphPanel::OnClickAdsGetGraph() {
    // One video per tap on the card: a second tap while one plays is not a second unlock.
    if (!flag_ShowAds || videoPending_ || !GraphData) return;
    DataManager::LoadGraphData(GraphID, false);
    videoPending_ = true;
    engine::Ref<GraphPanel> self(this);
    const long serial = serial_;
    const bool asked = RewardVideo(
        "UnlockGraph_" + GraphID, CWAdsScene::Reward_UnlockGraph, [self, serial](bool earned) {
            if (!self || self->serial_ != serial) return;
            // Cleared before the reward is checked, so a player who left the video early can tap
            // again.
            self->videoPending_ = false;
            if (!earned) return;
            GraphDataPtr record = DataManager::LoadGraphData(self->GraphID, false);
            // A picture that was never painted may have no record yet; one is created to hold the
            // unlock.
            if (!record) record = DataManager::CreateGraphData(self->GraphID);
            record->AdsGet = true;
            // Saved before the update event goes out, so lists that refresh on it can read the
            // unlock.
            DataManager::SaveGraphData();
            DataManager::SetKeyValue<bool>(CWSaveKey::Key_FirstAdsGetGraph, true);
            Torvesk::CWNotificationDelegateCenter::dispatchEvent(MsgEvent::Msg_UpdateItem);
            self->CallOnce();
            if (auto* o = self->AdsGetRoot.Get()) o->SetActive(false);
            if (auto* o = self->LoadingRoot.Get()) o->SetActive(true);
            if (self->LoadingFadeInPlay) self->LoadingFadeInPlay(0.5f);
            self->flag_ShowAds = false;
            // The mode is switched by hand on the open card. This flag has to be set before
            // `OpenPicture`, whose time limit acts only while it is true.
            self->flag_ShowLoading = true;
            self->Current = View::Loading;
            self->OpenPicture(false);
        });
    if (!asked) videoPending_ = false;
}

// Reverses the opening: size, position and background go back together while the controls fade,
// and the card is switched off at the end.
void GraphPanel::ClosedPanel() {
    // The still picture is shown again in place of the replay, because it is the holder that flies
    // back.
    if (auto* h = TargetGraphRoot.Get()) h->SetActive(true);
    for (engine::GameObject* o : {TargetSVGRoot.Get(), AdsGetRoot.Get()})
        if (o) o->SetActive(false);
    if (auto* replay = Replay.Get()) replay->StopFill();
    ClosedAnimation();
    sequence = engine::Sequence::Create();
    sequence->SetTarget(this);
    engine::Ref<GraphPanel> self(this);
    sequence->InsertCallback(0.25f, [self] {
        if (self && self->TargetVelantrineFrame)
            self->TargetVelantrineFrame->gameObject()->SetActive(false);
    });
    if (flag_ShowAnimationComplete) {
        if (auto* ps = CompletePS.Get()) ps->SetActive(false);
        // The just-finished picture has no place in a list to return to: its callback runs at
        // once, and the card then fades where it stands.
        CallOnce();
    } else if (engine::RectTransform* mask = Mask()) {
        sequence->Insert(0, UITweens::AnchorPos(mask, SourcePosition, MoveTime));
        if (auto* bg = Bg.Get()) sequence->Insert(0, UITweens::Fade(bg, 0, MoveTime));
        if (auto* h = TargetGraphRoot.Get())
            sequence->Insert(0, UITweens::SizeDelta(engine::RectOf(h), SourceSize, MoveTime));
        sequence->Insert(0, UITweens::SizeDelta(mask, SourceMaskSize, MoveTime));
    }
    // The fades last `MoveTime`, like the flight. Switching the object off then runs `OnDisable`,
    // which clears the mode and raises `serial_`.
    AnimationImage(0, MoveTime, sequence, false, [self] {
        if (self) self->gameObject()->SetActive(false);
    });
}
