/*
 * Draws the banner strip and the full-screen ad card and runs the card's count-down. Build creates
 * both hidden and must run first: until then the methods that show, hide or query them do nothing
 * or report nothing shown. AdsSdk opens and closes the card and sets the banner; in return Update
 * tells the owner when the count-down ends, and the close button asks it to close the ad. The
 * overlay does not decide about rewards or events.
 */
#include "sdk/AdOverlay.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/AdsSdk.h"
#include "sdk/OverlayCanvas.h"

namespace sdk {
namespace {

// The label stretches over its parent, so the parent's box decides where the text goes.
engine::Text* AddText(engine::GameObject* parent, const char* name, int size) {
    return engine::AddLabel(engine::CreateStretchedUIObject(name, parent), "", size);
}

}  // namespace

void AdOverlay::Build() {
    auto* root = gameObject();
    MakeOverlayCanvas(root, 30000);

    auto* banner = engine::CreateUIObject("AdBanner", root);
    auto* bannerRect = engine::RectOf(banner);
    bannerRect->SetAnchors({0, 0}, {1, 0});
    bannerRect->SetPivot({0.5f, 0});
    bannerRect->SetAnchoredPosition({0, 0});
    banner->AddComponent<engine::Image>()->SetColor(engine::Color::white());
    auto* bannerText = AddText(banner, "Label", 28);
    bannerText->SetText("Ad");
    bannerText->SetColor(engine::Color{0.4f, 0.4f, 0.4f, 1});
    banner->SetActive(false);
    banner_ = banner;

    auto* card = engine::CreateStretchedUIObject("AdCard", root);
    // The card takes every touch: nothing behind an ad can be pressed.
    card->AddComponent<engine::Image>()->SetColor(engine::Color{0.08f, 0.08f, 0.1f, 0.96f});
    // Title and count-down are full-width bands around the middle: the title covers 20 to 140
    // above it, the count 160 to 0 below it, so they do not overlap.
    auto* titleBox = engine::RectOf(engine::CreateUIObject("Title", card));
    titleBox->SetAnchors({0, 0.5f}, {1, 0.5f});
    titleBox->SetSizeDelta({0, 120});
    titleBox->SetAnchoredPosition({0, 80});
    title_ = AddText(titleBox->gameObject(), "Text", 56);
    auto* countBox = engine::RectOf(engine::CreateUIObject("Countdown", card));
    countBox->SetAnchors({0, 0.5f}, {1, 0.5f});
    countBox->SetSizeDelta({0, 160});
    countBox->SetAnchoredPosition({0, -80});
    countdown_ = AddText(countBox->gameObject(), "Text", 96);

    auto* close = engine::CreateUIObject("Close", card);
    auto* closeRect = engine::RectOf(close);
    closeRect->SetAnchors({1, 1}, {1, 1});
    closeRect->SetPivot({1, 1});
    // The pivot is the button's top-right corner, so the inset is negative on both axes. The
    // button covers the pixels from 30 to 150 in from the top and right edges.
    closeRect->SetAnchoredPosition({-kCloseInset, -kCloseInset});
    closeRect->SetSizeDelta({kCloseSize, kCloseSize});
    close->AddComponent<engine::Image>()->SetColor(engine::Color{0.3f, 0.3f, 0.35f, 1});
    AddText(close, "X", 64)->SetText("X");
    auto* button = close->AddComponent<engine::Button>();
    engine::Ref<AdOverlay> self(this);
    // Goes through the owner instead of CloseCard, because the owner also has to clear its record
    // of the ad and raise the hidden event.
    button->onClick.AddListener([self] {
        if (self && self->owner) self->owner->CloseAd();
    });
    close_ = button;
    card->SetActive(false);
    card_ = card;
}

void AdOverlay::OpenCard(const std::string& title, double seconds) {
    if (!card_) return;
    remaining_ = seconds;
    counting_ = true;
    title_->SetText(title);
    // The number is written before the card appears, so the last ad's text is not seen.
    ShowCount();
    card_->SetActive(true);
}

void AdOverlay::CloseCard() {
    // Stopping the count here means an ad closed early never reports its count-down as ended.
    counting_ = false;
    if (card_) card_->SetActive(false);
}

bool AdOverlay::CardOpen() const {
    return card_ && card_->activeSelf();
}

void AdOverlay::SetBanner(bool visible, float heightPixels) {
    if (!banner_) return;
    if (banner_->activeSelf() != visible) banner_->SetActive(visible);
    auto* rect = engine::RectOf(banner_.Get());
    // The height is applied only while showing and only when it differs, since Update calls this
    // every frame. Hiding keeps the last height, which BannerHeightShown still returns.
    if (visible && rect->sizeDelta().y != heightPixels) rect->SetSizeDelta({0, heightPixels});
}

bool AdOverlay::BannerVisible() const {
    return banner_ && banner_->activeSelf();
}

float AdOverlay::BannerHeightShown() const {
    return banner_ ? engine::RectOf(banner_.Get())->sizeDelta().y : 0;
}

void AdOverlay::ShowCount() {
    if (countdown_)
        countdown_->SetText(remaining_ > 0 ? std::to_string(int(std::ceil(remaining_))) : "");
}

void AdOverlay::Update() {
    // Ads play on while the game is paused: the count-down runs on the unscaled clock.
    if (counting_) {
        remaining_ -= engine::Time::unscaledDeltaTime();
        if (remaining_ <= 0) {
            remaining_ = 0;
            // Cleared before the owner is called, so the end is reported once per OpenCard and a
            // card opened from inside that call keeps counting. The card itself stays up until it
            // is closed.
            counting_ = false;
            ShowCount();
            if (owner) owner->OnCountdownEnded();
        } else {
            ShowCount();
        }
    }
    // Asks for the height again each frame, so the strip follows a change in it; with no
    // BannerHeight set it keeps the height it was shown with.
    if (owner && BannerVisible() && owner->BannerHeight) SetBanner(true, owner->BannerHeight());
}

}  // namespace sdk
