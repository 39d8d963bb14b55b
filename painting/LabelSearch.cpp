#include "painting/LabelSearch.h"

#include <algorithm>
#include <cmath>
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

LabelPass Fast(const Grid& g, std::span<const strPair> edges, float svgWidth, float svgHeight) {
    float best = -std::numeric_limits<float>::infinity();
    Vector2 point{0, 0};
    if (!(g.minY < g.maxY)) return {false, point, best};
    // The same accumulated coordinates as the literal loops.
    std::vector<float> px, py;
    for (float x = g.minX; x < g.maxX; x += g.sx) px.push_back(x - svgWidth / 2);
    for (float y = g.minY; y < g.maxY; y += g.sy) py.push_back(y - svgHeight / 2);
    const size_t nx = px.size(), ny = py.size();

    // Row by row, each edge's crossing once; a point is inside when an odd number of crossings
    // lie strictly to its right.
    std::vector<unsigned char> inside(nx * ny, 0);
    std::vector<double> crossings;
    crossings.reserve(edges.size());
    for (size_t j = 0; j < ny; ++j) {
        const float y = py[j];
        crossings.clear();
        for (const strPair& e : edges) {
            if (e.v1.y == e.v2.y) continue;
            const float lo = std::min(e.v1.y, e.v2.y), hi = std::max(e.v1.y, e.v2.y);
            if (lo <= y && y < hi) crossings.push_back(CWSVGHelper::CrossingX(y, e.v1, e.v2));
        }
        if (crossings.empty()) continue;
        std::sort(crossings.begin(), crossings.end());
        for (size_t i = 0; i < nx; ++i) {
            const auto right =
                crossings.end() -
                std::upper_bound(crossings.begin(), crossings.end(), static_cast<double>(px[i]));
            inside[i * ny + j] = right % 2 == 1;
        }
    }

    // A point can only win with a radius above the best, so measuring stops at the first edge
    // that is no farther; the edge that stopped the last point is tried first.
    size_t killer = 0;
    for (size_t i = 0; i < nx; ++i) {
        for (size_t j = 0; j < ny; ++j) {
            if (!inside[i * ny + j]) continue;
            const Vector2 p{px[i], py[j]};
            if (CWSVGHelper::disPoint2Line(edges[killer].v1, edges[killer].v2, p) <= best) continue;
            float r = std::numeric_limits<float>::infinity();
            bool beaten = false;
            for (size_t k = 0; k < edges.size(); ++k) {
                const float d = CWSVGHelper::disPoint2Line(edges[k].v1, edges[k].v2, p);
                if (d < r) r = d;
                if (r <= best) {
                    killer = k;
                    beaten = true;
                    break;
                }
            }
            if (!beaten && r > best) {
                best = r;
                point = p;
            }
        }
    }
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
