/*
 * Ties pixels to their region, then fills the region by writing through each point's pixel
 * pointer.
 */
#include "painting/RasterColorModel.h"

#include "engine/log/Log.h"

namespace Calderwyn {

void ColorBlock::AddPoint(ColorPointPtr point) {
    if (!point) return;
    point->Block = this;
    ListPoint.push_back(std::move(point));
}

void ColorBlock::FillColor() {
    if (engine::GameObject* label = NumberObject.Get()) label->SetActive(false);
    flag_Clean = false;
    // The label is already hidden and flag_Clean cleared by now; without a group only the pixels
    // stay as they were.
    if (!Group) {
        engine::Log::Warning("ColorBlock: a region without a group has no colour to fill");
        return;
    }
    const engine::Color32 c(Group->color);
    for (const ColorPointPtr& p : ListPoint)
        if (p->color) *p->color = c;
}

}  // namespace Calderwyn
