/*
 * Compares two ordered lists of draws and collects the world rects that must be redrawn. Draws are
 * paired by key, pairs that kept their order are compared field by field, and the rest damage
 * their whole bounds. The rects gather in a small set that merges them as they arrive, so it may
 * cover more than what changed but not less. Separate helpers work out, in mesh space, which
 * triangles of a mesh changed.
 */
#include "engine/ui/PictureDamage.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

namespace {

bool SameMap(const Affine2D& x, const Affine2D& y) {
    return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}

// What a pair of draws of one part, before and now, damages.
void Compare(const PictureDraw& was, const PictureDraw& is, DamageRects& damage) {
    // Only whether each draw was culled is compared, not its command index, because that index
    // shifts when other draws come or go.
    const bool same = was.state == is.state && SameMap(was.model, is.model) &&
                      was.alpha == is.alpha && was.look == is.look &&
                      (was.command < 0) == (is.command < 0);
    if (same && was.stamp == is.stamp && was.bounds == is.bounds) return;
    // The known changes must reach back at least to the version last drawn. With changeBase 5 and
    // an old stamp of 7 they do; with changeBase 9 the changes between 7 and 9 are unknown, so the
    // full bounds are damaged.
    if (same && is.changeBase <= was.stamp) {
        // Since it was drawn its mesh changed only on some triangles: where they lie.
        if (is.changed) damage.Add(*is.changed);
        return;
    }
    damage.Add(was.bounds);
    damage.Add(is.bounds);
}

// Each draw's index by its key; false when a key comes twice (the lists cannot be paired).
bool Index(const std::vector<PictureDraw>& draws, std::unordered_map<std::uint64_t, size_t>& at) {
    // On a duplicate key the map is left partly filled, so the caller must not use it after false.
    at.reserve(draws.size());
    for (size_t i = 0; i < draws.size(); ++i)
        if (!at.emplace(draws[i].key, i).second) return false;
    return true;
}

}  // namespace

std::uint64_t PictureDrawKey(std::uint64_t partId, const StencilState& stencil, bool colorWrite,
                             bool maskWrite) {
    // Packs the fields side by side: part 5, ref 1, pass 2, colour write only gives 327680 + 256 +
    // 8 + 1 = 327945. Keys stay distinct while ref is below 256, pass below 64 and the id fits in
    // 48 bits.
    return partId << 16 | std::uint64_t{stencil.ref} << 8 |
           std::uint64_t{static_cast<std::uint8_t>(stencil.pass)} << 2 |
           std::uint64_t{maskWrite} << 1 | std::uint64_t{colorWrite};
}

void Include(std::optional<Rect>& into, Rect r) {
    // The optional keeps "nothing yet" apart from a real rect at the origin, which would otherwise
    // stretch every result to include that point.
    if (!into) {
        into = r;
        return;
    }
    into = Rect::MinMax(std::min(into->xMin(), r.xMin()), std::min(into->yMin(), r.yMin()),
                        std::max(into->xMax(), r.xMax()), std::max(into->yMax(), r.yMax()));
}

namespace {
Rect Union(Rect a, Rect b) {
    std::optional<Rect> u = a;
    Include(u, b);
    return *u;
}

float Area(Rect r) {
    return r.width * r.height;
}

// Edges that only touch count as meeting, so rects without area can be merged too.
bool Meet(Rect a, Rect b) {
    return a.xMin() <= b.xMax() && b.xMin() <= a.xMax() && a.yMin() <= b.yMax() &&
           b.yMin() <= a.yMax();
}
}  // namespace

void DamageRects::Add(Rect r) {
    // The scan starts over after each merge, since the grown rect may now meet one that was passed
    // before. Once it ends, no two rects in the set meet.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < rects_.size(); ++i)
            if (Meet(rects_[i], r)) {
                r = Union(r, rects_[i]);
                rects_.erase(rects_.begin() + static_cast<long>(i));
                merged = true;
                break;
            }
    }
    rects_.push_back(r);
    if (rects_.size() <= kMaxRects) return;
    size_t a = 0, b = 1;
    float best = 0;
    for (size_t i = 0; i < rects_.size(); ++i)
        for (size_t j = i + 1; j < rects_.size(); ++j) {
            // The cost of a merge is the area it would redraw needlessly. Two 10 by 10 rects with
            // a gap of 5 between them in a row cost 250 - 100 - 100 = 50.
            const float grows =
                Area(Union(rects_[i], rects_[j])) - Area(rects_[i]) - Area(rects_[j]);
            if ((i == 0 && j == 1) || grows < best) best = grows, a = i, b = j;
        }
    const Rect u = Union(rects_[a], rects_[b]);
    // b is always above a, so erasing b first leaves index a valid.
    rects_.erase(rects_.begin() + static_cast<long>(b));
    rects_.erase(rects_.begin() + static_cast<long>(a));
    // Goes through Add again because the union may meet other rects. Nine rects minus two plus the
    // union make at most eight, so this does not recurse further.
    Add(u);
}

void IncludeTrianglesUsing(const MeshData& mesh, size_t first, size_t count,
                           std::optional<Rect>& into) {
    const auto& idx = mesh.indices;
    const auto& pos = mesh.positions;
    // Testing v >= first beforehand keeps the unsigned subtraction from wrapping, and subtracting
    // avoids an overflow of first + count. First 4 with count 4 selects vertices 4 to 7.
    auto changed = [&](std::uint32_t v) { return v >= first && v - first < count; };
    for (size_t t = 0; t + 2 < idx.size(); t += 3) {
        if (!changed(idx[t]) && !changed(idx[t + 1]) && !changed(idx[t + 2])) continue;
        // One changed vertex affects the whole triangle, so all three corners count; indices past
        // the positions are skipped.
        for (size_t k = t; k < t + 3; ++k)
            if (idx[k] < pos.size()) Include(into, {pos[idx[k]].x, pos[idx[k]].y, 0, 0});
    }
}

