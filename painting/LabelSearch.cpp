#include "painting/LabelSearch.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "painting/CWSVGHelper.h"

namespace Calderwyn {

using engine::Vector2;

namespace {

struct Grid {
    float minX, maxX, minY, maxY, sx, sy;
    bool valid;
};

Grid GridOf(std::span<const Vector2> vertices, float step, float minInterval) {
    Grid g{std::numeric_limits<float>::infinity(),
           -std::numeric_limits<float>::infinity(),
           std::numeric_limits<float>::infinity(),
           -std::numeric_limits<float>::infinity(),
           0,
           0,
           false};
    for (const Vector2& v : vertices) {
        g.minX = std::min(g.minX, v.x);
        g.maxX = std::max(g.maxX, v.x);
        g.minY = std::min(g.minY, v.y);
        g.maxY = std::max(g.maxY, v.y);
    }
    g.sx = std::max((g.maxX - g.minX) / step, minInterval);
    g.sy = std::max((g.maxY - g.minY) / step, minInterval);
    g.valid = g.minX < g.maxX;
    return g;
}

LabelPass Literal(const Grid& g, std::span<const strPair> edges, float svgWidth, float svgHeight) {
    float best = -std::numeric_limits<float>::infinity();
    Vector2 point{0, 0};
    for (float x = g.minX; x < g.maxX; x += g.sx) {
        if (!(g.minY < g.maxY)) continue;
        for (float y = g.minY; y < g.maxY; y += g.sy) {
            const Vector2 candidate{x - svgWidth / 2, y - svgHeight / 2};
            if (!CWSVGHelper::PolygonIsContainPointStr(candidate, edges)) continue;
            const float r = CWSVGHelper::calcShortRadiuStr(candidate, edges);
            if (r > best) {
                best = r;
                point = candidate;
            }
        }
    }
    return {best > 0, point, best};
}

// Scratch space of one worker, reused from region to region.
struct FastScratch {
    std::vector<float> px, py, length;
    struct Crossing {
        std::uint32_t row;
        double x;
        std::uint32_t edge;
    };
    std::vector<Crossing> crossings;
    struct Cell {
        bool inside = false;
        std::uint32_t nearEdge = 0;
        float gap = 0;
    };
    std::vector<Cell> grid;
    struct Inside {
        std::uint32_t index;  // x-major position: i * ny + j
        std::uint32_t nearEdge;
        float gap;
    };
    std::vector<Inside> inside;
};

LabelPass Fast(const Grid& g, std::span<const strPair> edges, float svgWidth, float svgHeight) {
    float best = -std::numeric_limits<float>::infinity();
    Vector2 point{0, 0};
    if (!(g.minY < g.maxY)) return {false, point, best};
    thread_local FastScratch scratch;
    FastScratch& sc = scratch;
    // The same accumulated coordinates as the literal loops.
    sc.px.clear();
    sc.py.clear();
    for (float x = g.minX; x < g.maxX; x += g.sx) sc.px.push_back(x - svgWidth / 2);
    for (float y = g.minY; y < g.maxY; y += g.sy) sc.py.push_back(y - svgHeight / 2);
    const size_t nx = sc.px.size(), ny = sc.py.size();
    sc.length.clear();
    for (const strPair& e : edges) sc.length.push_back(CWSVGHelper::Length(e.v1, e.v2));

    // Each edge's crossing once per row it spans; a point is inside when an odd number of
    // crossings lie strictly to its right. The nearest crossing's edge is a good first guess at
    // the nearest edge.
    sc.crossings.clear();
    for (std::uint32_t k = 0; k < edges.size(); ++k) {
        const strPair& e = edges[k];
        if (e.v1.y == e.v2.y) continue;
        const float lo = std::min(e.v1.y, e.v2.y), hi = std::max(e.v1.y, e.v2.y);
        // Rows with lo <= y < hi.
        const size_t j0 = std::lower_bound(sc.py.begin(), sc.py.end(), lo) - sc.py.begin();
        const size_t j1 = std::lower_bound(sc.py.begin(), sc.py.end(), hi) - sc.py.begin();
        for (size_t j = j0; j < j1; ++j)
            sc.crossings.push_back(
                {static_cast<std::uint32_t>(j), CWSVGHelper::CrossingX(sc.py[j], e.v1, e.v2), k});
    }
    std::sort(sc.crossings.begin(), sc.crossings.end(),
              [](const FastScratch::Crossing& a, const FastScratch::Crossing& b) {
                  return a.row != b.row ? a.row < b.row : a.x < b.x;
              });
    sc.grid.assign(nx * ny, FastScratch::Cell{});
    for (size_t c = 0; c < sc.crossings.size();) {
        const std::uint32_t j = sc.crossings[c].row;
        size_t end = c;
        while (end < sc.crossings.size() && sc.crossings[end].row == j) ++end;
        size_t right = c;  // crossings at or left of the point end here
        for (size_t i = 0; i < nx; ++i) {
            const double x = sc.px[i];
            while (right < end && !(x < sc.crossings[right].x)) ++right;
            if ((end - right) % 2 == 0) continue;
            double gap = sc.crossings[right].x - x;
            std::uint32_t near = sc.crossings[right].edge;
            if (right > c && x - sc.crossings[right - 1].x < gap) {
                gap = x - sc.crossings[right - 1].x;
                near = sc.crossings[right - 1].edge;
            }
            sc.grid[i * ny + j] = {true, near, static_cast<float>(gap)};
        }
        c = end;
    }
    sc.inside.clear();
    for (std::uint32_t index = 0; index < nx * ny; ++index)
        if (sc.grid[index].inside)
            sc.inside.push_back({index, sc.grid[index].nearEdge, sc.grid[index].gap});
    if (sc.inside.empty()) return {false, point, best};

    // The literal answer is the largest radius, first in x-major order on ties. A point is
    // measured only while it can still be that: any edge no farther than the best so far (or
    // exactly as far, for a point after the best's place) rules it out. Starting from the point
    // with the widest gap gives a high best early.
    std::uint32_t bestIndex = std::numeric_limits<std::uint32_t>::max();
    size_t killer = 0;
    auto pointOf = [&](std::uint32_t index) {
        return Vector2{sc.px[index / ny], sc.py[index % ny]};
    };
    auto ruledOut = [&](float d, std::uint32_t index) {
        return d < best || (d == best && index > bestIndex);
    };
    auto measure = [&](const FastScratch::Inside& in) {
        const Vector2 p = pointOf(in.index);
        const float first = CWSVGHelper::disPoint2Line(edges[in.nearEdge].v1, edges[in.nearEdge].v2,
                                                       sc.length[in.nearEdge], p);
        if (ruledOut(first, in.index)) return;
        if (killer != in.nearEdge &&
            ruledOut(CWSVGHelper::disPoint2Line(edges[killer].v1, edges[killer].v2,
                                                sc.length[killer], p),
                     in.index))
            return;
        float r = first;
        for (size_t k = 0; k < edges.size(); ++k) {
            const float d = CWSVGHelper::disPoint2Line(edges[k].v1, edges[k].v2, sc.length[k], p);
            if (d < r) r = d;
            if (ruledOut(r, in.index)) {
                killer = k;
                return;
            }
        }
        best = r;
        bestIndex = in.index;
        point = p;
    };
    const auto seed = std::max_element(
        sc.inside.begin(), sc.inside.end(),
        [](const FastScratch::Inside& a, const FastScratch::Inside& b) { return a.gap < b.gap; });
    measure(*seed);
    for (const FastScratch::Inside& in : sc.inside)
        if (in.index != seed->index) measure(in);
    return {best > 0, point, best};
}

}  // namespace

LabelPass SearchLabelPass(LabelForm form, std::span<const Vector2> vertices,
                          std::span<const strPair> edges, float step, float minInterval,
                          float svgWidth, float svgHeight) {
    const Grid g = GridOf(vertices, step, minInterval);
    if (!g.valid) return {};
    // Inside needs an edge, so a region without any has no candidate in either form.
    if (form == LabelForm::Literal || edges.empty()) return Literal(g, edges, svgWidth, svgHeight);
    return Fast(g, edges, svgWidth, svgHeight);
}

void LabelSearchToken::Finish() {
    {
        std::lock_guard lock(mutex_);
        finished_.store(true, std::memory_order_release);
    }
    done_.notify_all();
}

void LabelSearchToken::Wait() const {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return finished_.load(std::memory_order_acquire); });
}

}  // namespace Calderwyn
