/*
 * Runs one reward show at a time and ties payment to a shared Run record, not to the icons.
 * ShowManyRewardsAnimation settles any earlier run, picks the target bar, copies the visible icons
 * and schedules three steps: start the flights, credit the run, hide the panel. Fly moves each
 * copy on a sequence of its own and then calls Land, which pulses the counter. Credit is reached
 * from the timeline, the kill callback, a new run and OnDestroy; its credited flag makes the first
 * call pay and the others return.
 */
#include "screens/widgets/UManyRewardsAnimation.h"

#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "painting/PaintingHooks.h"

namespace {

// The looks of an icon (its layout, images and texts, children included) under `parent`; the
// engine has no object copy, and a flying icon needs nothing else.
engine::GameObject* CopyLooks(engine::GameObject* source, engine::GameObject* parent) {
    engine::GameObject* copy = engine::CreateUIObject(source->name(), parent);
    auto* from = engine::RectOf(source);
    auto* to = engine::RectOf(copy);
    to->SetAnchors(from->anchorMin(), from->anchorMax());
    to->SetPivot(from->pivot());
    to->SetSizeDelta(from->sizeDelta());
    to->SetAnchoredPosition(from->anchoredPosition());
    to->SetLocalScale(from->localScale());
    to->SetLocalRotation(from->localRotation());
    if (auto* image = source->GetComponent<engine::Image>()) {
        auto* i = copy->AddComponent<engine::Image>();
        i->SetSprite(image->sprite());
        i->SetColor(image->color());
        i->SetPreserveAspect(image->preserveAspect());
        i->raycastTarget = false;
    }
    if (auto* text = source->GetComponent<engine::Text>()) {
        auto* t = engine::AddLabel(copy, text->text(), text->fontSize(), text->color());
        t->SetFont(text->font());
        t->SetAlignment(text->alignment());
    }
    for (int i = 0; i < source->ChildCount(); ++i) {
        engine::GameObject* child = source->Child(i);
        // Hidden children are left out, so the copy shows what the player saw.
        if (child->activeSelf()) CopyLooks(child, copy);
    }
    return copy;
}

}  // namespace

void UManyRewardsAnimation::Awake() {
    ShareInstance = this;
}

void UManyRewardsAnimation::OnDestroy() {
    // Whatever is still in the air is the player's.
    Credit(run_);
    // A newer instance may have taken the slot already, so it is cleared only if it still points
    // here.
    if (ShareInstance == this) ShareInstance.Reset();
}

int UManyRewardsAnimation::OwedCount() const {
    return run_ && !run_->credited ? static_cast<int>(run_->owed.size()) : 0;
}

void UManyRewardsAnimation::Credit(const RunPtr& run) {
    if (!run || run->credited) return;
    // Set before the loop, so a call that comes back in while entries are being paid finds the run
    // settled.
    run->credited = true;
    for (const auto& item : run->owed) {
        engine::Log::Info(fmt::format("ManyRewards credit {} {}",
                                      HolidayItemsTypeName(item.ItemsType), item.Value));
        CreditHolidayItems(item);
    }
}

engine::GameObject* UManyRewardsAnimation::FindHUDTarget(const HolidayItems& item) const {
    UHUD* hud = TargetHUD.Get();
    if (!hud) return nullptr;
    if (item.ItemsType == Enum_HolidayItemsType::Diamond) {
        TokenHUD* token = hud->Token.Get();
        return token ? token->gameObject() : nullptr;
    }
    return hud->FindTool(ToolOfItemsType(item.ItemsType));
}

void UManyRewardsAnimation::ShowManyRewardsAnimation(const std::vector<UHolidayItems>& ListItems,
                                                     UHUD* targetHUD) {
    // A run still going is cut short: its rewards are the player's now, its icons fly on.
    if (sequence_) sequence_->Kill();
    sequence_.reset();
    // Repeats harmlessly what the kill callback may have done; the credited flag stops a second
    // payment.
    Credit(run_);

    auto run = std::make_shared<Run>();
    // Each entry is owed, with or without a visible icon: three rewards with one icon hidden make
    // at most two flights but three credits.
    for (const auto& view : ListItems) run->owed.push_back(view.Data);
    run_ = run;

    // Must be set before the copies are made, because FindHUDTarget looks in TargetHUD.
    TargetHUD = targetHUD;
    audio = 0;
    UHUD* own = HUD.Get();
    if (!targetHUD) {
        TargetHUD = own;
        if (own) {
            own->gameObject()->SetActive(true);
            auto* rt = engine::RectOf(own->gameObject());
            // Starts offset by the bar's own height and slides to 0: a bar 120 high goes from y
            // 120 to 0 in 0.25 s.
            rt->SetAnchoredPositionY(rt->rect().height);
            engine::UITweens::AnchorPosY(rt, 0, kSlideSeconds);
        }
    } else if (own) {
        own->gameObject()->SetActive(false);
    }
    gameObject()->SetActive(true);

    // The copies are made now: the tip that handed the list over may be gone by the time
    // they start flying.
    struct Flight {
        engine::Ref<engine::GameObject> copy, landing;
        Enum_HolidayItemsType kind;
    };
    std::vector<Flight> flights;
    for (const auto& view : ListItems) {
        engine::GameObject* icon = view.Target.Get();
        if (!icon || !icon->activeInHierarchy()) continue;
        engine::GameObject* landing = FindHUDTarget(view.Data);
        if (!landing) continue;
        engine::GameObject* copy = CopyIcon(icon);
        copy->SetActive(false);
        flights.push_back({copy, landing, view.Data.ItemsType});
    }
    engine::Ref<UManyRewardsAnimation> self(this);
    auto sequence = engine::Sequence::Create();
    sequence->InsertCallback(kFlightDelay, [self, flights] {
        for (const auto& flight : flights) {
            engine::GameObject* copy = flight.copy.Get();
            if (!copy) continue;
            if (!self || !flight.landing) {
                engine::Destroy(copy);
                continue;
            }
            copy->SetActive(true);
            self->Fly(copy, flight.landing.Get(), flight.kind);
        }
    });
    // Captures the run and not the panel, so the payment doesn't depend on this object still being
    // alive.
    sequence->InsertCallback(kCreditAt, [run] { Credit(run); });
    sequence->InsertCallback(kHideAt, [self] {
        if (self) self->Hide();
    });
    // Killed before its end (the panel went): the rewards still count.
    sequence->OnKill([run] { Credit(run); });
    sequence->SetTarget(this);
    sequence_ = sequence;
}

