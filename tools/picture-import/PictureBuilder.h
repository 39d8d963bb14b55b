#pragma once
// Turns an artwork's planar map into the picture's layer bundle "<ID>s" (colour layers "0",
// "1", ... and line layers "l0", ...) and its catalogue entry.
#include <string>
#include <vector>

#include "data/GraphCategory.h"
#include "engine/bundle/SpritePayload.h"
#include "tools/picture-import/Artwork.h"
#include "tools/picture-import/PlanarMap.h"

namespace picture_import {

struct Picture {
    std::string bundle;     // the zip archive's bytes
    std::string entryJson;  // the catalogue entry
    int regions = 0, numberedRegions = 0, colours = 0, triangles = 0;
    int colourLayers = 0, lineLayers = 0;
    std::vector<engine::SpritePayload> layers;  // in bundle order, for the previews
};

// The sprites of one picture share the picture's bounds, so that every layer covers the same
// rectangle of the painting screen.
inline constexpr float kPixelsPerUnit = 100;
// Painting keeps its mask meshes in 16-bit indices, so no layer holds more vertices.
inline constexpr std::size_t kMaxLayerVertices = 65535;
inline constexpr int kMaxLayers = 15;

// Throws ImportError when the picture cannot be built (nothing to paint, too many layers).
// A full-colour background picture: a square PNG of `size` pixels that the artwork is
// letterboxed into.
struct Background {
    std::string png;
    int size = 0;
};

Picture BuildPicture(const Artwork& artwork, const PlanarMap& map, const std::string& id,
                     const std::vector<GraphCategory>& categories,
                     const Background* background = nullptr);

}  // namespace picture_import
