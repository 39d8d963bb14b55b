/*
 * Cuts overlapping painted shapes into flat, non-overlapping regions, line work, region outlines
 * and the uncovered rest of the canvas. BuildPlanarMap has ShapePieces turn fills and strokes into
 * Clipper paths, and VisiblePieces reduce them to what shows from above. It then merges near fill
 * colours, joins pieces of equal colour, splits them into connected cells and folds slivers into
 * neighbours, before it orders the regions. Geometry stays on Clipper's integer grid until
 * ToPolygon converts it back to canvas units. After ShapePieces has applied each shape's fill
 * rule, the steps rely on non-zero winding with holes running opposite to their outer rings.
 */
#include "tools/picture-import/PlanarMap.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>

#include <clipper.hpp>

#include "tools/picture-import/ColourMerge.h"
#include "tools/picture-import/Conform.h"
#include "tools/picture-import/ImportError.h"

namespace picture_import {
namespace {

using ClipperLib::cInt;
using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;

// Canvas units to Clipper's integers: a power of two, so coordinates come back exactly.
constexpr double kScale = 64;
// Compared with each channel on a 0 to 1 scale: byte 30 (0.1176) is below it, byte 31 (0.1216) is
// not.
constexpr double kLineWorkLimit = 0.12;

// A colour in whole byte steps, so that equality and ordering are exact and it can serve as a map
// key.
struct Key {
    int r, g, b;
    auto operator<=>(const Key&) const = default;
};
Key KeyOf(Rgb c) {
    return {int(std::lround(c.r * 255)), int(std::lround(c.g * 255)), int(std::lround(c.b * 255))};
}
// KeyOf undoes this exactly, since k / 255 * 255 rounds back to k.
Rgb RgbOf(Key k) {
    return {k.r / 255.0, k.g / 255.0, k.b / 255.0};
}

// Rounds to the nearest 1/64 of a canvas unit: 10.3 becomes 659 and returns as 10.296875.
Path ToPath(const std::vector<Point>& points) {
    Path p;
    p.reserve(points.size());
    for (auto& pt : points)
        p.push_back({cInt(std::llround(pt.x * kScale)), cInt(std::llround(pt.y * kScale))});
    return p;
}
std::vector<Point> FromPath(const Path& p) {
    std::vector<Point> out;
    out.reserve(p.size());
    for (auto& q : p) out.push_back({q.X / kScale, q.Y / kScale});
    return out;
}

// Besides merging overlaps, this normalises the rings: outer ones come out with positive area,
// holes with negative. Split and AreaOf depend on those signs.
Paths Union(const Paths& a, ClipperLib::PolyFillType fill = ClipperLib::pftNonZero) {
    ClipperLib::Clipper c;
    c.AddPaths(a, ClipperLib::ptSubject, true);
    Paths out;
    c.Execute(ClipperLib::ctUnion, out, fill, fill);
    return out;
}
// Both operands are read with non-zero winding, so a hole must run opposite to its outer ring or
// it would be filled.
Paths Boolean(ClipperLib::ClipType type, const Paths& a, const Paths& b) {
    ClipperLib::Clipper c;
    c.AddPaths(a, ClipperLib::ptSubject, true);
    c.AddPaths(b, ClipperLib::ptClip, true);
    Paths out;
    c.Execute(type, out, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    return out;
}
// Net area in square canvas units: the signed sum lets holes subtract from their outer rings. A 10
// x 10 square is 640 x 640 on the grid, and 409600 / 4096 gives 100.
double AreaOf(const Paths& p) {
    double a = 0;
    for (auto& q : p) a += ClipperLib::Area(q);
    return std::fabs(a) / (kScale * kScale);
}

struct Box {
    cInt x0, y0, x1, y1;
    // Edges are inclusive, so boxes that merely touch overlap even with a margin of 0.
    bool Overlaps(const Box& o, cInt margin) const {
        return x0 - margin <= o.x1 && o.x0 - margin <= x1 && y0 - margin <= o.y1 &&
               o.y0 - margin <= y1;
    }
    bool Contains(const Box& o) const {
        return x0 <= o.x0 && y0 <= o.y0 && o.x1 <= x1 && o.y1 <= y1;
    }
};
Box BoxOf(const Paths& p) {
    // Without points the box stays inverted (x0 > x1), which Coverage tests for.
    Box b{INT64_MAX, INT64_MAX, INT64_MIN, INT64_MIN};
    for (auto& q : p)
        for (auto& pt : q) {
            b.x0 = std::min(b.x0, pt.X), b.y0 = std::min(b.y0, pt.Y);
            b.x1 = std::max(b.x1, pt.X), b.y1 = std::max(b.y1, pt.Y);
        }
    return b;
}

// Whether `hole` lies inside `outer`; vertices on the outer's boundary decide nothing.
bool Inside(const Path& hole, const Path& outer) {
    for (auto& pt : hole) {
        // PointInPolygon gives -1 on the boundary, 0 outside and 1 inside, so the first vertex off
        // the boundary decides. A hole with every vertex on the boundary counts as inside.
        const int r = ClipperLib::PointInPolygon(pt, outer);
        if (r != -1) return r == 1;
    }
    return true;
}

// Outer rings with their holes. Clipper's own polygon tree slows down badly on many small
// pieces, so holes are matched to the smallest outer ring around them here.
std::vector<std::pair<Path, Paths>> Split(const Paths& p) {
    // Merges touching and overlapping input first, so each positive ring is one connected piece.
    Paths rings = Union(p);
    struct Outer {
        std::size_t ring;
        Box box;
        double area;
    };
    std::vector<Outer> outers;
    std::vector<std::size_t> holes;
    for (std::size_t i = 0; i < rings.size(); ++i) {
        const double a = ClipperLib::Area(rings[i]);
        // The sign tells outer rings from holes; rings of zero area are dropped.
        if (a > 0) outers.push_back({i, BoxOf({rings[i]}), a});
        if (a < 0) holes.push_back(i);
    }
    std::vector<std::size_t> bySize(outers.size());
    std::iota(bySize.begin(), bySize.end(), 0);
    // Smallest first, so the first match is the innermost. With an island of area 100 inside the
    // hole of a ring of area 10000, a hole in the island fits both outer rings and goes to the
    // island.
    std::stable_sort(bySize.begin(), bySize.end(),
                     [&](std::size_t a, std::size_t b) { return outers[a].area < outers[b].area; });
    std::vector<Paths> holesOf(outers.size());
    for (std::size_t h : holes) {
        const Box hb = BoxOf({rings[h]});
        for (std::size_t o : bySize)
            if (outers[o].box.Contains(hb) && Inside(rings[h], rings[outers[o].ring])) {
                holesOf[o].push_back(rings[h]);
                break;
            }
    }
    std::vector<std::pair<Path, Paths>> out;
    // Results follow the order of the union's rings, not the size order, which only serves the
    // matching.
    for (std::size_t o = 0; o < outers.size(); ++o)
        out.push_back({rings[outers[o].ring], std::move(holesOf[o])});
    return out;
}

// What the pieces seen so far cover. At first one union of everything, as each piece is
// compared against all that lies above it. That grows with the square of the pieces, so past
// a bound on that work (far more than drawn artwork needs) the union is kept cut
// into tiles of a fixed grid over the pieces' bounds: a piece meets only the tiles it
// overlaps, whatever else is covered.
class Coverage {
  public:
    // `bounds` holds every piece; without pieces it is empty (inverted).
    explicit Coverage(const Box& bounds) : bounds_(bounds) {
        if (bounds.x0 > bounds.x1 || bounds.y0 > bounds.y1) bounds_ = {0, 0, 0, 0};
        // The + 1 makes up for the integer division, so that 16 tiles span the longer side: 1000 /
        // 16 + 1 is 63, and 16 * 63 is 1008.
        side_ = std::max<cInt>(
            1, std::max(bounds_.x1 - bounds_.x0, bounds_.y1 - bounds_.y0) / kTiles + 1);
    }
    bool empty() const { return empty_; }

    // `p` without what is covered.
    Paths Uncovered(const Paths& p) const {
        if (empty_) return p;
        if (tiles_.empty()) return Boolean(ClipperLib::ctDifference, p, whole_);
        // Tiles that `p` does not reach cannot change the difference, so only the overlapped ones
        // are passed to Clipper.
        Paths near;
        ForTiles(BoxOf(p), [&](std::size_t t, const Path&) {
            near.insert(near.end(), tiles_[t].begin(), tiles_[t].end());
        });
        return Boolean(ClipperLib::ctDifference, p, near);
    }
    void Add(const Paths& p) {
        empty_ = false;
        if (tiles_.empty()) {
            // The first piece goes through Union as well, so `whole_` starts in normalised form.
            whole_ = whole_.empty() ? Union(p) : Boolean(ClipperLib::ctUnion, whole_, p);
            // Each piece costs about the points of the union so far.
            for (auto& q : whole_) work_ += q.size();
            if (work_ <= kWholeWork) return;
            // A filled `tiles_` is what marks tile mode for the other methods, and nothing goes
            // back from it.
            tiles_.resize(std::size_t(kTiles) * kTiles);
            ForTiles(BoxOf(whole_), [&](std::size_t t, const Path& rect) {
                tiles_[t] = Boolean(ClipperLib::ctIntersection, whole_, {rect});
            });
            // The tiles now hold the coverage, and `whole_` is not read again.
            whole_.clear();
            return;
        }
        // Clipped to the tile before the union, so a large piece does not leave its full outline
        // in each tile it crosses.
        ForTiles(BoxOf(p), [&](std::size_t t, const Path& rect) {
            Paths part = Boolean(ClipperLib::ctIntersection, p, {rect});
            if (!part.empty()) tiles_[t] = Boolean(ClipperLib::ctUnion, tiles_[t], part);
        });
    }
    Paths All() const {
        if (tiles_.empty()) return whole_;
        Paths all;
        for (auto& t : tiles_) all.insert(all.end(), t.begin(), t.end());
        // The union dissolves the seams along tile edges, which would otherwise cut the covered
        // area into squares.
        return Union(all);
    }

  private:
    // Twice what the busiest built-in picture needs.
    static constexpr std::size_t kWholeWork = 4000000;
    static constexpr cInt kTiles = 16;

    template <typename F>
    void ForTiles(const Box& box, F&& f) const {
        // Clamping sends a coordinate outside the bounds to the nearest outer tile, matching the
        // stretched rectangles below.
        auto index = [&](cInt v, cInt origin) {
            return std::clamp<cInt>((v - origin) / side_, 0, kTiles - 1);
        };
        // An inverted box comes from empty paths and visits no tile.
        if (box.x0 > box.x1) return;
        for (cInt ty = index(box.y0, bounds_.y0); ty <= index(box.y1, bounds_.y0); ++ty)
            for (cInt tx = index(box.x0, bounds_.x0); tx <= index(box.x1, bounds_.x0); ++tx) {
                // The outer tiles reach past the bounds, so that nothing falls outside.
                const cInt far = std::numeric_limits<cInt>::max() / 4;
                // Neighbours share an edge exactly: tile 3 ends and tile 4 begins at the origin
                // plus 4 * side_, leaving neither gap nor overlap.
                const cInt x0 = tx == 0 ? -far : bounds_.x0 + tx * side_;
                const cInt x1 = tx == kTiles - 1 ? far : bounds_.x0 + (tx + 1) * side_;
                const cInt y0 = ty == 0 ? -far : bounds_.y0 + ty * side_;
                const cInt y1 = ty == kTiles - 1 ? far : bounds_.y0 + (ty + 1) * side_;
                // Tiles are numbered row by row, so row 2, column 3 is 2 * 16 + 3 = 35.
                f(std::size_t(ty * kTiles + tx), Path{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
            }
    }

    Box bounds_;
    cInt side_ = 1;
    bool empty_ = true;
    // Holds the coverage until `work_` passes kWholeWork; from then on `tiles_` does.
    Paths whole_;
    std::vector<Paths> tiles_;
    // Running sum of the union's point count after each Add. A union that stays at 4000 points
    // reaches the bound after 1000 calls, and the next call switches to tiles.
    std::size_t work_ = 0;
};

Polygon ToPolygon(const Path& outer, const Paths& holes) {
    Polygon p;
    p.outer = FromPath(outer);
    for (auto& h : holes) p.holes.push_back(FromPath(h));
    return p;
}

// A single-coloured area. `line` keeps it out of colour merging and of the regions; an alpha below
// 1 makes VisiblePieces treat it as a filter.
struct Piece {
    Key colour;
    bool line;
    Paths paths;
    double alpha = 1;
};

// Works on bytes, channel by channel: black at alpha 0.5 over white gives 127.5, rounded to 128.
Key Blend(Key over, Key under, double alpha) {
    auto mix = [&](int a, int b) { return int(std::lround(a * alpha + b * (1 - alpha))); };
    return {mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b)};
}

// The artwork's shapes as filled pieces in painter's order: each fill, then its stroke.
std::vector<Piece> ShapePieces(const Artwork& art, const PlanarMapOptions& o) {
    std::vector<Piece> pieces;
    for (const Shape& s : art.shapes) {
        if (s.fill) {
            Paths p;
            // Fewer than three points enclose no area. Open subpaths are filled as if closed.
            for (auto& sp : s.paths)
                if (sp.points.size() >= 3) p.push_back(ToPath(sp.points));
            p = Union(p, s.fillRule == FillRule::EvenOdd ? ClipperLib::pftEvenOdd
                                                         : ClipperLib::pftNonZero);
            if (!p.empty())
                // A translucent dark fill is a shadow: its blend decides what it becomes.
                pieces.push_back({KeyOf(*s.fill), IsLineWorkColour(*s.fill) && s.fillAlpha >= 1, p,
                                  s.fillAlpha});
        }
        if (s.stroke) {
            const auto join = s.join == LineJoin::Round   ? ClipperLib::jtRound
                              : s.join == LineJoin::Bevel ? ClipperLib::jtSquare
                                                          : ClipperLib::jtMiter;
            const auto openEnd = s.cap == LineCap::Round    ? ClipperLib::etOpenRound
                                 : s.cap == LineCap::Square ? ClipperLib::etOpenSquare
                                                            : ClipperLib::etOpenButt;
            // Offsetting happens on the integer grid, so the arc tolerance is scaled too; the
            // miter limit is a ratio and is not.
            ClipperLib::ClipperOffset offset(std::max(1.0, s.miterLimit), o.arcTolerance * kScale);
            for (auto& sp : s.paths) {
                if (sp.points.size() < 2) continue;
                offset.AddPath(ToPath(sp.points), join,
                               sp.closed ? ClipperLib::etClosedLine : openEnd);
            }
            Paths p;
            // The offset goes to both sides of the path, hence half the width: a stroke of 3 is
            // offset by 96 grid units.
            offset.Execute(p, s.strokeWidth / 2 * kScale);
            // A stroke counts as line work whatever its colour, unlike a fill, which must be dark
            // and opaque.
            if (!p.empty()) pieces.push_back({KeyOf(*s.stroke), true, p, s.strokeAlpha});
        }
    }
    return pieces;
}

// Top shape first: each keeps only what no later shape covers. A translucent shape becomes a
// filter over what lies under it: the shapes below show through it in blended colours, and
// where nothing is below it is blended over the white page.
std::vector<Piece> VisiblePieces(std::vector<Piece> pieces, Paths& coveredPaths) {
    struct Filter {
        Piece piece;
        Box box;
    };
    std::vector<Filter> filters;
    Box bounds{INT64_MAX, INT64_MAX, INT64_MIN, INT64_MIN};
    for (auto& p : pieces) {
        const Box b = BoxOf(p.paths);
        bounds = {std::min(bounds.x0, b.x0), std::min(bounds.y0, b.y0), std::max(bounds.x1, b.x1),
                  std::max(bounds.y1, b.y1)};
    }
    Coverage covered(bounds);
    // Kept apart from `covered` because a filter must not hide the shapes beneath it.
    Coverage filtered(bounds);  // the union of the filters, which are kept apart
    std::vector<Piece> visible;
    // The result counts as line work if either side was, or if the blend itself comes out dark
    // enough. Its alpha is 1, as the translucency is now part of the colour.
    auto addBlend = [&](const Piece& f, Key under, bool underLine, Paths paths) {
        const Key c = Blend(f.colour, under, f.alpha);
        visible.push_back(
            {c, f.line || underLine || IsLineWorkColour(RgbOf(c)), std::move(paths), 1});
    };
    // Runs from the topmost piece down, so `covered` holds just the opaque pieces above the
    // current one.
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
        Paths seen = covered.Uncovered(it->paths);
        if (seen.empty()) continue;
        if (it->alpha < 1) {
            // Where an upper filter lies already, this one is left out.
            Paths own = filtered.Uncovered(seen);
            if (!own.empty()) {
                // Only the part free of other filters is kept, so filters never overlap and a
                // point is tinted at most once. The order in which they are applied below
                // therefore does not matter.
                filtered.Add(own);
                const Box box = BoxOf(own);
                filters.push_back({{it->colour, it->line, std::move(own), it->alpha}, box});
            }
            continue;
        }
        if (!filters.empty()) {
            const Box box = BoxOf(seen);
            // Each filter takes its share out of `seen` as a blended piece; what is left after the
            // loop shows in the piece's own colour.
            for (const Filter& f : filters) {
                if (!f.box.Overlaps(box, 0)) continue;
                Paths under = Boolean(ClipperLib::ctIntersection, seen, f.piece.paths);
                if (under.empty()) continue;
                addBlend(f.piece, it->colour, it->line, std::move(under));
                seen = Boolean(ClipperLib::ctDifference, seen, f.piece.paths);
            }
        }
        if (!seen.empty()) visible.push_back({it->colour, it->line, std::move(seen), 1});
        // Adding the whole piece covers the same area as adding the visible part, since the rest
        // was covered already.
        covered.Add(it->paths);
    }
    // By now `covered` holds every opaque piece, so what remains of a filter lies over bare page.
    // This must run before the filters are added to `covered`, or they would hide themselves.
    for (const Filter& f : filters) {
        Paths bare = covered.Uncovered(f.piece.paths);
        if (!bare.empty()) addBlend(f.piece, {255, 255, 255}, false, std::move(bare));
    }
    for (const Filter& f : filters) covered.Add(f.piece.paths);
    coveredPaths = covered.All();
    // Collected from the top down; reversing restores painter's order, which later decides the
    // order of first appearance.
    std::reverse(visible.begin(), visible.end());
    return visible;
}

// Too small, or too thin to survive losing half of minWidth on each side. With a minWidth of 4, a
// strip 3 wide vanishes and one 5 wide leaves a core of 1.
bool IsSliver(const Paths& p, const PlanarMapOptions& o) {
    if (AreaOf(p) < o.minArea) return true;
    ClipperLib::ClipperOffset erode;
    erode.AddPaths(p, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    Paths rest;
    erode.Execute(rest, -o.minWidth / 2 * kScale);
    return rest.empty();
}

// One connected area of one colour. `box` and `area` are derived from `paths` and must be
// refreshed when it changes. `gone` marks cells that were folded away or dropped; they stay in the
// vector so that indices remain valid.
struct Cell {
    Key colour;
    bool line;
    Paths paths;
    Box box;
    double area;
    bool sliver = false;
    bool gone = false;
};

// Folds every sliver into the largest neighbour it touches (line work included); a sliver
// that touches nothing is dropped.
void FoldSlivers(std::vector<Cell>& cells) {
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i].sliver) order.push_back(i);
    // Smallest first, so a later sliver can meet a neighbour that has already grown by an earlier
    // fold.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return cells[a].area < cells[b].area; });
    // Half a canvas unit, 32 grid units: cells closer than this count as touching.
    const cInt margin = cInt(kScale / 2);
    for (std::size_t si : order) {
        Cell& s = cells[si];
        // Cells that share only an edge have an empty intersection, so the sliver is grown a
        // little to make contact measurable as area.
        ClipperLib::ClipperOffset grow;
        grow.AddPaths(s.paths, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
        Paths grown;
        grow.Execute(grown, double(margin));
        std::size_t best = cells.size();
        for (std::size_t j = 0; j < cells.size(); ++j) {
            const Cell& c = cells[j];
            // Other slivers are no targets, so a sliver surrounded only by slivers is dropped.
            if (j == si || c.gone || c.sliver || !s.box.Overlaps(c.box, margin)) continue;
            // The area test comes before the costly intersection, and on equal areas the earlier
            // cell wins.
            if (best < cells.size() && c.area <= cells[best].area) continue;
            if (!Boolean(ClipperLib::ctIntersection, grown, c.paths).empty()) best = j;
        }
        s.gone = true;
        if (best == cells.size()) continue;
        Cell& n = cells[best];
        // The neighbour keeps its colour and line flag, so the sliver is painted over in effect.
        // Area and box are renewed because later slivers compare against them.
        n.paths = Boolean(ClipperLib::ctUnion, n.paths, s.paths);
        n.area = AreaOf(n.paths);
        n.box = BoxOf(n.paths);
    }
}

}  // namespace

bool IsLineWorkColour(Rgb c) {
    return c.r < kLineWorkLimit && c.g < kLineWorkLimit && c.b < kLineWorkLimit;
}

PlanarMap BuildPlanarMap(const Artwork& art, const PlanarMapOptions& o) {
    Paths covered;
    std::vector<Piece> visible = VisiblePieces(ShapePieces(art, o), covered);

    // Near colours of the fills become one, weighted by how much of each shows.
    std::map<Key, double> areaOf;
    // Keeps the order of first appearance, which the sorted map loses; it also ties each entry to
    // its index in `merged`.
    std::vector<Key> firstSeen;
    for (auto& p : visible) {
        if (p.line) continue;
        if (!areaOf.count(p.colour)) firstSeen.push_back(p.colour);
        areaOf[p.colour] += AreaOf(p.paths);
    }
    // Checked on the fill colours before merging; line work colours do not count.
    if (firstSeen.size() > o.maxVisibleColours)
        throw ImportError("", "the artwork shows more than " + std::to_string(o.maxVisibleColours) +
                                  " colours (translucent shapes blend into new ones)");
    std::vector<WeightedColour> weighted;
    for (auto& k : firstSeen) weighted.push_back({RgbOf(k), areaOf[k]});
    const std::vector<Rgb> merged = MergeColours(weighted, o.mergeDistance, o.maxColours);
    std::map<Key, Key> mapped;
    for (std::size_t i = 0; i < firstSeen.size(); ++i) {
        Key k = KeyOf(merged[i]);
        // The game draws this grey invisible; a picture's own grey stays visible.
        if (k.r == 191 && k.g == 191 && k.b == 191) k = {192, 192, 192};
        mapped[firstSeen[i]] = k;
    }

    // Touching pieces of one colour become one region.
    std::map<std::pair<bool, Key>, Paths> byColour;
    std::vector<std::pair<bool, Key>> colourOrder;
    for (auto& p : visible) {
        // Line work keeps its unmerged colour. The flag in the key keeps a line and a fill of the
        // same colour in separate groups.
        const auto key = std::make_pair(p.line, p.line ? p.colour : mapped[p.colour]);
        auto& dst = byColour[key];
        // Visible pieces never have empty paths, so an empty entry means the key is new.
        if (dst.empty()) colourOrder.push_back(key);
        dst.insert(dst.end(), p.paths.begin(), p.paths.end());
    }
    std::vector<Cell> cells;
    for (auto& key : colourOrder)
        for (auto& [outer, holes] : Split(byColour[key])) {
            // An outer ring followed by its holes, with orientations kept, so that AreaOf gives
            // the net area.
            Paths p{outer};
            p.insert(p.end(), holes.begin(), holes.end());
            Cell c{key.second, key.first, p, BoxOf(p), AreaOf(p)};
            // Line work is never a sliver: it can absorb slivers but is not folded away, however
            // thin.
            c.sliver = !c.line && IsSliver(p, o);
            cells.push_back(std::move(c));
        }
    // Must come before the palette is built, so that a colour found only in slivers does not enter
    // it.
    FoldSlivers(cells);

    PlanarMap map;
    map.outlineColour = o.outlineColour;
    std::map<Key, double> colourArea;
    std::map<Key, std::size_t> colourFirst;
    for (auto& c : cells) {
        if (c.gone || c.line) continue;
        colourArea[c.colour] += c.area;
        // emplace leaves an existing entry alone, so each colour keeps the rank of its first cell:
        // 0, 1, 2 and so on.
        colourFirst.emplace(c.colour, colourFirst.size());
    }
    std::vector<Key> palette;
    for (auto& [k, a] : colourArea) palette.push_back(k);
    // Largest total area first. Ties go to the colour that appeared first, not to the order of the
    // channel values.
    std::stable_sort(palette.begin(), palette.end(), [&](const Key& a, const Key& b) {
        if (colourArea[a] != colourArea[b]) return colourArea[a] > colourArea[b];
        return colourFirst[a] < colourFirst[b];
    });
    map.colours = static_cast<int>(palette.size());
    // Collects the rings of the regions of every colour and is executed once after the loop, so
    // overlapping strokes come out merged.
    ClipperLib::ClipperOffset outline(2, o.arcTolerance * kScale);
    for (const Key& k : palette) {
        std::vector<Region> regions;
        for (auto& c : cells) {
            if (c.gone || c.line || !(c.colour == k)) continue;
            // A fold may have joined parts that only came near each other.
            for (auto& [outer, holes] : Split(c.paths)) {
                Paths p{outer};
                p.insert(p.end(), holes.begin(), holes.end());
                const double area = AreaOf(p);
                if (area < o.minArea) continue;
                regions.push_back({RgbOf(k), ToPolygon(outer, holes), area});
                // etClosedLine strokes both sides of a ring, holes included. Neighbours both add
                // their common edge, and the two strokes fall on each other.
                outline.AddPaths(p, ClipperLib::jtRound, ClipperLib::etClosedLine);
            }
        }
        // Reading order inside a colour: top to bottom, then left to right.
        std::stable_sort(regions.begin(), regions.end(), [](const Region& a, const Region& b) {
            // The topmost vertex, leftmost on a tie, in y-down canvas space. outer[0] exists
            // because Split returns only rings with positive area.
            auto top = [](const Region& r) {
                Point t = r.shape.outer[0];
                for (auto& p : r.shape.outer)
                    if (p.y < t.y || (p.y == t.y && p.x < t.x)) t = p;
                return t;
            };
            const Point ta = top(a), tb = top(b);
            return ta.y != tb.y ? ta.y < tb.y : ta.x < tb.x;
        });
        for (auto& r : regions) map.regions.push_back(std::move(r));
    }
    const cInt w = cInt(std::llround(art.width * kScale)),
               h = cInt(std::llround(art.height * kScale));
    // Whatever part of the canvas no piece covers, filters included, becomes boundary polygons.
    const Paths canvas{{{0, 0}, {w, 0}, {w, h}, {0, h}}};
    for (auto& [outer, holes] : Split(Boolean(ClipperLib::ctDifference, canvas, covered)))
        map.boundary.push_back(ToPolygon(outer, holes));
    // Rounding leaves neighbours up to a unit of Clipper's grid apart; two units are safe.
    std::vector<Polygon*> all;
    for (auto& r : map.regions) all.push_back(&r.shape);
    for (auto& b : map.boundary) all.push_back(&b);
    ConformBoundaries(all, 2 / kScale);
    Paths outlines;
    // Traced from the rings gathered before conforming. Half the width goes to each side, so the
    // outline is centred on the region's edge.
    outline.Execute(outlines, o.outlineWidth / 2 * kScale);
    for (auto& [outer, holes] : Split(outlines)) map.outlines.push_back(ToPolygon(outer, holes));

    // Line colours follow their first appearance among the visible pieces. Fill keys share this
    // list and are skipped.
    for (auto& key : colourOrder) {
        if (!key.first) continue;
        LineWork lw{RgbOf(key.second), {}};
        for (auto& c : cells)
            if (!c.gone && c.line && c.colour == key.second) {
                // Split again, as a cell may have taken in slivers since it was made.
                for (auto& [outer, holes] : Split(c.paths))
                    lw.shapes.push_back(ToPolygon(outer, holes));
            }
        if (!lw.shapes.empty()) map.lineWork.push_back(std::move(lw));
    }
    return map;
}

}  // namespace picture_import
