#pragma once
// The tip pop-ups; a token-reward tip carries "reward" (tokens) and "ads" (false).
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "screens/painting/PaintingTypes.h"

enum class TipType { TokenReward = 9, HintBucketTips = 110 };

class TipPanel : public engine::Behaviour {
  public:
    TipType Tip = TipType::TokenReward;
    Hashtable Values;
    int RewardTokens = 0;
    // The panel's line, worded for the tip.
    engine::Ref<engine::Text> Message;

    void ShowTip(TipType tip, const Hashtable& table);
    // Hides and destroys the panel.
    void OnClickClosed();
};
