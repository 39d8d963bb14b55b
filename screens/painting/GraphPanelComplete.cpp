// The picture card's finished modes: the replay, the flip and celebration of a picture just
// finished, the completion reward, and continue, restart and delete.
#include <fmt/format.h>

#include "data/DataManager.h"
#include "data/GConfigure.h"
#include "data/LocalFileManager.h"
#include "engine/anim/AnimatedGraphic.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "framework/ParticleHelper.h"
#include "screens/painting/GraphPanel.h"

using engine::Ease;
using engine::Vector2;
using engine::Vector3;
namespace UITweens = engine::UITweens;

// Prepares the frame at once but appends its entrance to the caller's sequence, so the steps play
// only after those already queued. The frame fades in while growing from 0.98 to 1.05, then
// settles at 1, half a second in all. With no frame the sequence is left as it was, and the
// caller's next step simply follows on.
void GraphPanel::ShowFrame(const engine::SequencePtr& seq) {
    engine::Image* frame = TargetVelantrineFrame.Get();
    if (!frame) return;
    engine::RectTransform* rt = engine::RectOf(frame->gameObject());
    frame->gameObject()->SetActive(false);
    rt->SetAnchoredPosition(TP);
    rt->SetSizeDelta(Geometry.FrameSize());
    frame->SetColor({1, 1, 1, 0});
    engine::Ref<engine::Image> f(frame);
    // The frame becomes active only when the sequence gets here, so it stays hidden through the
    // earlier steps. By then it may have been destroyed, hence the Ref and its check.
    seq->AppendCallback([f] {
        if (!f) return;
        f->gameObject()->SetActive(true);
        engine::RectOf(f->gameObject())->SetLocalScale({0.98f, 0.98f, 1});
    });
    seq->Append(UITweens::Fade(frame, 1, 0.25f)->SetEase(Ease::InOutSine));
    seq->Join(UITweens::Scale(rt, 1.05f, 0.25f)->SetEase(Ease::InOutSine));
    seq->Append(UITweens::Scale(rt, 1, 0.25f));
}

// Hands the picture to the fill with two callbacks: the first hides the still picture, the second
// brings the image back through AnimationImage. With `reward` set, the reward check comes last;
// StartCelebration asks for it, CompleteBody does not.
void GraphPanel::StartReplay(bool reward) {
    if (auto* root = TargetSVGRoot.Get()) root->SetActive(true);
    Calderwyn::CWSVGFill* replay = Replay.Get();
    if (!replay || !GraphData) return;
    engine::Ref<GraphPanel> self(this);
    // The callbacks compare this copy with the card's current number. If the replay began at 4 and
    // the card is now at 5, they do nothing, so an old replay cannot change what the card shows
    // now.
    const long serial = serial_;
    replay->ShowGraph(
        *GraphData, Geometry.MaskSize(),
        [self, serial] {
            if (self && self->serial_ == serial && self->TargetGraphRoot)
                self->TargetGraphRoot->SetActive(false);
        },
        [self, serial, reward] {
            if (!self || self->serial_ != serial) return;
            CallBackFunction after = [self, serial, reward] {
                // Checked again, because the card may have moved on between the outer callback and
                // this one.
                if (!self || self->serial_ != serial) return;
                engine::Log::Info("GraphPanel: controls shown " + self->GraphID);
                if (reward) self->CheckCompleteGraphReward();
            };
            self->AnimationImage(1, 0.5f, nullptr, true, std::move(after));
        });
}

