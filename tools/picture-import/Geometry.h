#pragma once
// Plain 2D geometry of the importer: points, flattened sub-paths and affine transforms.
#include <cmath>
#include <vector>

namespace picture_import {

struct Point {
    double x = 0, y = 0;
};

struct SubPath {
    std::vector<Point> points;
    bool closed = false;
};

// x' = a x + c y + e, y' = b x + d y + f, as SVG writes it.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    Point Apply(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    // (this * o) applies o first.
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,     a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.e + c * o.f + e, b * o.e + d * o.f + f};
    }
    // The mean length scale, used for stroke widths and flattening tolerances.
    double Scale() const { return std::sqrt(std::fabs(a * d - b * c)); }

    static Affine Translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Affine Scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
};

}  // namespace picture_import
