/*
 * Packs a planar map into sprite layers, writes them into a bundle held in memory and fills in the
 * catalogue entry. BuildPicture sends each polygon through a LayerSet, which tessellates it and
 * appends it to the newest Layer of its set; ToPayload then turns finished layers into sprites.
 * Draw order follows insertion order, so the canvas boundary goes in before the regions, region
 * outlines before the artwork's line work, and colour layers before line layers. Any failure
 * leaves by ImportError, so a returned Picture is complete.
 */
#include "tools/picture-import/PictureBuilder.h"

#include <algorithm>
#include <cmath>

#include "data/CGraphData.h"
#include "engine/bundle/BundleWriter.h"
#include "tools/picture-import/ImportError.h"
#include "tools/picture-import/LabelRoom.h"
#include "tools/picture-import/Tessellator.h"

namespace picture_import {
namespace {

// Channels are clamped before rounding, so 1.2 gives 255 and cannot wrap round in the byte. Alpha
// is fixed at opaque.
engine::Color32 ToColor32(Rgb c) {
    auto byte = [](double v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
    };
    return {byte(c.r), byte(c.g), byte(c.b), 255};
}

// `colours` runs parallel to `mesh.vertices`, and the triangles index this layer's own vertices
// from 0.
struct Layer {
    std::string name;
    Mesh mesh;
    std::vector<engine::Color32> colours;  // per vertex
};

// Only the newest layer grows: a small mesh never goes back into an earlier layer with room left,
// which keeps the draw order equal to the order of the Add calls. `out_` is a reference, so the
// vector must outlive the set.
class LayerSet {
  public:
    LayerSet(std::string prefix, std::vector<Layer>& out) : prefix_(std::move(prefix)), out_(out) {}

