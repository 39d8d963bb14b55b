/*
 * Builds a stretched card with a question and two buttons once, then shows and hides it by
 * switching the card's active state. Build must run before Open, which otherwise returns without
 * effect; Open replaces the three texts and shows the card. A click reaches the owner through
 * onAnswer and leaves the card open, so closing takes a separate call to Close.
 */
#include "sdk/SignInOverlay.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/OverlayCanvas.h"

namespace sdk {

void SignInOverlay::Build() {
    auto* root = gameObject();
    // Above the ads too, like a system dialog.
    MakeOverlayCanvas(root, 30001);

    auto* card = engine::CreateStretchedUIObject("SignInCard", root);
    card->AddComponent<engine::Image>()->SetColor(engine::Color{0.05f, 0.05f, 0.08f, 0.9f});
    auto* box = engine::RectOf(engine::CreateUIObject("Question", card));
    // Anchored from the left to the right edge at mid-height, so the zero width delta makes the
    // box as wide as the card.
    box->SetAnchors({0, 0.5f}, {1, 0.5f});
    box->SetSizeDelta({0, 160});
    box->SetAnchoredPosition({0, 90});
    question_ = engine::AddLabel(box->gameObject(), "", 48);
    yes_ = MakeButton(card, "Yes", 170, true, yesLabel_);
    no_ = MakeButton(card, "No", -170, false, noLabel_);
    card->SetActive(false);
    // Open, Close and IsOpen test this ref to tell whether there is a card to work on.
    card_ = card;
}

engine::Button* SignInOverlay::MakeButton(engine::GameObject* parent, const char* name, float x,
                                          bool accept, engine::Ref<engine::Text>& label) {
    auto* object = engine::CreateUIObject(name, parent);
    auto* rect = engine::RectOf(object);
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta({300, 110});
    rect->SetAnchoredPosition({x, -90});
    object->AddComponent<engine::Image>()->SetColor(accept ? engine::Color{0.2f, 0.5f, 0.9f, 1}
                                                           : engine::Color{0.35f, 0.35f, 0.4f, 1});
    label = engine::AddLabel(engine::CreateStretchedUIObject("Text", object), "", 40);
    auto* button = object->AddComponent<engine::Button>();
    // The listener tests a Ref instead of using a bare pointer, so a click after the overlay is
    // gone does nothing. onAnswer is looked up at click time and may be set or replaced after
    // Build.
    engine::Ref<SignInOverlay> self(this);
    button->onClick.AddListener([self, accept] {
        if (self && self->onAnswer) self->onAnswer(accept);
    });
    return button;
}

void SignInOverlay::Open(const std::string& question, const std::string& yes,
                         const std::string& no) {
    if (!card_) return;
    question_->SetText(question);
    yesLabel_->SetText(yes);
    noLabel_->SetText(no);
    card_->SetActive(true);
}

void SignInOverlay::Close() {
    if (card_) card_->SetActive(false);
}

bool SignInOverlay::IsOpen() const {
    return card_ && card_->activeSelf();
}

}  // namespace sdk
