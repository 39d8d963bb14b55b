#include "screens/painting/ToolGuide.h"

void ToolGuideData::ShowGuide(float delay) {
    if (Showing || !owner || owner->AnyShowing()) return;
    Showing = true;
    owner->Invoke([] {}, delay);  // the button's pop-in animation starts then
}

void ToolGuide::Awake() {
    ShareInstance = this;
    for (auto& g : ListGuide) g.owner = this;
}

bool ToolGuide::AnyShowing() const {
    for (auto& g : ListGuide)
        if (g.Showing) return true;
    return false;
}

ToolGuideData* ToolGuide::GetStartGraph_ToolGuideData() {
    int blocks = BlockCount ? BlockCount() : 0;
    for (auto& g : ListGuide) {
        g.owner = this;
        if (IsComplete(g.Trigger)) continue;
        if (g.BlockCount < 0 || blocks >= g.BlockCount) return &g;
    }
    return nullptr;
}

void ToolGuide::FinderHelper() {
    if (!IsComplete(1)) FinderTimerStart = engine::Time::time();
}

void ToolGuide::ColorBlockHelper(int block) {
    for (auto& g : ListGuide) {
        g.owner = this;
        if (g.Trigger == 2 && !IsComplete(2) && g.BlockCount >= 0 && block >= g.BlockCount)
            g.ShowGuide(0);
    }
}

int ToolGuide::TriggerOf(AdsGetRewardType type) {
    switch (type) {
        case AdsGetRewardType::ToolHint:
            return 1;
        case AdsGetRewardType::ToolFillColor:
            return 2;
        case AdsGetRewardType::Diamond:
            return 0;
        case AdsGetRewardType::ToolDropper:
            return 4;
        case AdsGetRewardType::ToolBrush:
            return 3;
    }
    return 0;
}

bool ToolGuide::IsCompleteGuideWithTool(AdsGetRewardType adsGetRewardType) {
    ToolGuide* guide = ShareInstance.Get();
    if (!guide) return false;
    int trigger = TriggerOf(adsGetRewardType);
    for (auto& g : guide->ListGuide)
        if (g.Trigger == trigger) return guide->IsComplete(trigger);
    return false;
}
