#pragma once
// Where two drawings of a cached subtree's picture differ. Each drawing is kept as the list of
// its draws in order: which part of which graphic in which pass, with its render state, matrix,
// alpha, mesh version and world bounds, drawn or culled. Redrawing only where the lists differ
// (cleared and drawn again in the same order) gives the pixels of a whole redraw: a draw that
// came, went or changed its place in the order damages its bounds; one whose state, matrix,
// alpha or mesh changed damages its bounds old and new; one whose mesh only took new colours
// on some vertices damages only the bounds of the triangles that use them.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Affine2D.h"
#include "engine/render/DrawCommand.h"

namespace engine {

struct PictureDraw {
    std::uint64_t key = 0;    // the part drawn and its pass
    std::uint64_t stamp = 0;  // the part's mesh version
    // Since version `recolorBase` the mesh changed only in the colours of vertices whose
    // triangles lie in `recolored` (world; empty when none).
    std::uint64_t recolorBase = 0;
    std::optional<Rect> recolored;
    Rect bounds;  // world
    RenderState state;
    Affine2D model;
    float alpha = 1;
    int command = -1;  // its index in the draw list; -1 where it was culled
    // Of the drawing being made only: the local bounds of each run of kChunkTriangles
    // triangles of a large mesh, or null.
    const std::vector<Rect>* chunks = nullptr;
    static constexpr std::uint32_t kChunkTriangles = 256;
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

}  // namespace engine
