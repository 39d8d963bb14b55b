/*
 * Turns a region's triangles into outline edges and answers questions about such outlines: whether
 * a point lies inside, how far it is from the border and where horizontal lines cut it.
 * CalcPolygon yields directed edges, which the containment and distance functions accept in any
 * order, while Calc chains them into a list with two points per edge. PolygonWithLineYGetContact,
 * and CalcLineDataY through it, step over that list in pairs. The edges hold pointers to the
 * region's vertices, so the vertices must outlive them.
 */
#include "painting/CWSVGHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/log/Log.h"

namespace Calderwyn {

namespace {

// Edge keys hold both vertex indices whole, so no two edges share one however large the layer.
std::uint64_t EdgeKey(const SVGVertices* from, const SVGVertices* to) {
    // The direction is part of the key: 1 to 2 gives 4294967298, while 2 to 1 gives 8589934593.
    // The casts to 32 bits come first so that a negative index cannot spread its sign bits into
    // the other half.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(from->Index)) << 32) |
           static_cast<std::uint32_t>(to->Index);
}

// A table that enumerates like a hash table with a free list: removed slots are reused, last
// freed first, and enumeration walks the slots in order.
class EdgeTable {
  public:
    bool Contains(std::uint64_t key) const { return index_.count(key) != 0; }
    // The key must be present. The reference lasts until the slot is removed or an Add makes
    // slots_ grow.
    const SVGVerticesPair& At(std::uint64_t key) const { return *slots_[index_.at(key)].pair; }
    void Add(std::uint64_t key, SVGVerticesPair pair) {
        // Call this only for a key that is not in the table. For a known key emplace would keep
        // the old slot, and the new pair would still turn up in Values.
        size_t slot;
        if (!free_.empty()) {
            slot = free_.back();
            free_.pop_back();
            slots_[slot].pair = pair;
        } else {
            slot = slots_.size();
            slots_.push_back({pair});
        }
        index_.emplace(key, slot);
    }
    void Remove(std::uint64_t key) {
        auto it = index_.find(key);
        // The slot is emptied but stays in place, because index_ stores positions and erasing it
        // would shift those of later edges.
        slots_[it->second].pair.reset();
        free_.push_back(it->second);
        index_.erase(it);
    }
    std::vector<SVGVerticesPair> Values() const {
        std::vector<SVGVerticesPair> out;
        out.reserve(index_.size());
        for (const Slot& s : slots_)
            if (s.pair) out.push_back(*s.pair);
        return out;
    }
    void Reserve(size_t n) {
        index_.reserve(n);
        slots_.reserve(n);
    }

