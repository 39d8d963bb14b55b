// Filling a whole picture for testers: every open region of every numbered colour, recorded
// as if tapped, then the completion.
#include <algorithm>

#include "data/AutoSaveManager.h"
#include "engine/log/Log.h"
#include "painting/CWSVGManager.h"

namespace Calderwyn {

void CWSVGManager::OnClickFillFull() {
    if (!graphData || opening_) {
        engine::Log::Warning("OnClickFillFull: no picture is open");
        return;
    }
    StartRoutine(Ie_FillFull(true));
}

void CWSVGManager::QuickCompletedGraph() {
    if (!graphData || opening_) {
        engine::Log::Warning("QuickCompletedGraph: no picture is open");
        return;
    }
    StartRoutine(Ie_FillFull(false));
}

engine::Routine CWSVGManager::Ie_FillFull(bool animated) {
    // A picture opened meanwhile ends the fill: its regions are not this picture's.
    const long serial = openSerial_;
    HideHUD(0.75f);
    co_await engine::WaitSeconds(2);
    if (serial != openSerial_) co_return;
    int filled = 0;
    for (SVGColorGroup* group : NumberedGroups()) {
        for (const BlockPtr& b : group->ListBlock) {
            if (b->IsDone()) continue;
            // A revealed region counts as filled when its reveal ends, as a tapped one does.
            const bool reveal = animated && b->TextObject && b->Image;
            if (!reveal) b->Flag_Color = true;
            graphData->AddBlockID(b->BlockID);
            graphData->CompletePercent =
                BlockCount > 0 ? std::min(1.0f, static_cast<float>(graphData->ListBlock.size()) /
                                                    static_cast<float>(BlockCount))
                               : 1.0f;
            if (!animated) {
                if (b->TextObject) b->TextObject->SetActive(false);
                continue;
            }
            if (reveal) b->Image->ExpandFillCircle(*b, b->dotPos(), false, false);
            SetProgressText();
            if (++filled % 2 == 0) {
                co_await engine::WaitSeconds(0.1);
                if (serial != openSerial_) co_return;
            }
        }
        if (animated) {
            co_await engine::WaitSeconds(0.1);
            if (serial != openSerial_) co_return;
        }
    }
    for (CWSVGIMAGE* image : ListSVG) image->Reflash();
    if (AutoSaveManager* saver = AutoSaveManager::Instance.Get()) saver->MarkDirty();
    co_await engine::WaitSeconds(2);
    if (serial != openSerial_) co_return;
    WinAnimation(0.5f);
}

}  // namespace Calderwyn
