/*
 * Each enable lifts the bar by the inset and fades the background in from 0, ending any unfinished
 * fade first.
 */
#include "painting/ToolPanel.h"

#include "engine/ui/UITweens.h"

void ToolPanel::OnEnable() {
    if (ToolHUD) ToolHUD->SetAnchoredPosition({0, BottomInset ? BottomInset() : 0.0f});
    if (engine::Image* bg = BgImage.Get()) {
        engine::Tween::KillTarget(bg);
        bg->SetAlpha(0);
        engine::UITweens::Fade(bg, 0.4f, 0.5f);
    }
}
