// The palette feed: the selected colour on every layer, the rings after each fill, the move to
// the next colour and the hand-over to the completion.
#include <algorithm>

#include "engine/log/Log.h"
#include "painting/CWSVGManager.h"

namespace Calderwyn {

void CWSVGManager::ChooseColor(SVGColorGroup* group, bool first, bool ForceClosedMask) {
    bool changed = false;
    for (CWSVGIMAGE* image : ListSVG) changed |= image->SetCurrentGroup(group);
    if (changed) UpdateButtonColor(first);
    if (changed || ForceClosedMask)
        for (CWSVGIMAGE* image : ListSVG)
            if (image->Layer && image->Layer->gameObject()->activeInHierarchy())
                image->Layer->CloseCompleteMask();
}

SVGColorGroup* CWSVGManager::GetCurrentSVGColorGroup() const {
    for (CWSVGIMAGE* image : ListSVG)
        if (!image->flag_Line) return image->CurrentGroup;
    return nullptr;
}

void CWSVGManager::AddBtn(const PaletteSlot& data) {
    for (const PaletteSlot& s : ListBtn)
        if (s.Group == data.Group) return;
    ListBtn.push_back(data);
}

void CWSVGManager::UpdateButtonColor(bool /*first*/) {
    SVGColorGroup* g = GetCurrentSVGColorGroup();
    // Slots shown as buttons move on by their own ring (the palette bar); the controller moves
    // on for a finished selected colour whose slot has no button.
    bool remembered = false;
    for (const PaletteSlot& slot : ListBtn)
        if (!slot.hasButton && g && slot.Group == g && slot.Complete() && AutoChangeColor) {
            remembered = true;
            break;
        }
    if (remembered) {
        ChooseNextColor(g);
        RemoveSlot(g);
    } else if (graphData && graphData->CompletePercent >= 1) {
        WinAnimation(1);
    }
}

void CWSVGManager::RemoveSlot(SVGColorGroup* group) {
    auto it = std::find_if(ListBtn.begin(), ListBtn.end(),
                           [group](const PaletteSlot& s) { return s.Group == group; });
    if (it != ListBtn.end()) ListBtn.erase(it);
    // Finished colours without a button leave with it, as the palette bar does.
    std::erase_if(ListBtn, [](const PaletteSlot& s) { return !s.hasButton && s.Complete(); });
    if (PaletteRemove) PaletteRemove(group);
}

void CWSVGManager::ChooseNextColor(SVGColorGroup* group) {
    // Colours whose every region is filled or being revealed are on their way out of the
    // palette: handing over to one of them would hand straight back, so they are passed over.
    auto open = [group](const PaletteSlot& s) { return s.Group != group && !s.Complete(); };
    SVGColorGroup* next = nullptr;
    auto at = std::find_if(ListBtn.begin(), ListBtn.end(),
                           [group](const PaletteSlot& s) { return s.Group == group; });
    if (at != ListBtn.end()) {
        auto after = std::find_if(at + 1, ListBtn.end(), open);
        if (after != ListBtn.end()) next = after->Group;
    }
    if (!next) {
        auto first = std::find_if(ListBtn.begin(), ListBtn.end(), open);
        if (first != ListBtn.end()) next = first->Group;
    }
    if (!next) {
        ChooseColor(nullptr, false, false);
        WinAnimation(1);
        return;
    }
    ChooseColor(AutoChangeColor ? next : nullptr, false, false);
}

}  // namespace Calderwyn
