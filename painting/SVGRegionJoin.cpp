/*
 * Adds one triangle at a time to a colour group's regions, merging regions that the triangle turns
 * out to connect.
 */
#include "painting/SVGRegionJoin.h"

#include <algorithm>

namespace Calderwyn {

void JoinTriangle(SVGLayerModel& model, SVGColorGroup& group, const std::uint32_t* corners,
                  int& blockIndex, CWSVGIMAGE* image) {
    SVGTriangle tri;
    for (int k = 0; k < 3; ++k) tri.ListTriangle[k] = &model.ListVertices[corners[k]];
    // Only regions of the triangle's own colour join it: a stray index shared with another
    // colour must not merge two colours.
    SVGColorBlock* owners[3];
    // Counts distinct owners in corner order. With corners owned by A, A and B it ends at 2, and A
    // survives.
    int count = 0;
    for (SVGVertices* v : tri.ListTriangle) {
        SVGColorBlock* b = v->block;
        if (!b || b->group != &group || std::find(owners, owners + count, b) != owners + count)
            continue;
        owners[count++] = b;
    }
    if (count == 0) {
        auto block = std::make_shared<SVGColorBlock>();
        block->Image = image;
        block->group = &group;
        // An id is used up even if its region is later absorbed, so ids may have gaps.
        block->BlockID = blockIndex++;
        block->AddPoint(tri);
        group.ListBlock.push_back(std::move(block));
        return;
    }
    SVGColorBlock* survivor = owners[0];
    survivor->AddPoint(tri);
    for (int k = 1; k < count; ++k) survivor->AddOtherBlockPoint(*owners[k]);
    // The absorbed regions leave the list only after their points are copied, because owners holds
    // bare pointers into them.
    if (count > 1)
        std::erase_if(group.ListBlock, [&](const BlockPtr& b) {
            return std::find(owners + 1, owners + count, b.get()) != owners + count;
        });
}

}  // namespace Calderwyn
