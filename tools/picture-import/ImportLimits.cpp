/*
 * Formats the import limits as the indented text that the command's help prints.
 */
#include "tools/picture-import/ImportLimits.h"

#include <fmt/format.h>

namespace picture_import {

// Placeholders are filled by position, so text and arguments must change together. `colours` is
// passed twice because one limit bounds two counts. The "g" format prints the default 131072 in
// full, but would show 1310720 as 1.31072e+06.
std::string DescribeLimits(const ImportLimits& l) {
    return fmt::format(
        "  file size            {} bytes\n"
        "  nesting depth        {} elements (a <use> adds one)\n"
        "  elements visited     {} (each <use> expansion counted again)\n"
        "  shapes               {}\n"
        "  outline points       {} (all shapes, curves flattened), {} in one shape\n"
        "  coordinates          |x|, |y| at most {:g} canvas units after transforms "
        "(the canvas is 2048 across); stroke widths and edges within the same range\n"
        "  style rules          {}\n"
        "  colours              {} distinct paints, {} distinct visible colours before "
        "merging\n",
        l.fileBytes, l.depth, l.elements, l.shapes, l.points, l.shapePoints, l.coordinate,
        l.styleRules, l.colours, l.colours);
}

}  // namespace picture_import