  private:
    struct Slot {
        std::optional<SVGVerticesPair> pair;
    };
    std::unordered_map<std::uint64_t, size_t> index_;
    std::vector<Slot> slots_;
    std::vector<size_t> free_;
};

}  // namespace

// An edge shared by two triangles of the same winding runs once each way and cancels out.
// Triangles 0,1,2 and 2,1,3 first store 0-1, 1-2 and 2-0; then 2-1 removes 1-2, 1-3 takes over its
// slot and 3-2 goes to the end. The result is 0-1, 1-3, 2-0, 3-2, in slot order and not in walking
// order.
std::vector<SVGVerticesPair> CWSVGHelper::CalcPolygon(const SVGColorBlock& block) {
    EdgeTable table;
    table.Reserve(block.ListPoint.size() * 3);
    for (const SVGTriangle& t : block.ListPoint) {
        for (int i = 0; i < 3; ++i) {
            SVGVertices* first = t.ListTriangle[i];
            SVGVertices* next = t.ListTriangle[(i + 1) % 3];
            const std::uint64_t reverse = EdgeKey(next, first);
            if (table.Contains(reverse)) {
                const SVGVerticesPair& e = table.At(reverse);
                if (e.v1->Index == next->Index && e.v2->Index == first->Index)
                    table.Remove(reverse);
                continue;
            }
            const std::uint64_t key = EdgeKey(first, next);
            // A second edge in the same direction is dropped, so a repeated triangle adds nothing.
            if (!table.Contains(key)) table.Add(key, {first, next});
        }
    }
    return table.Values();
}

// An edge counts from its lower end up to, but not including, its upper end, so a ray through the
// corner between two rising edges counts one crossing, not two. No edges means outside.
bool CWSVGHelper::PolygonIsContainPoint(Vector2 point,
                                        const std::vector<SVGVerticesPair>& vertexs) {
    int count = 0;
    for (const SVGVerticesPair& e : vertexs)
        count += CrossesRight(point.x, point.y, e.v1->vector, e.v2->vector);
    return count % 2 == 1;
}

bool CWSVGHelper::PolygonIsContainPoint(Vector2 point, const std::vector<Vector2>& vertexs) {
    const size_t n = vertexs.size();
    // Without this, n - 1 below would wrap around for an empty list and read out of bounds.
    if (n == 0) return false;
    int count = 0;
    for (size_t i = 1; i < n; ++i)
        count += CrossesRight(point.x, point.y, vertexs[i - 1], vertexs[i]);
    count += CrossesRight(point.x, point.y, vertexs[n - 1], vertexs[0]);
    return count % 2 == 1;
}

bool CWSVGHelper::PolygonIsContainPointStr(Vector2 point, std::span<const strPair> vertexs) {
    int count = 0;
    for (const strPair& e : vertexs) count += CrossesRight(point.x, point.y, e.v1, e.v2);
    return count % 2 == 1;
}

float CWSVGHelper::disPoint2Line(Vector2 point1, Vector2 point2, Vector2 position) {
    return disPoint2Line(point1, point2, Length(point1, point2), position);
}

float CWSVGHelper::calcShortRadiu(Vector2 p, const std::vector<SVGVerticesPair>& vertexs) {
    // With no edges the result stays infinite, so callers must expect that for an empty outline.
    float best = std::numeric_limits<float>::infinity();
    for (const SVGVerticesPair& e : vertexs)
        best = std::min(best, disPoint2Line(e.v1->vector, e.v2->vector, p));
    return best;
}

float CWSVGHelper::calcShortRadiuStr(Vector2 p, std::span<const strPair> vertexs) {
    float best = std::numeric_limits<float>::infinity();
    for (const strPair& e : vertexs) best = std::min(best, disPoint2Line(e.v1, e.v2, p));
    return best;
}

// The tolerance is slightly more than one 8-bit step (1/255 is about 0.0039), so channel values
// 189 to 191 pass and 188 or 192 do not. Alpha is ignored.
bool CWSVGHelper::IsGray(Color color) {
    const float grey = 190.0f / 255.0f;
    auto near = [&](float v) { return std::fabs(v - grey) <= 0.004f; };
    return near(color.r) && near(color.g) && near(color.b);
}

std::vector<Vector2> CWSVGHelper::Calc(std::vector<SVGVerticesPair>& ListData) {
    while (!ListData.empty()) {
        std::vector<Vector2> points;
        // A copy, as is the assignment in the loop, because erasing from ListData would invalidate
        // a reference or iterator.
        SVGVerticesPair current = ListData.front();
        const int start = current.v1->Index;
        points.push_back(current.v1->vector);
        points.push_back(current.v2->vector);
        ListData.erase(ListData.begin());
        const size_t n = ListData.size();
        bool broken = false;
        // The loop stops one edge short. For an outline of four edges n is 3, so two more are
        // taken here and the block after the loop adds the last one, giving eight points.
        for (size_t step = 0; step + 1 < n && !ListData.empty(); ++step) {
            auto it = std::find_if(ListData.begin(), ListData.end(), [&](const SVGVerticesPair& e) {
                return e.v1->Index == current.v2->Index;
            });
            if (it == ListData.end()) {
                broken = true;
                break;
            }
            current = *it;
            points.push_back(current.v1->vector);
            points.push_back(current.v2->vector);
            ListData.erase(it);
        }
        if (broken) continue;
        if (current.v2->Index != start && !ListData.empty()) {
            points.push_back(ListData.front().v1->vector);
            points.push_back(ListData.front().v2->vector);
            ListData.erase(ListData.begin());
        }
        return points;
    }
    return {};
}

bool CWSVGHelper::PolygonWithLineYGetContact(Vector2 point, const std::vector<Vector2>& vertexs,
                                             std::vector<float>& ListL, std::vector<float>& ListR) {
    const size_t n = vertexs.size();
    int count = 0;
    // Each pair of points is one edge, matching what Calc returns. The modulo matters only for an
    // odd count, where the last point pairs with the first.
    for (size_t k = 0; k < n; k += 2) {
        const Vector2 a = vertexs[k], b = vertexs[(k + 1) % n];
        // A level edge has no single crossing and would divide by zero below.
        if (a.y == b.y) continue;
        if (point.y < std::min(a.y, b.y) || point.y > std::max(a.y, b.y)) continue;
        // Linear interpolation along the edge: from (0, 0) to (10, 20) at y 5 the crossing is at x
        // 2.5.
        const float xc = a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y);
        if (point.x < xc) {
            ListR.push_back(xc);
            ++count;
        } else {
            ListL.push_back(xc);
        }
    }
    std::sort(ListL.begin(), ListL.end());
    std::sort(ListR.begin(), ListR.end(), std::greater<float>());
    return count % 2 == 1;
}

std::vector<LineDataY> CWSVGHelper::CalcLineDataY(const std::vector<Vector2>& ListV) {
    std::vector<LineDataY> spans;
    if (ListV.empty()) return spans;
    float lo = ListV[0].y, hi = ListV[0].y;
    for (const Vector2& v : ListV) {
        lo = std::min(lo, v.y);
        hi = std::max(hi, v.y);
    }
    engine::Log::Info(fmt::format("UpY:{} DownY:{}", hi, lo));
    // One scan line per unit, starting at the lowest point and leaving out the top: heights from 0
    // to 2.5 are sampled at 0, 1 and 2.
    for (float y = lo; y < hi; y += 1) {
        // Fresh lists for each line, since the call appends to them and does not clear them.
        std::vector<float> L, R;
        const bool odd = PolygonWithLineYGetContact({0, y}, ListV, L, R);
        size_t l = 0, r = 0;
        if (odd && (L.empty() || R.empty())) {
            engine::Log::Info(fmt::format("(ListL.Count:{}", L.size()));
            engine::Log::Info(fmt::format("(ListR.Count:{}", R.size()));
        }
        if (odd && !L.empty() && !R.empty()) {
            spans.push_back({y, L[0], R[0]});
            l = r = 1;
        }
        for (; r + 1 < R.size(); r += 2) spans.push_back({y, R[r], R[r + 1]});
        for (; l + 1 < L.size(); l += 2) spans.push_back({y, L[l + 1], L[l]});
        // At 16777216, for example, adding 1 to a float rounds back to the same value and the loop
        // would never end.
        if (y + 1 == y) break;  // no progress at this magnitude
    }
    return spans;
}

}  // namespace Calderwyn
