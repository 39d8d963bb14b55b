/*
 * Asks for privacy consent, fading the panel in and out and reporting each step to analytics.
 * Agreeing stores the consent before closing and opens the next panel at once, while this one is
 * still fading. Refusing quits immediately; closing quits only after the fade, if no consent is
 * stored by then.
 */
#include "screens/painting/UPrivacypanel.h"

#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "services/TKAnalytics.h"

namespace {

void Event(const std::string& step) {
    if (auto* analytics = TKAnalytics::instance.Get()) analytics->EventGuide(step);
}

void FadeGraphic(engine::Graphic* g, bool f, float wait) {
    if (!g) return;
    engine::Tween::KillTarget(g);
    if (f) {
        // Fading in starts from fully clear, whereas fading out starts from the present alpha, so
        // a half-finished fade reverses without a jump.
        g->SetAlpha(0);
        auto sequence = engine::Sequence::Create();
        if (wait > 0) sequence->AppendInterval(wait);
        sequence->Append(engine::UITweens::Fade(g, 1, 0.25f)->SetEase(engine::Ease::InSine));
        sequence->SetTarget(g);
    } else {
        engine::UITweens::Fade(g, 0, 0.25f)->SetEase(engine::Ease::InSine);
    }
}

}  // namespace

void UPrivacypanel::Awake() {
    // The backdrop's own colour is kept here, before OnShow clears its alpha, as the value to fade
    // back to.
    if (auto* bg = BgImage.Get()) BgColor = bg->color();
}

void UPrivacypanel::Start() {
    Event("PrivacyShow");
}

void UPrivacypanel::OnShow() {
    gameObject()->SetActive(true);
    ShowAnimation(gameObject(), true);
    if (auto* bg = BgImage.Get()) {
        // If the walk above also reached the backdrop, its fade towards alpha 1 must be stopped,
        // or it would compete with the fade to BgColor.
        engine::Tween::KillTarget(bg);
        bg->SetColor({BgColor.r, BgColor.g, BgColor.b, 0});
        engine::UITweens::Color(bg, BgColor, 0.25f);
    }
}

void UPrivacypanel::ShowAnimation(engine::GameObject* target, bool f) {
    // An inactive object is skipped with its whole subtree, which is why OnShow activates the
    // panel first.
    if (!target || !target->activeInHierarchy()) return;
    if (auto* image = target->GetComponent<engine::Image>())
        FadeGraphic(image, f, target->name() == "graph" ? 0.15f : 0.0f);
    if (auto* text = target->GetComponent<engine::Text>()) FadeGraphic(text, f, 0);
    for (int i = 0; i < target->ChildCount(); ++i) {
        engine::GameObject* child = target->Child(i);
        if (child->name() != "no") ShowAnimation(child, f);
    }
}

void UPrivacypanel::OnClickAgree() {
    DataManager::AgreePrivacy();
    Close(false);
    Event("PrivacyOk");
    if (ShowGuidePanel) ShowGuidePanel();
}

void UPrivacypanel::OnClickRefuse() {
    Event("PrivacyNo");
    Quit();
}

void UPrivacypanel::OnClickClosed() {
    Close(true);
}

void UPrivacypanel::Close(bool quitUnlessAgreed) {
    ShowAnimation(gameObject(), false);
    if (auto* bg = BgImage.Get()) engine::UITweens::Fade(bg, 0, 0.25f);
    engine::Ref<UPrivacypanel> self(this);
    // The delay of 0.4 seconds outlasts the 0.25-second fade, so the panel is switched off only
    // once it is clear.
    Invoke(
        [self, quitUnlessAgreed] {
            if (!self) return;
            self->gameObject()->SetActive(false);
            if (quitUnlessAgreed && !DataManager::GetAgreePrivacy()) {
                Event("PrivacyNo");
                Quit();
            }
        },
        0.4);
}

void UPrivacypanel::OnClickPrivacy() {
    if (OpenPrivacyPolicy) OpenPrivacyPolicy();
}

void UPrivacypanel::Quit() {
    engine::Log::Info("UPrivacypanel: no consent; quitting");
    engine::Engine::Get().Quit();
}
