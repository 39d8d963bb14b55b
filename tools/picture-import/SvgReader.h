#pragma once
// Reads an SVG document (pugixml) into an Artwork. Throws ImportError naming the element for
// what it refuses: text that is not XML, a root that is not <svg>, broken path data or
// transforms, and what goes beyond ImportLimits. Elements it does not draw (images, text, filters,
// ...) are listed in Artwork::skipped instead.
#include <filesystem>
#include <string_view>

#include "tools/picture-import/Artwork.h"
#include "tools/picture-import/ImportLimits.h"

namespace picture_import {

struct ReadOptions {
    double canvasSize = 2048;  // the longer side of the canvas
    double tolerance = 0.25;   // flattening, in canvas units
    ImportLimits limits;
};

Artwork ReadSvg(std::string_view text, const ReadOptions& options = {});
Artwork ReadSvgFile(const std::filesystem::path& file, const ReadOptions& options = {});

}  // namespace picture_import