engine::GameObject* UManyRewardsAnimation::CopyIcon(engine::GameObject* icon) {
    engine::GameObject* copy = CopyLooks(icon, gameObject());
    auto* rt = engine::RectOf(copy);
    auto* source = engine::RectOf(icon);
    // With both anchors on one point, the size delta is the full size, so an icon that was
    // stretched by its parent keeps its size here. The position is copied last, after the changes
    // that affect placement.
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetSizeDelta({source->rect().width, source->rect().height});
    rt->SetLocalScale(source->localScale());
    rt->SetPosition(source->position());
    return copy;
}

void UManyRewardsAnimation::Fly(engine::GameObject* copy, engine::GameObject* landing,
                                Enum_HolidayItemsType kind) {
    auto* rt = engine::RectOf(copy);
    // For tokens the landing point is the counter's reward anchor.
    engine::RectTransform* point = engine::RectOf(landing);
    if (kind == Enum_HolidayItemsType::Diamond)
        if (auto* token = landing->GetComponent<TokenHUD>(); token && token->RewardAnchors)
            point = token->RewardAnchors.Get();
    engine::Ref<engine::RectTransform> copyRef(rt), pointRef(point);
    engine::Ref<engine::GameObject> landingRef(landing);
    engine::Ref<UManyRewardsAnimation> self(this);
    // Shared by two callbacks: one stores the starting point after the pop, the other reads it on
    // each step of the flight.
    auto from = std::make_shared<engine::Vector3>();

    using engine::Ease;
    namespace T = engine::UITweens;
    // The steps add up to 0.4 + 0.25 + 0.25 + 0.5 + 0.25 = 1.65 s; with the 0.25 s flight delay a
    // copy lands at 1.9 s, which is kLandAt. A duration changed here shifts the landing, so
    // kLandAt, kCreditAt and kHideAt have to follow.
    auto sequence = engine::Sequence::Create();
    sequence->Append(T::Scale(rt, 1.5f, 0.4f)->SetEase(Ease::OutSine));
    sequence->Append(T::Scale(rt, 1.25f, 0.25f)->SetEase(Ease::InOutSine));
    sequence->AppendInterval(0.25f);
    sequence->AppendCallback([copyRef, from] {
        if (copyRef) *from = copyRef->position();
    });
    // Towards where the counter is now, so a bar still sliding in is met.
    sequence->Append(engine::Tween::Virtual(0, 1, 0.5f, [copyRef, pointRef, from](float k) {
                         if (!copyRef || !pointRef) return;
                         engine::Vector3 to = pointRef->position();
                         copyRef->SetPosition(*from + (to - *from) * k);
                     })->SetEase(Ease::InOutSine));
    sequence->Join(T::Scale(rt, 1.0f, 0.5f)->SetEase(Ease::InOutSine));
    sequence->Append(T::Scale(rt, 0.0f, 0.25f)->SetEase(Ease::InOutSine));
    sequence->AppendCallback([self, landingRef, copyRef] {
        if (copyRef) engine::Destroy(copyRef->gameObject());
        if (self && landingRef) self->Land(landingRef.Get());
    });
    // Tied to the copy and not held in sequence_, so cutting a run short leaves flights already
    // under way alone.
    sequence->SetTarget(copy);
}

void UManyRewardsAnimation::Land(engine::GameObject* landing) {
    // The first landing of a run plays the sound; later ones just raise the count, so several
    // icons make one sound.
    if (audio == 0 && Calderwyn::PaintingHooks::PlaySound)
        Calderwyn::PaintingHooks::PlaySound("manyreward");
    ++audio;
    auto* rt = engine::RectOf(landing);
    auto sequence = engine::Sequence::Create();
    sequence->Append(engine::UITweens::Scale(rt, 1.2f, 0.25f)->SetEase(engine::Ease::InOutSine));
    sequence->Append(engine::UITweens::Scale(rt, 1.0f, 0.25f)->SetEase(engine::Ease::InOutSine));
    sequence->SetTarget(landing);
}

void UManyRewardsAnimation::Hide() {
    // Cleared first, so that a non-null sequence_ at the end of the slide means a new run has
    // started.
    sequence_.reset();
    UHUD* own = HUD.Get();
    // When the caller named a bar, the own one is inactive and there is nothing to slide out, so
    // the panel goes at once.
    if (!own || !own->gameObject()->activeSelf()) {
        gameObject()->SetActive(false);
        return;
    }
    engine::Ref<UManyRewardsAnimation> self(this);
    auto* rt = engine::RectOf(own->gameObject());
    engine::UITweens::AnchorPosY(rt, rt->rect().height, kSlideSeconds)->OnComplete([self] {
        // A new run may have begun meanwhile: it keeps the panel.
        if (self && !self->sequence_) self->gameObject()->SetActive(false);
    });
}
