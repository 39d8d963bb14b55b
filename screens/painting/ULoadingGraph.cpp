/*
 * Covers the screen while a picture opens, then fades and destroys itself when HidePanel is
 * called.
 */
#include "screens/painting/ULoadingGraph.h"

#include "engine/ui/UITweens.h"

void ULoadingGraph::OnEnable() {
    if (auto* wait = Wait.Get()) {
        wait->SetActive(true);
        if (PlayWait) PlayWait(wait);
    }
    // Colours are set only on the first enabling, while BgImage is still unset.
    if (!BgImage) {
        BgImage = gameObject()->GetComponent<engine::Image>();
        if (auto* bg = BgImage.Get()) bg->SetColor({0, 0, 0, 1});
        if (auto* t = text.Get()) t->SetColor({1, 1, 1, 1});
    }
}

void ULoadingGraph::HidePanel() {
    // Repeated calls are ignored, so the fade and OnHidden run once.
    if (hiding_) return;
    hiding_ = true;
    engine::Ref<ULoadingGraph> self(this);
    if (auto* bg = BgImage.Get()) engine::UITweens::Fade(bg, 0, FadeSeconds);
    if (auto* t = text.Get()) engine::UITweens::Fade(t, 0, FadeSeconds);
    Invoke(
        [self] {
            if (!self) return;
            self->gameObject()->SetActive(false);
            engine::Destroy(self->gameObject());
            if (OnHidden) OnHidden();
        },
        FadeSeconds);
}
