/*
 * Picks a label point and radius for each region, and finds the regions that contain given points,
 * with one oneTBB task per region. Both jobs lay the regions' outlines end to end in shared arrays
 * and give each region its own index range, so tasks need no locks. Tasks write only to their own
 * region's slots in local arrays. The calling thread then gathers the results: JobCalcDot stores
 * them through SetDot unless it was cancelled, JobToolPainting returns the hits. The regions must
 * not change until the call returns.
 */
#include "painting/JobWork.h"

#include <atomic>
#include <cmath>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/partitioner.h>

#include "engine/log/Log.h"
#include "painting/CWSVGHelper.h"
#include "painting/SVGColorGroup.h"

namespace Calderwyn {

using engine::Vector2;

namespace {
// The hand-off into and out of oneTBB's tasks, made explicit: the library already orders it,
// but a build of it without ThreadSanitizer hides that, so the order is stated here as well.
struct TaskFence {
    std::atomic<int> in{0}, out{0};
    void Publish() { in.store(1, std::memory_order_release); }
    void Enter() const { (void)in.load(std::memory_order_acquire); }
    // An add, not a store: the adds of all tasks form one release sequence, so the single acquire
    // load in Join can pair with every one of them.
    void Leave() { out.fetch_add(1, std::memory_order_release); }
    void Join() const { (void)out.load(std::memory_order_acquire); }
};

// `body(range)` over [0, n) in oneTBB tasks of one item each, with the hand-off stated.
template <class Body>
void ParallelFor(size_t n, Body&& body) {
    TaskFence fence;
    fence.Publish();
    // Blocks until all tasks have ended, which is why a body may capture the caller's locals by
    // reference.
    tbb::parallel_for(
        tbb::blocked_range<size_t>(0, n, 1),
        [&](const tbb::blocked_range<size_t>& range) {
            fence.Enter();
            body(range);
            fence.Leave();
        },
        tbb::simple_partitioner());
    fence.Join();
}
}  // namespace

// Takes the centroid of the largest triangle, a point inside the region even where its outline is
// concave. For (0,0), (4,0), (0,3) the area is 6 and the point (1.33, 1). Without triangles the
// result is (0,0).
Vector2 FallbackLabelPoint(const SVGColorBlock& block) {
    // Starts below zero so that even a triangle of zero area supplies a point.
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
    std::vector<float> JobStep(n, step), JobMinInterval(n, minInterval);
    // Ranges first; the copies into the shared arrays are made by the tasks themselves, so the
    // serial part of the job stays small.
    size_t vectorCount = 0, pairCount = 0;
    for (size_t i = 0; i < n; ++i) {
        const SVGColorBlock& b = *regions[i];
        strJobBlock& r = InBlockArray[i];
        if (b.group) r.c = b.group->c;
        // Ranges are half-open: regions with 3 and 5 vectors get [0,3) and [3,8).
        r.Vector_Start = static_cast<int>(vectorCount);
        vectorCount += b.vectorsMask.size();
        r.Vector_End = static_cast<int>(vectorCount);
        r.Pair_Start = static_cast<int>(pairCount);
        pairCount += b.ListPair.size();
        r.Pair_End = static_cast<int>(pairCount);
    }
    // Sized in full before the tasks start: nothing reallocates while they write, and the spans
    // below stay valid.
    std::vector<Vector2> AllBlockVectors(vectorCount);
    std::vector<strPair> AllBlockPairs(pairCount);
    ParallelFor(n, [&](const tbb::blocked_range<size_t>& range) {
        for (size_t i = range.begin(); i != range.end(); ++i) {
            // Leaves only this task's range; each other task checks the token itself before its
            // region.
            if (token && token->cancelled()) break;
            const SVGColorBlock& b = *regions[i];
            strJobBlock r = InBlockArray[i];
            std::copy(b.vectorsMask.begin(), b.vectorsMask.end(),
                      AllBlockVectors.begin() + r.Vector_Start);
            for (size_t k = 0; k < b.ListPair.size(); ++k)
                AllBlockPairs[r.Pair_Start + k] = {b.ListPair[k].v1->vector,
                                                   b.ListPair[k].v2->vector};
            const std::span<const Vector2> v(AllBlockVectors.data() + r.Vector_Start,
                                             b.vectorsMask.size());
            const std::span<const strPair> e(AllBlockPairs.data() + r.Pair_Start,
                                             b.ListPair.size());
            LabelPass pass =
                SearchLabelPass(form, v, e, JobStep[i], JobMinInterval[i], svgWidth, svgHeight);
            // The second try accepts a smaller interval on a coarser step: 4 and 2 become 8 and 1.
            if (!pass.found)
                pass = SearchLabelPass(form, v, e, JobStep[i] * 2, JobMinInterval[i] / 2, svgWidth,
                                       svgHeight);
            if (pass.found) {
                r.DotPos = pass.point;
                r.DotRadius = pass.radius;
            } else {
                r.DotPos = FallbackLabelPoint(b);
                r.DotRadius = 0.1f;
                engine::Log::Info("<color=red> Can't Find  Double</color>");
            }
            OutArray[i] = r;
        }
    });
    // Skipped regions have only default entries in OutArray, so a cancelled job stores nothing and
    // every region keeps the dot it had.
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
    // One int per region, because tasks write neighbouring entries at the same time; the packed
    // bits of a std::vector<bool> would make that a data race.
    std::vector<int> OutBlockIndex(n, 0);
    // Taken only after the last push_back, since a reallocation would leave the span dangling.
    const std::span<const strPair> pairs(AllBlockPairs);
    ParallelFor(n, [&](const tbb::blocked_range<size_t>& range) {
        for (size_t i = range.begin(); i != range.end(); ++i) {
            const strJobBlock& r = InBlockArray[i];
            const auto e = pairs.subspan(r.Pair_Start, r.Pair_End - r.Pair_Start);
            for (const Vector2& p : positions)
                if (CWSVGHelper::PolygonIsContainPointStr(p, e)) {
                    OutBlockIndex[i] = 1;
                    // One point inside is enough, so the remaining positions are not tested.
                    break;
                }
        }
    });
    std::vector<SVGColorBlock*> hits;
    // Gathered serially, so the hits keep the order of `regions` however the tasks were scheduled.
    for (size_t i = 0; i < n; ++i)
        if (OutBlockIndex[i]) hits.push_back(regions[i]);
    return hits;
}

}  // namespace Calderwyn
