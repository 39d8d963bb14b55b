/*
 * Builds the rate-us dialog in code and runs its life from blur-in to destruction. Build wires the
 * parts while the object is inactive, and activating it lets OnEnable animate the blur from 0 to
 * `backblur`. Both buttons end in closed(), which fades the blur out and destroys the object after
 * kCloseSeconds. `closing_` is shared by these paths so that the closing runs once per showing.
 */
#include "screens/account/RateUSPanel.h"

#include "engine/log/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "screens/widgets/WidgetLook.h"
#include "services/IRate.h"

using engine::GameObject;
using namespace widget_look;

GameObject* RateUSPanel::Build(GameObject* parent) {
    GameObject* o = engine::CreateStretchedUIObject("RateUsPanel", parent);
    o->SetActive(false);  // shown once its parts are in place
    auto* panel = o->AddComponent<RateUSPanel>();
    // The button callbacks hold this reference and test it, so a tap that comes after the panel is
    // gone does nothing.
    engine::Ref<RateUSPanel> ref(panel);
    GameObject* bg = engine::CreateStretchedUIObject("BgImage", o);
    auto* backdrop = bg->AddComponent<engine::Backdrop>();
    // The blur is dimmed by its own tint (a black veil of 0.3 over it would draw the whole
    // screen once more); it also takes the taps beneath the dialog.
    backdrop->SetColor({0.7f, 0.7f, 0.7f, 1});
    // Must be set before the activation below: Awake and OnEnable read it, and without it there is
    // no blur animation.
    panel->BgImage = backdrop;
    GameObject* card = Box(o, "Card", {860, 900}, {0, 40}, engine::Color::white());
    GameObject* graph = Box(card, "graph", {220, 220}, {0, 250}, kGold);
    Plain(graph, "★", 150, engine::Color::white(), {220, 220})->raycastTarget = false;
    Term(card, "rate_title", 60, kInk, {780, 110}, {0, 60});
    Term(card, "rate_text", 42, kGrey, {760, 180}, {0, -70});
    Button(card, "BtnRate", "btn_rate", {620, 130}, {0, -230}, kBrand, [ref] {
        if (ref) ref->OnClickRate();
    });
    Button(card, "BtnClose", "btn_not_now", {620, 110}, {0, -370}, kGrey, [ref] {
        if (ref) ref->OnClickClosed();
    });
    o->SetActive(true);
    return o;
}

void RateUSPanel::Awake() {
    if (engine::Backdrop* bg = BgImage.Get()) BgColor = bg->color();
}

// Clears the closing mark and restarts the blur at 0, so each activation plays the same opening.
void RateUSPanel::OnEnable() {
    closing_ = false;
    engine::Backdrop* bg = BgImage.Get();
    if (!bg) return;
    bg->OwnMaterial().SetFloat("_Size", 0);
    bg->SetMaterialDirty();
    engine::UITweens::MaterialFloat(bg, "_Size", backblur, kShowSeconds)->SetTarget(this);
}

void RateUSPanel::ShowPanel() {
    // Showing makes a hidden dialog visible; OnEnable starts its blur.
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

void RateUSPanel::OnClickRate() {
    // During the closing half second the buttons are still there; this keeps a second tap from
    // asking for another review.
    if (closing_) return;
    if (IRate* rate = IRate::SharedInstance()) rate->WriteReview();
    closed();
}

void RateUSPanel::OnClickClosed() {
    closed();
}

void RateUSPanel::closed() {
    if (closing_) return;
    closing_ = true;
    if (engine::Backdrop* bg = BgImage.Get())
        engine::UITweens::MaterialFloat(bg, "_Size", 0, kCloseSeconds)->SetTarget(this);
    // The callback runs half a second later, when the panel may already have been destroyed by
    // someone else, hence the checked reference.
    engine::Ref<RateUSPanel> self(this);
    auto sequence = engine::Sequence::Create();
    sequence->AppendInterval(kCloseSeconds);
    sequence->AppendCallback([self] {
        if (!self) return;
        engine::Log::Info("RateUSPanel: closed");
        self->gameObject()->SetActive(false);
        engine::Destroy(self->gameObject());
    });
    // The wait runs on its own: a tween with this panel as target would die with the blur's.
}

// Walks the tree depth first. An inactive object ends its branch, so its children are not faded
// either.
void RateUSPanel::ShowAnimation(GameObject* target, bool f) {
    if (!target || !target->activeSelf()) return;
    auto fade = [&](engine::Graphic* g) {
        if (!g) return;
        if (f) {
            g->SetAlpha(0);
            auto tween = engine::UITweens::Fade(g, 1, 0.25f)->SetEase(engine::Ease::InSine);
            // The star graphic starts 0.15 s after the rest; its children carry other names and
            // get no delay from this test.
            if (target->name() == "graph") tween->SetDelay(0.15f);
        } else {
            engine::UITweens::Fade(g, 0, 0.25f)->SetEase(engine::Ease::InSine);
        }
    };
    fade(target->GetComponent<engine::Image>());
    fade(target->GetComponent<engine::Text>());
    for (int i = 0; i < target->ChildCount(); ++i) ShowAnimation(target->Child(i), f);
}