    // One polygon's mesh, whole, in the current layer or a new one when it would not fit.
    // Of a numbered region, pieces too small to hold a number become black line work. True
    // when a numbered piece is left.
    bool Add(const Polygon& polygon, Rgb colour, const std::string& what, bool numbered = false) {
        // Tessellated on its own first, because the vertex count decides which layer takes it.
        Mesh mesh;
        std::string error;
        if (!Tessellate(polygon, mesh, error)) throw ImportError(what, error);
        if (mesh.triangles.empty()) return false;
        // A mesh is never split between layers, so one that exceeds the limit alone cannot be
        // placed at all.
        if (mesh.vertices.size() > kMaxLayerVertices)
            throw ImportError(what, "a single region needs more than " +
                                        std::to_string(kMaxLayerVertices) + " vertices");
        // A layer with 60000 vertices and a mesh of 6000 would make 66000, over 65535, so a new
        // layer starts; a sum of exactly 65535 still fits. The -1 start value makes the first mesh
        // open a layer.
        if (current_ < 0 ||
            out_[current_].mesh.vertices.size() + mesh.vertices.size() > kMaxLayerVertices) {
            current_ = static_cast<int>(out_.size());
            out_.push_back({prefix_ + std::to_string(count_++), {}, {}});
        }
        // Taken only after the push_back above, which may move the layers in memory.
        Layer& l = out_[current_];
        // Shifts the mesh's indices past the vertices already here: after 100 of them, triangle 0,
        // 1, 2 becomes 100, 101, 102. It must be read before the insert.
        const auto base = static_cast<std::uint32_t>(l.mesh.vertices.size());
        l.mesh.vertices.insert(l.mesh.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
        // One flag per vertex, all false for unnumbered polygons, which therefore keep their
        // colour throughout.
        std::vector<bool> roomless(mesh.vertices.size(), false);
        if (numbered) roomless = PiecesWithoutLabelRoom(mesh);
        bool kept = false;
        for (bool r : roomless) {
            l.colours.push_back(r ? engine::Color32{0, 0, 0, 255} : ToColor32(colour));
            kept = kept || !r;
        }
        for (auto i : mesh.triangles) l.mesh.triangles.push_back(base + i);
        return kept;
    }
    int count() const { return count_; }

  private:
    std::string prefix_;
    std::vector<Layer>& out_;
    int current_ = -1;
    int count_ = 0;
};

// Centres the canvas on the sprite's origin. For a 400 x 200 canvas the pivot is (200, 100) and
// the extents are (2, 1); the canvas corner (0, 0) becomes vertex (-2, 1) with uv (0, 1).
engine::SpritePayload ToPayload(const Layer& layer, double width, double height) {
    engine::SpritePayload p;
    p.rect = {0, 0, float(width), float(height)};
    p.pivot = {float(width / 2), float(height / 2)};
    p.pixelsPerUnit = kPixelsPerUnit;
    p.boundsCenter = {0, 0};
    p.boundsExtents = {float(width / 2 / kPixelsPerUnit), float(height / 2 / kPixelsPerUnit)};
    for (const Point& v : layer.mesh.vertices) {
        // Canvas y points down, sprite units up.
        p.vertices.push_back({float((v.x - width / 2) / kPixelsPerUnit),
                              float((height / 2 - v.y) / kPixelsPerUnit)});
        p.uv.push_back({float(v.x / width), float(1 - v.y / height)});
    }
    p.colors = layer.colours;
    // The flip turns the winding round; keep triangles counter-clockwise in sprite space.
    const auto& t = layer.mesh.triangles;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3)
        p.triangles.insert(p.triangles.end(), {t[i], t[i + 2], t[i + 1]});
    return p;
}

}  // namespace

Picture BuildPicture(const Artwork& art, const PlanarMap& map, const std::string& id,
                     const std::vector<GraphCategory>& categories, const Background* background) {
    Picture pic;
    std::vector<Layer> colourLayers, lineLayers;
    LayerSet colour("", colourLayers), outlines("l", lineLayers);
    // The grey the painting side draws invisible and never numbers.
    const Rgb boundaryGrey = {191 / 255.0, 191 / 255.0, 191 / 255.0};
    for (auto& p : map.boundary) colour.Add(p, boundaryGrey, "canvas boundary");
    for (std::size_t i = 0; i < map.regions.size(); ++i) {
        const Region& r = map.regions[i];
        // Compared after rounding to bytes, so a colour just short of pure white counts as white
        // too. White regions are still drawn and counted in `regions`, but get no number.
        const bool white = ToColor32(r.colour) == engine::Color32{255, 255, 255, 255};
        const bool kept = colour.Add(r.shape, r.colour, "region " + std::to_string(i), !white);
        ++pic.regions;
        if (!white && kept) ++pic.numberedRegions;
    }
    if (pic.numberedRegions == 0)
        throw ImportError("",
                          "the artwork has no region to paint (only line work, white or "
                          "nothing visible)");
    // Outlines first, so that the artwork's own line work is drawn over them.
    for (auto& p : map.outlines) outlines.Add(p, map.outlineColour, "region outlines");
    for (auto& lw : map.lineWork)
        for (auto& p : lw.shapes) outlines.Add(p, lw.colour, "line work");
    // The limit applies to both sets together: 12 colour layers and 4 line layers make 16 and are
    // refused.
    if (colourLayers.size() + lineLayers.size() > std::size_t(kMaxLayers))
        throw ImportError("", "the picture needs " +
                                  std::to_string(colourLayers.size() + lineLayers.size()) +
                                  " layers, more than " + std::to_string(kMaxLayers));
    engine::BundleWriter writer;
    for (auto* set : {&colourLayers, &lineLayers})
        for (const Layer& l : *set) {
            pic.layers.push_back(ToPayload(l, art.width, art.height));
            if (!writer.AddSprite(l.name, pic.layers.back()))
                throw ImportError("layer " + l.name, "the bundle writer refused the sprite");
            pic.triangles += static_cast<int>(l.mesh.triangles.size() / 3);
        }
    // For a 400 x 200 canvas `half` is 2, so a 1024 pixel background gets 256 pixels per unit and
    // spans 4 units each way. It goes into the bundle but not into `pic.layers`.
    if (background) {
        // The square the artwork was letterboxed into, centred on the layers' pivot.
        const float half = float(std::max(art.width, art.height) / 2 / kPixelsPerUnit);
        const float s = float(background->size);
        engine::SpritePayload bg;
        bg.rect = {0, 0, s, s};
        bg.pivot = {s / 2, s / 2};
        bg.pixelsPerUnit = s / (2 * half);
        bg.boundsExtents = {half, half};
        // Corners run counter-clockwise from the bottom left, in step with the uv list below.
        bg.vertices = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
        bg.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        bg.triangles = {0, 1, 2, 2, 3, 0};
        bg.textureName = "bg_texture";
        if (!writer.AddSprite("bg", bg) || !writer.AddTexture(bg.textureName, background->png))
            throw ImportError("background", "the bundle writer refused the background picture");
    }
    auto bytes = writer.ToMemory();
    if (!bytes) throw ImportError("", "the bundle could not be written");
    pic.bundle = std::move(*bytes);
    pic.colours = map.colours;
    pic.colourLayers = static_cast<int>(colourLayers.size());
    pic.lineLayers = static_cast<int>(lineLayers.size());

    CGraphData entry;
    entry.GraphID = id;
    entry.location = GraphLocation::Local;
    entry.ListCategory = categories;
    // Counts only regions that kept a numbered piece, so white ones and those turned wholly into
    // black line work are left out.
    entry.blockCount = pic.numberedRegions;
    entry.SvgWidth = static_cast<float>(art.width);
    entry.SvgHeight = static_cast<float>(art.height);
    pic.entryJson = entry.ToJson().dump(2) + "\n";
    return pic;
}

}  // namespace picture_import
