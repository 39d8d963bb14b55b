#include "painting/JobWork.h"

#include <cmath>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/partitioner.h>

#include "engine/log/Log.h"
#include "painting/CWSVGHelper.h"
#include "painting/SVGColorGroup.h"

namespace Calderwyn {

using engine::Vector2;

Vector2 FallbackLabelPoint(const SVGColorBlock& block) {
    float bestArea = -1;
    Vector2 point{0, 0};
    for (const SVGTriangle& t : block.ListPoint) {
        const Vector2 a = t.ListTriangle[0]->vector, b = t.ListTriangle[1]->vector,
                      c = t.ListTriangle[2]->vector;
        const float area = std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        if (area > bestArea) {
            bestArea = area;
            point = {(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3};
        }
    }
    return point;
}

std::vector<strPair> OutlineEdges(const SVGColorBlock& block) {
    std::vector<strPair> edges;
    edges.reserve(block.ListPair.size());
    for (const SVGVerticesPair& e : block.ListPair) edges.push_back({e.v1->vector, e.v2->vector});
    return edges;
}

void JobWork::JobCalcDot(const std::vector<SVGColorBlock*>& regions, float step, float minInterval,
                         float svgWidth, float svgHeight, LabelForm form,
                         const LabelSearchToken* token) {
    const size_t n = regions.size();
    std::vector<strJobBlock> InBlockArray(n), OutArray(n);
    std::vector<Vector2> AllBlockVectors, fallback(n);
    std::vector<strPair> AllBlockPairs;
    std::vector<float> JobStep(n, step), JobMinInterval(n, minInterval);
    for (size_t i = 0; i < n; ++i) {
        const SVGColorBlock& b = *regions[i];
        strJobBlock& r = InBlockArray[i];
        if (b.group) r.c = b.group->c;
        r.Vector_Start = static_cast<int>(AllBlockVectors.size());
        AllBlockVectors.insert(AllBlockVectors.end(), b.vectorsMask.begin(), b.vectorsMask.end());
        r.Vector_End = static_cast<int>(AllBlockVectors.size());
        r.Pair_Start = static_cast<int>(AllBlockPairs.size());
        for (const SVGVerticesPair& e : b.ListPair)
            AllBlockPairs.push_back({e.v1->vector, e.v2->vector});
        r.Pair_End = static_cast<int>(AllBlockPairs.size());
        fallback[i] = FallbackLabelPoint(b);
    }
    const std::span<const Vector2> vectors(AllBlockVectors);
    const std::span<const strPair> pairs(AllBlockPairs);
    tbb::parallel_for(
        tbb::blocked_range<size_t>(0, n, 1),
        [&](const tbb::blocked_range<size_t>& range) {
            for (size_t i = range.begin(); i != range.end(); ++i) {
                if (token && token->cancelled()) return;
                strJobBlock r = InBlockArray[i];
                const auto v = vectors.subspan(r.Vector_Start, r.Vector_End - r.Vector_Start);
                const auto e = pairs.subspan(r.Pair_Start, r.Pair_End - r.Pair_Start);
                LabelPass pass =
                    SearchLabelPass(form, v, e, JobStep[i], JobMinInterval[i], svgWidth, svgHeight);
                if (!pass.found)
                    pass = SearchLabelPass(form, v, e, JobStep[i] * 2, JobMinInterval[i] / 2,
                                           svgWidth, svgHeight);
                if (pass.found) {
                    r.DotPos = pass.point;
                    r.DotRadius = pass.radius;
                } else {
                    r.DotPos = fallback[i];
                    r.DotRadius = 0.1f;
                    engine::Log::Info("<color=red> Can't Find  Double</color>");
                }
                OutArray[i] = r;
            }
        },
        tbb::simple_partitioner());
    if (token && token->cancelled()) return;
    for (size_t i = 0; i < n; ++i) regions[i]->SetDot(OutArray[i].DotPos, OutArray[i].DotRadius);
}

std::vector<SVGColorBlock*> JobWork::JobToolPainting(const std::vector<SVGColorBlock*>& regions,
                                                     const std::vector<Vector2>& positions) {
    const size_t n = regions.size();
    std::vector<strJobBlock> InBlockArray(n);
    std::vector<strPair> AllBlockPairs;
    for (size_t i = 0; i < n; ++i) {
        InBlockArray[i].Pair_Start = static_cast<int>(AllBlockPairs.size());
        for (const SVGVerticesPair& e : regions[i]->ListPair)
            AllBlockPairs.push_back({e.v1->vector, e.v2->vector});
        InBlockArray[i].Pair_End = static_cast<int>(AllBlockPairs.size());
    }
    std::vector<int> OutBlockIndex(n, 0);
    const std::span<const strPair> pairs(AllBlockPairs);
    tbb::parallel_for(
        tbb::blocked_range<size_t>(0, n, 1),
        [&](const tbb::blocked_range<size_t>& range) {
            for (size_t i = range.begin(); i != range.end(); ++i) {
                const strJobBlock& r = InBlockArray[i];
                const auto e = pairs.subspan(r.Pair_Start, r.Pair_End - r.Pair_Start);
                for (const Vector2& p : positions)
                    if (CWSVGHelper::PolygonIsContainPointStr(p, e)) {
                        OutBlockIndex[i] = 1;
                        break;
                    }
            }
        },
        tbb::simple_partitioner());
    std::vector<SVGColorBlock*> hits;
    for (size_t i = 0; i < n; ++i)
        if (OutBlockIndex[i]) hits.push_back(regions[i]);
    return hits;
}

}  // namespace Calderwyn