// Opens a picture that was finished earlier: the background fades in, the picture moves to its
// place, the frame appears and the replay starts. There is no flip, celebration or reward here.
void GraphPanel::CompleteBody() {
    if (auto* o = CompleteRoot.Get()) o->SetActive(true);
    engine::RectTransform* mask = Mask();
    // The flight time comes from where the mask stands now, or from the origin when there is no
    // mask.
    MoveTime = FlightTime(mask ? mask->anchoredPosition() : Vector2{});
    // The buttons sit half the height, less 2 units, plus a gap of 50 below TP.y. With TP.y at 100
    // and h at 802 that is 100 - 400 - 50 = -350.
    if (auto* b = BottomAnchors.Get())
        engine::RectOf(b)->SetAnchoredPosition({0, TP.y - (Geometry.h - 2) / 2 - 50});
    if (auto* f = TargetVelantrineFrame.Get()) {
        f->gameObject()->SetActive(false);
        engine::RectOf(f->gameObject())->SetAnchoredPosition(TP);
        engine::RectOf(f->gameObject())->SetSizeDelta(Geometry.FrameSize());
        f->SetColor({1, 1, 1, 0});
    }
    AnimationImage(0, 0, nullptr, true, nullptr);
    // Without a background the same quarter second is spent waiting, so the later steps keep their
    // timing.
    if (auto* bg = Bg.Get())
        sequence->Append(UITweens::Fade(bg, 1, 0.25f));
    else
        sequence->AppendInterval(0.25f);
    MoveTo(sequence, {Geometry.Holder(), Geometry.Holder()}, Geometry.MaskSize());
    ShowFrame(sequence);
    engine::Ref<GraphPanel> self(this);
    sequence->AppendCallback([self] {
        if (self) self->StartReplay(false);
    });
}

// Unlike CompleteBody, this puts the holder, mask and buttons straight into their final places,
// since the card turns over on the spot. StartCelebration takes over once the frame is in.
void GraphPanel::AnimationCompleteBody() {
    MoveTime = 0.25f;
    if (auto* o = CompleteRoot.Get()) o->SetActive(true);
    if (auto* b = BottomAnchors.Get())
        engine::RectOf(b)->SetAnchoredPosition({0, TP.y - (Geometry.h - 2) / 2 - 50});
    if (auto* h = TargetGraphRoot.Get())
        engine::RectOf(h)->SetSizeDelta({Geometry.Holder(), Geometry.Holder()});
    engine::RectTransform* mask = Mask();
    if (mask) {
        mask->SetSizeDelta(Geometry.MaskSize());
        mask->SetAnchoredPosition(TP);
        // The mask starts mirrored, so its width runs from -1 through 0 to 1 and looks like a card
        // turning over.
        mask->SetLocalScale({-1, 1, 1});
    }
    // Keeps the picture for the second half of the flip; the image is emptied now so that the
    // first half does not show it.
    engine::TexturePtr texture = Texture;
    if (auto* image = GraphImage.Get()) image->SetTexture(nullptr);
    if (auto* frame = CompleteFrame.Get()) {
        frame->gameObject()->SetActive(true);
        frame->SetAlpha(1);
    }
    AnimationImage(0, 0, nullptr, true, nullptr);

    // The flip: the back of the card turns to show the picture.
    if (auto* bg = Bg.Get()) sequence->Append(UITweens::Fade(bg, 1, 0.05f));
    if (mask) {
        // At width 0 the card is edge-on, so the texture can be put in without being seen. The
        // swap has to stay between the two scale steps, 0.3 s after the flip begins.
        sequence->Append(UITweens::ScaleX(mask, 0, 0.3f)->SetEase(Ease::InSine));
        engine::Ref<engine::RawImage> image(GraphImage.Get());
        sequence->AppendCallback([image, texture] {
            if (image) image->SetTexture(texture);
        });
        sequence->Append(UITweens::ScaleX(mask, 1, 0.4f)->SetEase(Ease::OutSine));
    }
    ShowFrame(sequence);
    engine::Ref<GraphPanel> self(this);
    sequence->AppendCallback([self] {
        if (self) self->StartCelebration();
    });
}

