/*
 * Makes polygons that touch share the same vertices along their common edges. ConformBoundaries
 * first copies every corner of every ring into a Grid, then ConformRing walks each ring and
 * inserts the copied points that lie on an edge within the tolerance. Existing corners are never
 * moved, and since inserted points come from the grid, the result does not depend on the order of
 * the polygons.
 */
#include "tools/picture-import/Conform.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <unordered_map>

namespace picture_import {
namespace {

struct Grid {
    double cell;
    std::unordered_map<std::uint64_t, std::vector<Point>> cells;
    std::vector<Point> all;

    // The casts to 32 bits keep a negative y from setting the bits that hold x.
    std::uint64_t Key(long x, long y) const {
        return (std::uint64_t(std::uint32_t(x)) << 32) | std::uint32_t(y);
    }
    // Rounding down keeps cells equal in size across zero: with cell 1, -0.5 falls in cell -1, not
    // 0.
    long Cell(double v) const { return long(std::floor(v / cell)); }
    void Add(Point p) {
        cells[Key(Cell(p.x), Cell(p.y))].push_back(p);
        all.push_back(p);
    }
};

void ConformRing(std::vector<Point>& ring, const Grid& grid, double tolerance) {
    std::vector<Point> out;
    out.reserve(ring.size());
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Point a = ring[i], b = ring[(i + 1) % ring.size()];
        out.push_back(a);
        const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
        // A repeated point makes an edge of no length, which would divide by zero below.
        if (len2 == 0) continue;
        std::vector<std::pair<double, Point>> hits;
        auto test = [&](const Point& p) {
            const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2;
            if (t <= 0 || t >= 1) return;
            const double cross = (p.x - a.x) * dy - (p.y - a.y) * dx;
            // cross squared over len2 is the squared distance from the line, so no root is needed.
            // For an edge from (0, 0) to (10, 0), p at (4, 0.01) and tolerance 0.02, 0.01 is under
            // 0.04 and p is kept with t = 0.4.
            if (cross * cross > tolerance * tolerance * len2) return;
            if ((p.x == a.x && p.y == a.y) || (p.x == b.x && p.y == b.y)) return;
            hits.push_back({t, p});
        };
        const long x0 = grid.Cell(std::min(a.x, b.x) - tolerance),
                   x1 = grid.Cell(std::max(a.x, b.x) + tolerance);
        const long y0 = grid.Cell(std::min(a.y, b.y) - tolerance),
                   y1 = grid.Cell(std::max(a.y, b.y) + tolerance);
        // Only the cells along the edge: per column, the rows the edge passes through. An edge
        // that spans more cells than there are points tests every point instead, so that a
        // long edge costs no more than the points (the test is exact either way).
        const double span = double(x1 - x0) + double(y1 - y0) + 2;
        if (span > double(grid.all.size())) {
            for (const Point& p : grid.all) test(p);
        } else {
            for (long cx = x0; cx <= x1; ++cx) {
                long r0 = y0, r1 = y1;
                if (dx != 0) {
                    const double u0 = std::clamp((cx * grid.cell - tolerance - a.x) / dx, 0.0, 1.0);
                    const double u1 =
                        std::clamp(((cx + 1) * grid.cell + tolerance - a.x) / dx, 0.0, 1.0);
                    const double ya = a.y + dy * u0, yb = a.y + dy * u1;
                    r0 = std::max(y0, grid.Cell(std::min(ya, yb) - tolerance));
                    r1 = std::min(y1, grid.Cell(std::max(ya, yb) + tolerance));
                }
                for (long cy = r0; cy <= r1; ++cy) {
                    auto it = grid.cells.find(grid.Key(cx, cy));
                    if (it == grid.cells.end()) continue;
                    for (const Point& p : it->second) test(p);
                }
            }
        }
        std::sort(hits.begin(), hits.end(), [](const auto& u, const auto& v) {
            return u.first != v.first
                       ? u.first < v.first
                       : std::tie(u.second.x, u.second.y) < std::tie(v.second.x, v.second.y);
        });
        // A corner shared by several rings is in the grid once for each; the sort puts the copies
        // side by side, so comparing with the last point drops them.
        for (auto& [t, p] : hits)
            if (!(out.back().x == p.x && out.back().y == p.y)) out.push_back(p);
    }
    ring = std::move(out);
}

}  // namespace

void ConformBoundaries(std::vector<Polygon*>& polygons, double tolerance) {
    // The lower bound of 1 keeps the cell size above zero when the tolerance is zero.
    Grid grid{std::max(tolerance * 64, 1.0), {}, {}};
    for (const Polygon* p : polygons) {
        for (const Point& q : p->outer) grid.Add(q);
        for (auto& h : p->holes)
            for (const Point& q : h) grid.Add(q);
    }
    for (Polygon* p : polygons) {
        ConformRing(p->outer, grid, tolerance);
        for (auto& h : p->holes) ConformRing(h, grid, tolerance);
    }
}

}  // namespace picture_import
