#pragma once
// The most one import takes. Artwork comes from outside, so each limit bounds memory or time
// of a stage; all lie well above what clip art needs (the busiest built-in pictures have 578
// shapes, 41,887 points, 3,058 in one shape and 233 colours). What goes beyond one is refused
// with the element that crossed it.
#include <cstddef>
#include <string>

namespace picture_import {

struct ImportLimits {
    std::size_t fileBytes = 16u << 20;
    int depth = 64;                   // nested elements, each <use> counting as one more level
    std::size_t elements = 100000;    // elements visited, every <use> expansion counted again
    std::size_t shapes = 20000;       // shapes drawn
    std::size_t points = 100000;      // outline points of all shapes, curves flattened
    std::size_t shapePoints = 10000;  // of one shape
    // |x| and |y| of every point after transforms, and stroke widths, in canvas units (the
    // canvas's longer side is 2048): 64 canvas sides either way, well inside the integer range
    // of the polygon operations. No edge is longer than this range allows.
    double coordinate = 131072;
    std::size_t styleRules = 2000;  // CSS rules, each matched against every element
    std::size_t colours = 4096;     // distinct paints, and distinct visible colours before merging
};

// One line per limit, as the command's help lists them.
std::string DescribeLimits(const ImportLimits& limits = {});

}  // namespace picture_import
