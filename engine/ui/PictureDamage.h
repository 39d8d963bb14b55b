#pragma once
// Where two drawings of a cached subtree's picture differ. Each drawing is kept as the list of
// its draws in order: which part of which graphic in which pass, with its render state, matrix,
// alpha, mesh version and world bounds, drawn or culled. Redrawing only where the lists differ
// (cleared and drawn again in the same order) gives the pixels of a whole redraw: a draw that
// came, went or changed its place in the order damages its bounds; one whose state, matrix,
// alpha or mesh changed damages its bounds old and new; one whose mesh changed only on some
// triangles (new colours on some vertices, a region's triangles taken out or put in) damages
// only the bounds of those triangles.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Affine2D.h"
#include "engine/render/DrawCommand.h"
#include "engine/render/MeshData.h"

namespace engine {

struct PictureDraw {
    std::uint64_t key = 0;    // the part drawn and its pass
    std::uint64_t stamp = 0;  // the part's mesh version
    // Since version `changeBase` the mesh changed only on triangles that lie in `changed`
    // (world; empty when none).
    std::uint64_t changeBase = 0;
    std::optional<Rect> changed;
    std::uint64_t look = 0;  // bumps with every change told of its material's values
    Rect bounds;             // world
    RenderState state;
    Affine2D model;
    float alpha = 1;
    int command = -1;  // its index in the draw list; -1 where it was culled
    // Of the drawing being made only: the local bounds of each run of kChunkTriangles
    // triangles of a large mesh, or null.
    const std::vector<Rect>* chunks = nullptr;
    static constexpr std::uint32_t kChunkTriangles = 64;
};

// Makes the key of one pass of a part: its id, and what the pass does to the stencil.
std::uint64_t PictureDrawKey(std::uint64_t partId, const StencilState& stencil, bool colorWrite,
                             bool maskWrite);

// A few world rects that together cover every place added: a rect that overlaps one already
// there is merged with it, and past `kMaxRects` the two whose union grows least are merged.
class DamageRects {
  public:
    static constexpr size_t kMaxRects = 8;
    void Add(Rect r);
    const std::vector<Rect>& rects() const { return rects_; }
    bool empty() const { return rects_.empty(); }

  private:
    std::vector<Rect> rects_;
};

// Where `now` draws differently from `before`.
DamageRects PictureDamage(const std::vector<PictureDraw>& before,
                          const std::vector<PictureDraw>& now);

// Grows `into` by `r` (empty: r itself).
void Include(std::optional<Rect>& into, Rect r);

// Grows `into` by the local bounds of the triangles of `mesh` that use a vertex in
// [first, first + count).
void IncludeTrianglesUsing(const MeshData& mesh, size_t first, size_t count,
                           std::optional<Rect>& into);

// Grows `into` by the local bounds of the triangles where `now` differs from `was`: all but
// the runs of triangles the two share at their start and at their end, compared corner by
// corner (a rebuilt mesh that lost or gained one region's triangles differs there only).
void IncludeChangedTriangles(const MeshData& was, const MeshData& now, std::optional<Rect>& into);

}  // namespace engine
