#pragma once
// The visible planar map of an artwork: its shapes overlaid in painter's order (a later shape
// hides what lies under it), cut into disjoint single-colour regions, plus the line work
// (strokes and black fills) and a thin outline around every region.
#include <vector>

#include "tools/picture-import/Artwork.h"
#include "tools/picture-import/ImportLimits.h"

namespace picture_import {

// A simple polygon with holes, in canvas coordinates.
struct Polygon {
    std::vector<Point> outer;
    std::vector<std::vector<Point>> holes;
};

struct Region {
    Rgb colour;  // 8-bit exact
    Polygon shape;
    double area = 0;
};

struct LineWork {
    Rgb colour;
    std::vector<Polygon> shapes;
};

struct PlanarMapOptions {
    int maxColours = 40;
    // Translucent shapes blend into new colours; merging them costs the square of their count.
    std::size_t maxVisibleColours = ImportLimits{}.colours;
    double mergeDistance = 6;    // L*a*b* difference below which colours are one
    double minArea = 24;         // canvas units squared; smaller regions are slivers
    double minWidth = 2;         // regions thinner than this are slivers too
    double outlineWidth = 1.5;   // the generated line around every region
    double arcTolerance = 0.25;  // round joins and caps
    Rgb outlineColour = {0.25, 0.25, 0.25};
};

struct PlanarMap {
    std::vector<Region> regions;     // grouped by colour, largest colour first
    std::vector<LineWork> lineWork;  // by colour, in order of first appearance
    std::vector<Polygon> outlines;
    // What no shape covers, to be drawn in the invisible grey: with it a layer's vertices
    // span the whole canvas, as every layer's bounds do.
    std::vector<Polygon> boundary;
    Rgb outlineColour;
    int colours = 0;
};

// Fills darker than this (every channel) are line work, as strokes are.
bool IsLineWorkColour(Rgb c);

// Throws ImportError when more than maxVisibleColours colours show.
PlanarMap BuildPlanarMap(const Artwork& artwork, const PlanarMapOptions& options = {});

}  // namespace picture_import
