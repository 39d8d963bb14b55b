#include "screens/painting/TipPanel.h"

void TipPanel::ShowTip(TipType tip, const Hashtable& table) {
    Tip = tip;
    Values = table;
    RewardTokens = 0;
    if (tip == TipType::TokenReward)
        if (auto it = table.find("reward"); it != table.end())
            if (auto* tokens = std::get_if<int>(&it->second)) RewardTokens = *tokens;
    if (engine::Text* message = Message.Get())
        message->SetText(tip == TipType::HintBucketTips ? "Pick a colour first" : "Reward");
    gameObject()->SetActive(true);
}

void TipPanel::OnClickClosed() {
    gameObject()->SetActive(false);
    engine::Destroy(gameObject());
}