// Starts the sound, particles and opening animation at once, then uses a sequence of its own to
// raise the animation and go on to the rating prompt and the replay.
void GraphPanel::StartCelebration() {
    engine::Log::Info("GraphPanel: celebration " + GraphID);
    // Emptied so that the list holds the events of this celebration alone.
    AnimationEvents.clear();
    const float topY = TP.y + 20 + 50;
    engine::AnimatedGraphic* anim =
        CompleteAnimation ? CompleteAnimation->GetComponent<engine::AnimatedGraphic>() : nullptr;
    if (anim) {
        engine::RectTransform* rt = engine::RectOf(anim->gameObject());
        rt->SetAnchoredPosition({0, topY});
        anim->gameObject()->SetActive(true);
        rt->SetLocalScale({0, 0, 1});
        anim->SetColor(engine::Color::white());
    }
    if (hooks.PlaySound) hooks.PlaySound("firework");
    // Active but of zero width, so it stays unseen until the "in" animation completes and widens
    // it.
    if (auto* c = ImageCongratulation.Get()) {
        c->SetActive(true);
        engine::RectOf(c)->SetLocalScale({0, 1, 1});
    }
    engine::Ref<GraphPanel> self(this);
    if (anim) {
        // Set before "init" starts, so that the events of that first animation are recorded too.
        // Each record is the entry's name, a colon and the event's name.
        anim->state().listener = [self](engine::AnimationEvent event, engine::TrackEntry& entry) {
            if (!self) return;
            self->AnimationEvents.push_back(entry.name() + ":" + engine::AnimationEventName(event));
        };
        anim->SetAnimation(0, "init", false);
    }
    if (auto* ps = CompletePS.Get()) {
        if (auto* top = TopPos.Get())
            engine::RectOf(ps)->SetPosition(engine::RectOf(top)->position());
        ParticleHelper::Play(ps);
    }
    // This runs at the end of the flip's sequence, which takes no more steps: the celebration
    // has its own, which the card's kill step stops with it.
    auto seq = engine::Sequence::Create();
    seq->SetTarget(this);
    if (anim) {
        engine::RectTransform* rt = engine::RectOf(anim->gameObject());
        // With TP.y at 100 and h at 802, the animation rises from 170 to 400 + 170 = 570 in half a
        // second, reaching full size halfway through.
        seq->Append(UITweens::AnchorPos(rt, {0, (Geometry.h - 2) / 2 + 100 + 20 + 50}, 0.5f)
                        ->SetEase(Ease::OutSine));
        seq->Join(UITweens::Scale(rt, 1, 0.25f));
    }
    // The component is looked up again, as it may have gone during the rise. With no animation
    // this callback is the only step, and the replay still starts.
    seq->AppendCallback([self] {
        if (!self) return;
        engine::AnimatedGraphic* a =
            self->CompleteAnimation
                ? self->CompleteAnimation->GetComponent<engine::AnimatedGraphic>()
                : nullptr;
        if (a)
            if (engine::TrackEntryPtr in = a->SetAnimation(0, "in", false)) {
                // Completion is tied to the "in" entry, so the looping "idle" queued behind it
                // does not set off the pop again. The width goes 0, 1.1, 0.95, 1 over 0.6 s.
                in->onComplete = [self](engine::TrackEntry&) {
                    engine::GameObject* c = self ? self->ImageCongratulation.Get() : nullptr;
                    if (!c) return;
                    engine::RectTransform* rt = engine::RectOf(c);
                    auto seq = engine::Sequence::Create();
                    seq->Append(UITweens::ScaleX(rt, 1.1f, 0.25f)->SetEase(Ease::InOutSine));
                    seq->Append(UITweens::ScaleX(rt, 0.95f, 0.2f)->SetEase(Ease::InOutSine));
                    seq->Append(UITweens::ScaleX(rt, 1, 0.15f)->SetEase(Ease::InOutSine));
                    seq->SetTarget(self.Get());
                };
                a->AddAnimation(0, "idle", true, 0);
            }
        // At most one prompt is shown: when NeedRate says yes, NeedWriteReview is not even asked.
        if (hooks.NeedRate && hooks.NeedRate()) {
            if (hooks.Rate) hooks.Rate();
        } else if (hooks.NeedWriteReview && hooks.NeedWriteReview()) {
            if (hooks.ShowRateUs) hooks.ShowRateUs();
        }
        // Follows in the same callback and does not wait for "in" to complete.
        self->StartReplay(true);
    });
}

