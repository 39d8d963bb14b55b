#include "screens/painting/UBtnScroll.h"

#include <algorithm>

#include "engine/log/Log.h"

void UBtnScroll::MakePool() {
    if (!Pool.empty()) return;
    for (int i = 0; i < kPoolSize; ++i) Pool.push_back(std::make_unique<UBtnData>());
}

void UBtnScroll::ResetBtn() {
    if (OnReset) OnReset();
    MakePool();
    for (auto& slot : Pool) *slot = UBtnData{};
    Slots.clear();
    ContentWidth = 0;
}

void UBtnScroll::AddBtn(int number, SVGColorGroup* group) {
    MakePool();
    UBtnData* free = nullptr;
    for (auto& slot : Pool)
        if (std::find(Slots.begin(), Slots.end(), slot.get()) == Slots.end()) {
            free = slot.get();
            break;
        }
    if (!free) {
        // More colours than the pool: grow it rather than drop a colour.
        Pool.push_back(std::make_unique<UBtnData>());
        free = Pool.back().get();
    }
    *free = UBtnData{group, number, SlotWidth, nullptr};
    Slots.push_back(free);
    if (OnSlotAdded) OnSlotAdded(*free);
    Layout();
}

void UBtnScroll::RemoveBtn(SVGColorGroup* colorGroup) {
    if (!colorGroup) return;
    auto same = [&](UBtnData* slot) {
        if (!slot->Group) return false;
        if (SameSlot) return SameSlot(*slot->Group, *colorGroup);
        return slot->Group == colorGroup;
    };
    auto it = std::find_if(Slots.begin(), Slots.end(), same);
    if (it == Slots.end()) return;
    UBtnData* slot = *it;
    Slots.erase(it);
    if (OnSlotRemoved) OnSlotRemoved(*slot);
    *slot = UBtnData{};
    // Finished groups that have no button any more leave the bar too.
    Slots.erase(std::remove_if(Slots.begin(), Slots.end(),
                               [](UBtnData* s) { return !s->btn && s->Complete(); }),
                Slots.end());
    Layout();
}

void UBtnScroll::Layout() {
    ContentWidth = 0;
    for (auto* slot : Slots) ContentWidth += slot->Width;
}
