// The palette feed: the selected colour on every layer, the rings after each fill, the move to
// the next colour and the hand-over to the completion; and the two aids for finding the
// regions that have no label and the labels of one colour.
#include <algorithm>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "painting/CWSVGManager.h"
#include "painting/NumberLabel.h"
#include "painting/ScorllZoom.h"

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

void CWSVGManager::AddBtn(SlotPtr data) {
    if (!data || std::find(ListBtn.begin(), ListBtn.end(), data) != ListBtn.end()) return;
    ListBtn.push_back(std::move(data));
}

void CWSVGManager::UpdateButtonColor(bool first) {
    SVGColorGroup* g = GetCurrentSVGColorGroup();
    // Buttons move on by their own ring; the controller moves on for a finished selected
    // colour whose slot has no button. A button's refresh may change the list, so it walks a
    // copy.
    bool remembered = false;
    const std::vector<SlotPtr> slots = ListBtn;
    for (const SlotPtr& slot : slots) {
        if (PaletteButton* button = slot->btn.Get())
            button->SetChooseButton(g, first);
        else if (!remembered && g && slot->Group == g && slot->Complete() && AutoChangeColor)
            remembered = true;
    }
    if (ColorBlockHelper && g) ColorBlockHelper(static_cast<int>(g->ListBlock.size()));
    if (remembered) {
        ChooseNextColor(g);
        RemoveSlot(g);
    } else if (graphData && graphData->CompletePercent >= 1) {
        WinAnimation(1);
    }
}

void CWSVGManager::RemoveSlot(SVGColorGroup* group) {
    auto it = std::find_if(ListBtn.begin(), ListBtn.end(),
                           [group](const SlotPtr& s) { return s->Group == group; });
    if (it != ListBtn.end()) ListBtn.erase(it);
    if (PaletteRemove) {
        PaletteRemove(group);
        return;
    }
    // Without a bar no layout takes finished slots out as they come into view: they go now.
    std::erase_if(ListBtn, [](const SlotPtr& s) { return !s->btn && s->Complete(); });
}

void CWSVGManager::ChooseNextColor(SVGColorGroup* group) {
    // Colours whose every region is filled or being revealed are on their way out of the
    // palette: handing over to one of them would hand straight back, so they are passed over.
    auto open = [group](const SlotPtr& s) { return s->Group != group && !s->Complete(); };
    SVGColorGroup* next = nullptr;
    auto at = std::find_if(ListBtn.begin(), ListBtn.end(),
                           [group](const SlotPtr& s) { return s->Group == group; });
    if (at != ListBtn.end()) {
        auto after = std::find_if(at + 1, ListBtn.end(), open);
        if (after != ListBtn.end()) next = (*after)->Group;
    }
    if (!next) {
        auto first = std::find_if(ListBtn.begin(), ListBtn.end(), open);
        if (first != ListBtn.end()) next = (*first)->Group;
    }
    if (!next) {
        ChooseColor(nullptr, false, false);
        WinAnimation(1);
        return;
    }
    ChooseColor(AutoChangeColor ? next : nullptr, false, false);
}

namespace {

void SetLabelColor(engine::GameObject* label, Color c) {
    // The alpha is the zoom view's show or hide: only the ink changes.
    if (auto* number = label->GetComponent<NumberLabel>())
        number->SetColor({c.r, c.g, c.b, number->alpha()});
}

}  // namespace

void CWSVGManager::ChangeNumberColor(Color c) {
    for (const auto& label : ListHightNumber)
        if (engine::GameObject* o = label.Get()) SetLabelColor(o, {0, 0, 0, 1});
    ListHightNumber.clear();
    for (const GroupPtr& group : ListSVGColorGroup) {
        if (!ColorEqual(group->c, c)) continue;
        for (const BlockPtr& b : group->ListBlock) {
            engine::GameObject* label = b->TextObject.Get();
            if (b->IsDone() || b->Flag_ColorMask || !label || !label->activeSelf()) continue;
            SetLabelColor(label, {1, 1, 1, 1});
            ListHightNumber.emplace_back(label);
        }
    }
}

void CWSVGManager::ReflashAllMask() {
    for (CWSVGIMAGE* image : ListSVG) {
        if (!image->gameObject()->activeInHierarchy()) continue;
        image->Reflash();
        if (image->Layer) image->Layer->CloseCompleteMask();
    }
}

void CWSVGManager::FindNextUnNumberColor(int v) {
    std::vector<std::pair<SVGColorGroup*, SVGColorBlock*>> unlabelled;
    for (SVGColorGroup* group : NumberedGroups())
        for (const BlockPtr& b : group->ListBlock)
            if (!b->TextObject) unlabelled.emplace_back(group, b.get());
    if (unlabelled.empty()) return;
    const int count = static_cast<int>(unlabelled.size());
    const auto [group, block] =
        unlabelled[static_cast<size_t>(((unNumberIndex % count) + count) % count)];
    const Color c = group->c;
    int position = 0;
    for (size_t i = 0; i < ListColorButton.size(); ++i)
        if (PaletteButton* button = ListColorButton[i].Get();
            button && button->Group && ColorEqual(button->Group->c, c)) {
            position = static_cast<int>(i) + 1;
            break;
        }
    engine::Log::Info(fmt::format("第 {}颜色 RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", position, c.r,
                                  c.g, c.b, c.a));
    ChooseColor(group, false, false);
    if (!block->ListPoint.empty()) {
        const SVGTriangle& t = block->ListPoint.front();
        std::string corners;
        for (const SVGVertices* corner : t.ListTriangle) {
            if (!corner) continue;
            if (!corners.empty()) corners += " ";
            corners += fmt::format("({:.1f}, {:.1f})", corner->vector.x, corner->vector.y);
        }
        engine::Log::Info(corners);
        if (ScorllZoom && t.ListTriangle[0] && !ListSVG.empty())
            ScorllZoom->setPositionScale(nullptr, t.ListTriangle[0]->vector,
                                         ListSVG.front()->rectTransform());
    }
    unNumberIndex = (unNumberIndex + v + count) % count;
}

}  // namespace Calderwyn
