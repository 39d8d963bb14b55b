#include "shell/TipSounds.h"

#include <utility>

#include "screens/painting/TipPanel.h"
#include "shell/TKPlayAudio.h"

void PlaceTipSounds(TipPanel* panel) {
    // Only the tips that bring news of a gain; a theme unlock and a gift list already sound
    // where they are earned, and the month's reward shows progress more often than a gain.
    static const std::pair<TipType, const char*> kSounds[] = {
        {TipType::BuyTokenSuccess, "reward"},
        {TipType::RemoveLogo, "reward"},
        {TipType::TokenReward, "star"},
    };
    for (const TipFrame& frame : panel->ListTips) {
        engine::Image* image = frame.Frame.Get();
        if (!image) continue;
        for (const auto& [tip, clip] : kSounds)
            if (frame.tip == tip)
                image->gameObject()->AddComponent<Torvesk::TKPlayAudio>()->AudioID = clip;
    }
}
