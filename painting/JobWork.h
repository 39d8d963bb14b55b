#pragma once
// The parallel forms of the label search and of the tools' hit test: regions are copied into
// flat records and arrays, one region per task on oneTBB, and the caller waits at once.
#include <vector>

#include "engine/core/Math.h"
#include "painting/LabelSearch.h"
#include "painting/SVGColorBlock.h"

namespace Calderwyn {

struct strJobBlock {
    Color c;
    bool DetectPosInBlock = false;
    bool Detect_SameColorConnect = false;
    engine::Vector2 DotPos;
    float DotRadius = 0;
    int Pair_Start = 0, Pair_End = 0, Vector_Start = 0, Vector_End = 0;
};

class JobWork {
  public:
    // Every region ends with a radius above 0. Nothing is written once `token` is cancelled.
    static void JobCalcDot(const std::vector<SVGColorBlock*>& regions, float step,
                           float minInterval, float svgWidth, float svgHeight,
                           LabelForm form = LabelForm::Fast,
                           const LabelSearchToken* token = nullptr);
    // The regions, in input order, whose outline contains at least one of the positions.
    static std::vector<SVGColorBlock*> JobToolPainting(
        const std::vector<SVGColorBlock*>& regions, const std::vector<engine::Vector2>& positions);
};

// Where a region whose search found nothing gets its label: the centroid of its largest
// triangle, so that the label stays on the region.
engine::Vector2 FallbackLabelPoint(const SVGColorBlock& block);
// The outline as plain edges.
std::vector<strPair> OutlineEdges(const SVGColorBlock& block);

}  // namespace Calderwyn
