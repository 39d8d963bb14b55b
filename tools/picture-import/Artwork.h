#pragma once
// An SVG document as the importer sees it: flat shapes in painter's order on a canvas whose
// longer side is the picture's design size, y pointing down as in SVG.
#include <optional>
#include <string>
#include <vector>

#include "tools/picture-import/Geometry.h"
#include "tools/picture-import/SvgColor.h"

namespace picture_import {

enum class FillRule { NonZero, EvenOdd };
enum class LineJoin { Miter, Round, Bevel };
enum class LineCap { Butt, Round, Square };

struct Shape {
    std::string element;  // as messages name it: <path id="leaf">
    std::vector<SubPath> paths;
    FillRule fillRule = FillRule::NonZero;
    std::optional<Rgb> fill;
    std::optional<Rgb> stroke;
    // Opacity of each paint, its own and its groups' together.
    double fillAlpha = 1, strokeAlpha = 1;
    double strokeWidth = 1;  // canvas units
    LineJoin join = LineJoin::Miter;
    LineCap cap = LineCap::Butt;
    double miterLimit = 4;
};

struct Artwork {
    double width = 0, height = 0;
    std::vector<Shape> shapes;
    // Elements and features left out, each with its reason.
    std::vector<std::string> skipped;
};

}  // namespace picture_import
