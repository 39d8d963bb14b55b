/*
 * Shows a line of text in a box near the bottom of the window and hides it when its time is up.
 * Toast::Show makes the overlay when there is none, then passes the text to ToastView, whose
 * Update counts the time down. Hiding keeps the objects, so later toasts reuse them.
 */
#include "sdk/Toast.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace sdk {

void ToastView::Build() {
    auto* canvas = gameObject()->AddComponent<engine::Canvas>();
    // Above the game and its ads, like the system's own toast; it takes no touches.
    canvas->sortingOrder = 30001;
    auto* box = engine::CreateUIObject("Toast", gameObject());
    auto* rect = engine::RectOf(box);
    // Anchor and pivot both sit at bottom centre, so the box's lower edge lies 160 above the
    // canvas's.
    rect->SetAnchors({0.5f, 0}, {0.5f, 0});
    rect->SetPivot({0.5f, 0});
    rect->SetAnchoredPosition({0, 160});
    rect->SetSizeDelta({640, 96});
    auto* back = box->AddComponent<engine::Image>();
    back->SetColor(engine::Color{0.15f, 0.15f, 0.15f, 0.9f});
    back->raycastTarget = false;
    auto* text = engine::AddLabel(engine::CreateStretchedUIObject("Text", box), "", 36);
    text->SetColor(engine::Color::white());
    text->raycastTarget = false;
    text_ = text;
    box->SetActive(false);
    box_ = box;
}

void ToastView::Show(const std::string& text) {
    if (!box_) return;
    text_->SetText(text);
    // A newer toast gets the full time again: one that replaces another after 1.5 s stays until
    // 3.5 s.
    remaining_ = kSeconds;
    box_->SetActive(true);
}

bool ToastView::Showing() const {
    return box_ && box_->activeSelf();
}

std::string ToastView::ShownText() const {
    // Still returns the last text after the box is hidden; Showing tells whether it is visible.
    return text_ ? text_->text() : std::string();
}

void ToastView::Update() {
    if (!Showing()) return;
    // A toast times out while the game is paused too.
    remaining_ -= engine::Time::unscaledDeltaTime();
    if (remaining_ <= 0) box_->SetActive(false);
}

Toast& Toast::Get() {
    return engine::Engine::Get().Service<Toast>();
}

void Toast::Show(const std::string& text) {
    engine::Log::Info("toast: " + text);
    if (!view_) {
        auto* object = engine::CreateUIObject("ToastOverlay");
        engine::DontDestroyOnLoad(object);
        auto* view = object->AddComponent<ToastView>();
        // Build has to come before Show, which returns early without a box.
        view->Build();
        view_ = view;
    }
    view_->Show(text);
}

}  // namespace sdk
