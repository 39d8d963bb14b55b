/*
 * Gathers triangles into a region and tells whether another triangle touches it. AddPoint also
 * records the region as owner of the corners, and AddOtherBlockPoint goes through it, so a merge
 * moves ownership along with the triangles. CalcMaxCircle measures from the label point, so it
 * belongs after SetDot.
 */
#include "painting/SVGColorBlock.h"

#include <algorithm>

namespace Calderwyn {

bool SVGTriangle::CantainOtherPoint(const SVGTriangle& point) const {
    for (const SVGVertices* a : ListTriangle)
        for (const SVGVertices* b : point.ListTriangle)
            if (a->Index == b->Index) return true;
    return false;
}

void SVGColorBlock::SetDot(engine::Vector2 pos, float radius) {
    SetDotPos(pos);
    SetDotRadius(radius);
}

void SVGColorBlock::SetDotPos(engine::Vector2 pos) {
    dotX_.store(pos.x, std::memory_order_relaxed);
    dotY_.store(pos.y, std::memory_order_relaxed);
}

bool SVGColorBlock::FindPoint(const SVGTriangle& point) const {
    return std::any_of(ListPoint.begin(), ListPoint.end(),
                       [&](const SVGTriangle& t) { return t.CantainOtherPoint(point); });
}

void SVGColorBlock::AddPoint(const SVGTriangle& point) {
    ListPoint.push_back(point);
    for (SVGVertices* v : point.ListTriangle) {
        // A stray vertex owned by a region of another colour keeps its owner, so that colour's
        // regions stay joined.
        if (v->block && v->block != this && v->block->group != group) continue;
        // A vertex held by another region of the same group is taken over here, which is how an
        // absorbed region loses its vertices.
        v->block = this;
    }
}

void SVGColorBlock::AddOtherBlockPoint(const SVGColorBlock& block) {
    ListPoint.reserve(ListPoint.size() + block.ListPoint.size());
    for (const SVGTriangle& t : block.ListPoint) AddPoint(t);
}

// MaxCircle is a squared distance: a label at (0, 0) with its farthest outline vertex at (3, 4)
// gives 25. Without a TextObject the old value stays.
void SVGColorBlock::CalcMaxCircle() {
    if (!TextObject) return;
    const engine::Vector2 p = dotPos();
    float best = 0;
    for (const SVGVerticesPair& e : ListPair) {
        for (const SVGVertices* v : {e.v1, e.v2}) {
            const float dx = v->vector.x - p.x, dy = v->vector.y - p.y;
            best = std::max(best, dx * dx + dy * dy);
        }
    }
    MaxCircle = best;
}

}  // namespace Calderwyn