// Offers the tokens for a picture not yet recorded as rewarded. Without the tip hook nothing is
// recorded, so the reward stays open for a later completion.
void GraphPanel::CheckCompleteGraphReward() {
    if (!GraphData || DataManager::IsGetCompleteGraphReward(GraphID)) return;
    GConfigure* config = GConfigure::ShareInstance.Get();
    const int tokens = config ? config->CompleteGraphRewards : 5;
    const int multiple = config ? config->CompleteGraphRewardAdsMultiple : 3;
    // The video multiple is offered only once the total click count is above 0. With the fallback
    // values the tip gets 5 and 3, or 5 and 0 when there is no video offer.
    const bool offerVideo = DataManager::GetGraphAnalyticsSumCount(AnalyticsGraphType::Click) > 0;
    if (!hooks.ShowCompleteReward) {
        engine::Log::Warning("GraphPanel: no reward tip for " + GraphID);
        return;
    }
    // The picture counts as rewarded once the tokens are in: a tip closed by the system
    // before the player took them offers the reward again.
    const std::string id = GraphID;
    const int before = DataManager::GetToken();
    engine::Log::Info("GraphPanel: completion reward of " + GraphID + " offered");
    hooks.ShowCompleteReward(tokens, offerVideo ? multiple : 0, [id, before] {
        // This callback adds no tokens itself; it logs the balance and records the reward. A
        // second call finds the record and stops. It holds the id and not the card, so it works
        // after the card is gone or shows another picture.
        if (DataManager::IsGetCompleteGraphReward(id)) return;
        engine::Log::Info(
            fmt::format("GraphPanel: completion reward of {} credited, tokens {} -> {}", id, before,
                        DataManager::GetToken()));
        DataManager::SetCompleteGraphReward(id);
        DataManager::SaveGameData();
    });
}

void GraphPanel::OnClickConitnue() {
    if (GraphData && hooks.PlayGraph2) hooks.PlayGraph2(GraphData);
}

// Restarts the picture after a confirmation. The entry is captured, so the answer applies to the
// picture that was asked about even if the card has changed since.
void GraphPanel::OnClickResetContinue() {
    if (!GraphData || !hooks.ShowConfirmPanel) return;
    engine::Ref<GraphPanel> self(this);
    CGraphDataPtr entry = GraphData;
    hooks.ShowConfirmPanel(0, [self, entry] {
        // With no saved record there is nothing to reset, and the picture is opened all the same.
        if (GraphDataPtr record = DataManager::LoadGraphData(entry->GraphID, false)) {
            record->Reset();
            // The fill file would bring every region back on the next opening.
            LocalFileManager::DeletePaintingProgress(entry->GraphID);
        }
        DataManager::SaveGraphData();
        if (hooks.ReplayCleanCache && hooks.ReplayCleanCache() && hooks.ClearDownloadCache)
            hooks.ClearDownloadCache();
        if (self) self->gameObject()->SetActive(false);
        if (hooks.PlayGraph2) hooks.PlayGraph2(entry);
    });
}

// Without a confirm hook nothing is deleted. Once confirmed, the saved data goes first, so the
// panels refreshed after it work from the state without this picture. Only hiding the card needs
// the card to be alive.
void GraphPanel::OnClickDelete() {
    if (!GraphData || !hooks.ShowConfirmPanel) return;
    engine::Ref<GraphPanel> self(this);
    const std::string id = GraphID;
    hooks.ShowConfirmPanel(1, [self, id] {
        DataManager::DeleteGraphData(id, true);
        if (hooks.DeleteCSpriteTexture2d) hooks.DeleteCSpriteTexture2d(id);
        if (hooks.ShowCoverPanel) hooks.ShowCoverPanel();
        if (hooks.CollectPanelReflash) hooks.CollectPanelReflash();
        if (self) self->gameObject()->SetActive(false);
    });
}