namespace {
// One corner of a triangle as drawn: what its vertex holds, short arrays read as the draw
// layer reads them.
bool SameCorner(const MeshData& a, std::uint32_t i, const MeshData& b, std::uint32_t j) {
    // An index without a position equals nothing, so its triangle is treated as changed.
    if (i >= a.positions.size() || j >= b.positions.size()) return false;
    const Vector3 &p = a.positions[i], &q = b.positions[j];
    if (p.x != q.x || p.y != q.y || p.z != q.z) return false;
    const Color32 white{255, 255, 255, 255};
    // A missing colour reads as white, so a mesh without colours equals one that is explicitly
    // white.
    if ((i < a.colors.size() ? a.colors[i] : white) != (j < b.colors.size() ? b.colors[j] : white))
        return false;
    for (auto uv : {&MeshData::uv0, &MeshData::uv1, &MeshData::uv2, &MeshData::uv3}) {
        const Vector2 u = i < (a.*uv).size() ? (a.*uv)[i] : Vector2{};
        const Vector2 v = j < (b.*uv).size() ? (b.*uv)[j] : Vector2{};
        if (u.x != v.x || u.y != v.y) return false;
    }
    return true;
}

bool SameTriangle(const MeshData& a, size_t s, const MeshData& b, size_t t) {
    return SameCorner(a, a.indices[s], b, b.indices[t]) &&
           SameCorner(a, a.indices[s + 1], b, b.indices[t + 1]) &&
           SameCorner(a, a.indices[s + 2], b, b.indices[t + 2]);
}

// The range is half open and counts indices, not triangles.
void IncludeTriangles(const MeshData& m, size_t from, size_t to, std::optional<Rect>& into) {
    for (size_t k = from; k < to; ++k)
        if (m.indices[k] < m.positions.size()) {
            const Vector3& p = m.positions[m.indices[k]];
            Include(into, {p.x, p.y, 0, 0});
        }
}
}  // namespace

void IncludeChangedTriangles(const MeshData& was, const MeshData& now, std::optional<Rect>& into) {
    const size_t a = was.indices.size() / 3, b = now.indices.size() / 3;
    size_t head = 0, tail = 0;
    while (head < a && head < b && SameTriangle(was, head * 3, now, head * 3)) ++head;
    // The tail may not reach into the head, or one triangle would be matched twice. Going from T T
    // to T T T gives head 2 and tail 0, so the third T is reported as added.
    while (tail < a - head && tail < b - head &&
           SameTriangle(was, (a - 1 - tail) * 3, now, (b - 1 - tail) * 3))
        ++tail;
    IncludeTriangles(was, head * 3, (a - tail) * 3, into);
    IncludeTriangles(now, head * 3, (b - tail) * 3, into);
}

DamageRects PictureDamage(const std::vector<PictureDraw>& before,
                          const std::vector<PictureDraw>& now) {
    DamageRects damage;
    std::unordered_map<std::uint64_t, size_t> inBefore, inNow;
    // Without unique keys there is no pairing, so everything in both lists is damaged.
    if (!Index(before, inBefore) || !Index(now, inNow)) {
        for (const auto* list : {&before, &now})
            for (const PictureDraw& d : *list) damage.Add(d.bounds);
        return damage;
    }
    // The draws of both lists in one pass, paired by key: those paired in order keep their
    // order to each other; every other one (new, gone, or moved past others) damages its
    // bounds, old and new. Of two draws that both moved, the one that moved farther is taken
    // as the one that moved.
    std::vector<char> takenBefore(before.size(), 0), takenNow(now.size(), 0);
    size_t i = 0, j = 0;
    auto moved = [&](const PictureDraw& was, const PictureDraw& is) {
        damage.Add(was.bounds);
        damage.Add(is.bounds);
    };
    while (i < before.size() || j < now.size()) {
        // Already handled as the partner of a draw that moved.
        if (i < before.size() && takenBefore[i]) {
            ++i;
            continue;
        }
        if (j < now.size() && takenNow[j]) {
            ++j;
            continue;
        }
        if (i == before.size()) {
            damage.Add(now[j++].bounds);  // new, past the end of the old list
            continue;
        }
        if (j == now.size()) {
            damage.Add(before[i++].bounds);  // gone
            continue;
        }
        if (before[i].key == now[j].key) {
            Compare(before[i++], now[j++], damage);
            continue;
        }
        // The keys differ, so look up where each of the two draws sits in the other list.
        auto there = inNow.find(before[i].key);
        auto here = inBefore.find(now[j].key);
        if (here == inBefore.end()) {
            damage.Add(now[j++].bounds);  // new
        } else if (there == inNow.end()) {
            damage.Add(before[i++].bounds);  // gone
        } else if (static_cast<long>(there->second) - static_cast<long>(j) >
                   static_cast<long>(here->second) - static_cast<long>(i)) {
            moved(before[i++], now[there->second]);
            // Marks the partner so that the walk skips it later instead of reporting it as new.
            takenNow[there->second] = 1;
        } else {
            moved(before[here->second], now[j++]);
            takenBefore[here->second] = 1;
        }
    }
    return damage;
}

}  // namespace engine
