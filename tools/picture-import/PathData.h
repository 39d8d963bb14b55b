#pragma once
// SVG path data flattened into polylines within a tolerance, in the path's own coordinates.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/picture-import/Geometry.h"

namespace picture_import {

// False with `error` (the command and what is wrong with it) for data that breaks the
// grammar, or with `error` kTooManyPoints when it flattens to more than `maxPoints` points;
// the SVG renderer's "draw up to the error" is not wanted in an import.
inline constexpr const char* kTooManyPoints = "too many points";
bool ParsePathData(std::string_view d, double tolerance, std::vector<SubPath>& out,
                   std::string& error, std::size_t maxPoints = SIZE_MAX);

// Curve flattening shared by the path commands and the basic shapes.
void FlattenCubic(std::vector<Point>& out, Point p0, Point p1, Point p2, Point p3,
                  double tolerance);
void FlattenQuadratic(std::vector<Point>& out, Point p0, Point p1, Point p2, double tolerance);
// The elliptical arc from the last point of `out` to `to`, as the path command "A" draws it.
void FlattenArc(std::vector<Point>& out, double rx, double ry, double xAxisRotationDeg,
                bool largeArc, bool sweep, Point to, double tolerance);
// A whole ellipse, counter-clockwise in SVG's y-down space, starting at angle 0.
SubPath EllipsePath(double cx, double cy, double rx, double ry, double tolerance);
// Segments for a circular arc of radius r over `angle` radians within `tolerance`.
int ArcSegments(double r, double angle, double tolerance);

}  // namespace picture_import
