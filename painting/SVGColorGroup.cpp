/*
 * Grows connected regions one triangle at a time, merging those that a new triangle bridges.
 */
#include "painting/SVGColorGroup.h"

#include <algorithm>

namespace Calderwyn {

void SVGColorGroup::AddPoint(const SVGTriangle& point) {
    std::vector<SVGColorBlock*> touching;
    for (const BlockPtr& b : ListBlock)
        if (b->FindPoint(point)) touching.push_back(b.get());
    if (touching.empty()) {
        auto block = std::make_shared<SVGColorBlock>();
        block->group = this;
        block->AddPoint(point);
        ListBlock.push_back(std::move(block));
        return;
    }
    SVGColorBlock* first = touching.front();
    first->AddPoint(point);
    // If regions A, B and C are touched, A copies the triangles of B and C. This must precede the
    // erase, which may destroy them, as `touching` holds raw pointers.
    for (size_t i = 1; i < touching.size(); ++i) first->AddOtherBlockPoint(*touching[i]);
    std::erase_if(ListBlock, [&](const BlockPtr& b) {
        return std::find(touching.begin() + 1, touching.end(), b.get()) != touching.end();
    });
}

void SVGColorGroup::MergeOtherGroup(const SVGColorGroup& group) {
    ListBlock.insert(ListBlock.end(), group.ListBlock.begin(), group.ListBlock.end());
}

// True for an empty list, which is why PaletteSlot::Complete tests for regions itself.
bool SVGColorGroup::IsCompleteColorGroup() const {
    return std::all_of(ListBlock.begin(), ListBlock.end(),
                       [](const BlockPtr& b) { return b->IsDone(); });
}

}  // namespace Calderwyn
