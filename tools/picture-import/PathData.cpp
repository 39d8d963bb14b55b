/*
 * Turns SVG path data and ellipses into point lists whose chords stay near the true curve.
 * ParsePathData reads commands through the Tokens cursor, keeps the pen position and the last
 * control point, and hands curves to the Flatten functions. Those append to the current sub-path
 * and leave out the start point, because it is already the last point there. Segment counts come
 * from the tolerance and are capped by SegmentCount, which bounds what a single command can add
 * between two checks of the point limit.
 */
#include "tools/picture-import/PathData.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>

namespace picture_import {
namespace {

constexpr int kMaxSegments = 1000;

// Clamped as a double first: a huge estimate from wild coordinates must not overflow
// the cast to int (NaN takes one segment).
int SegmentCount(double estimate) {
    // The negated test matters: NaN > 1 is false, so NaN ends here and never reaches the cast. An
    // estimate of 2.3 gives 3 segments.
    if (!(estimate > 1)) return 1;
    return estimate >= kMaxSegments ? kMaxSegments : static_cast<int>(std::ceil(estimate));
}

double Dist(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// A cursor over the text. The tests skip separators first, so they move the position even when
// they answer false. The text is only viewed and must outlive the object.
class Tokens {
  public:
    explicit Tokens(std::string_view s) : s_(s) {}

    void SkipSeparators() {
        while (i_ < s_.size() &&
               (std::isspace(static_cast<unsigned char>(s_[i_])) || s_[i_] == ','))
            ++i_;
    }
    bool AtEnd() {
        SkipSeparators();
        return i_ >= s_.size();
    }
    // "e" and "E" belong to number exponents, so they are not taken for commands.
    bool AtCommand() {
        SkipSeparators();
        return i_ < s_.size() && std::isalpha(static_cast<unsigned char>(s_[i_])) &&
               s_[i_] != 'e' && s_[i_] != 'E';
    }
    // Checks no bounds; call it only after AtCommand has returned true.
    char Command() { return s_[i_++]; }
    // Looks at one character only. Number can still fail after it, for example on a lone "-" or
    // ".".
    bool AtNumber() {
        SkipSeparators();
        if (i_ >= s_.size()) return false;
        const char c = s_[i_];
        return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.';
    }
    // A number in SVG's compact form: "1.5.5" is two numbers, "1-2" too.
    bool Number(double& out) {
        if (!AtNumber()) return false;
        std::size_t j = i_;
        if (s_[j] == '+' || s_[j] == '-') ++j;
        bool digits = false, dot = false;
        while (j < s_.size()) {
            const char c = s_[j];
            if (std::isdigit(static_cast<unsigned char>(c))) {
                digits = true;
            } else if (c == '.' && !dot) {
                dot = true;
            } else {
                break;
            }
            ++j;
        }
        // The position has not moved past the bad text yet, so the error message points at its
        // start.
        if (!digits) return false;
        // An exponent is taken only when a digit follows. From "2em" this reads 2 and leaves "em".
        if (j < s_.size() && (s_[j] == 'e' || s_[j] == 'E')) {
            std::size_t k = j + 1;
            if (k < s_.size() && (s_[k] == '+' || s_[k] == '-')) ++k;
            if (k < s_.size() && std::isdigit(static_cast<unsigned char>(s_[k]))) {
                while (k < s_.size() && std::isdigit(static_cast<unsigned char>(s_[k]))) ++k;
                j = k;
            }
        }
        // strtod needs a terminated string, which a view into the path data is not.
        std::string text(s_.substr(i_, j - i_));
        out = std::strtod(text.c_str(), nullptr);
        i_ = j;
        // Text such as "1e999" overflows to infinity and is refused here, before it can reach the
        // geometry.
        return std::isfinite(out);
    }
    // Arc flags may be written without separators ("a1 1 0 00 1 1").
    bool Flag(bool& out) {
        SkipSeparators();
        // Reads exactly one character. Number would take the "00" of two joined flags as a single
        // zero.
        if (i_ >= s_.size() || (s_[i_] != '0' && s_[i_] != '1')) return false;
        out = s_[i_++] == '1';
        return true;
    }
    std::size_t Position() const { return i_; }

  private:
    std::string_view s_;
    std::size_t i_ = 0;
};

// The signed angle from u to v, between -pi and pi. The lengths cancel out in atan2, so the
// vectors need not be normalised. From (1, 0) to (0, 1) it is pi / 2.
double Angle(double ux, double uy, double vx, double vy) {
    const double a = std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
    return a;
}

}  // namespace

// A chord spanning the angle s lies at most r * (1 - cos(s / 2)) from its arc; solving that for
// the tolerance gives the step. With r = 100 and tolerance 0.5 the step is about 0.2, so a full
// circle takes 31.4, rounded up to 32 segments.
int ArcSegments(double r, double angle, double tolerance) {
    angle = std::fabs(angle);
    if (r <= tolerance || angle == 0) return 1;
    const double step = 2 * std::acos(std::max(-1.0, 1 - tolerance / r));
    // When the tolerance is tiny against the radius, 1 - tolerance / r rounds to 1 and the step to
    // 0. This avoids dividing by it.
    if (!(step > 0)) return kMaxSegments;
    return SegmentCount(angle / step);
}

void FlattenCubic(std::vector<Point>& out, Point p0, Point p1, Point p2, Point p3,
                  double tolerance) {
    // The larger second difference of the control points bounds how sharply the curve bends. The
    // chord error with n equal steps is at most 0.75 * dd / n², which gives the count below. For
    // (0,0), (0,100), (100,100), (100,0) dd is 141.4, so tolerance 0.5 needs 14.6, rounded up to
    // 15 segments.
    const double dd = std::max(std::hypot(p0.x - 2 * p1.x + p2.x, p0.y - 2 * p1.y + p2.y),
                               std::hypot(p1.x - 2 * p2.x + p3.x, p1.y - 2 * p2.y + p3.y));
    const int n = SegmentCount(std::sqrt(0.75 * dd / tolerance));
    for (int i = 1; i <= n; ++i) {
        const double t = double(i) / n, u = 1 - t;
        const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
        out.push_back(
            {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y});
    }
}

void FlattenQuadratic(std::vector<Point>& out, Point p0, Point p1, Point p2, double tolerance) {
    // A quadratic has one constant second difference, so the factor is 0.25. For (0,0), (50,100),
    // (100,0) dd is 200, and tolerance 0.5 gives 10 segments.
    const double dd = std::hypot(p0.x - 2 * p1.x + p2.x, p0.y - 2 * p1.y + p2.y);
    const int n = SegmentCount(std::sqrt(0.25 * dd / tolerance));
    for (int i = 1; i <= n; ++i) {
        const double t = double(i) / n, u = 1 - t;
        out.push_back({u * u * p0.x + 2 * u * t * p1.x + t * t * p2.x,
                       u * u * p0.y + 2 * u * t * p1.y + t * t * p2.y});
    }
}

void FlattenArc(std::vector<Point>& out, double rx, double ry, double rotationDeg, bool largeArc,
                bool sweep, Point to, double tolerance) {
    // `out` must not be empty, as its last point is the arc's start. It is copied because
    // push_back may move the storage.
    const Point from = out.back();
    rx = std::fabs(rx);
    ry = std::fabs(ry);
    // A zero radius turns the arc into a straight line; equal end points add nothing.
    if (rx == 0 || ry == 0 || Dist(from, to) == 0) {
        if (Dist(from, to) > 0) out.push_back(to);
        return;
    }
    // Endpoint to centre parameterisation, as the SVG implementation notes give it.
    const double phi = rotationDeg * std::numbers::pi / 180, cp = std::cos(phi), sp = std::sin(phi);
    const double hx = (from.x - to.x) / 2, hy = (from.y - to.y) / 2;
    // Half the vector between the ends, turned into the ellipse's own axes, where the centre is
    // easier to solve for.
    const double x1 = cp * hx + sp * hy, y1 = -sp * hx + cp * hy;
    const double lambda = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
    // Radii too small to span the end points grow by the same factor. From (0,0) to (10,0) with
    // radius 3, lambda is 25 / 9, so the radius becomes 5 and the arc a half circle.
    if (lambda > 1) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    const double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    const double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    // Rounding can push the quotient just below zero when the radii barely reach, and the square
    // root would then be NaN.
    double k = den > 0 ? std::sqrt(std::max(0.0, num / den)) : 0;
    // Two ellipses pass through both ends; the sign picks the centre that fits the two flags.
    if (largeArc == sweep) k = -k;
    const double cx1 = k * rx * y1 / ry, cy1 = -k * ry * x1 / rx;
    const double cx = cp * cx1 - sp * cy1 + (from.x + to.x) / 2;
    const double cy = sp * cx1 + cp * cy1 + (from.y + to.y) / 2;
    const double theta = Angle(1, 0, (x1 - cx1) / rx, (y1 - cy1) / ry);
    double delta = Angle((x1 - cx1) / rx, (y1 - cy1) / ry, (-x1 - cx1) / rx, (-y1 - cy1) / ry);
    // Angle returns the shorter way round. Adding or taking a full turn makes the sign follow
    // `sweep`: without it, pi / 2 becomes -3 pi / 2.
    if (!sweep && delta > 0) delta -= 2 * std::numbers::pi;
    if (sweep && delta < 0) delta += 2 * std::numbers::pi;
    const int n = ArcSegments(std::max(rx, ry), delta, tolerance);
    for (int i = 1; i < n; ++i) {
        const double t = theta + delta * i / n;
        out.push_back({cp * rx * std::cos(t) - sp * ry * std::sin(t) + cx,
                       sp * rx * std::cos(t) + cp * ry * std::sin(t) + cy});
    }
    out.push_back(to);  // exactly, so that closing segments meet
}

SubPath EllipsePath(double cx, double cy, double rx, double ry, double tolerance) {
    SubPath p;
    p.closed = true;
    // At least 8 points keep a tiny ellipse round. The first point is not repeated at the end, as
    // `closed` implies the last edge.
    const int n = std::max(8, ArcSegments(std::max(rx, ry), 2 * std::numbers::pi, tolerance));
    for (int i = 0; i < n; ++i) {
        const double t = 2 * std::numbers::pi * i / n;
        p.points.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
    }
    return p;
}

// Fills `out` only on success, replacing its content; on failure it is untouched and `error` holds
// the reason.
bool ParsePathData(std::string_view d, double tolerance, std::vector<SubPath>& out,
                   std::string& error, std::size_t maxPoints) {
    Tokens tok(d);
    std::vector<SubPath> paths;
    Point current, start, lastControl;
    char previous = 0;
    char command = 0;
    auto fail = [&](const std::string& what) {
        error = "path data at character " + std::to_string(tok.Position()) + ": " + what;
        return false;
    };
    auto need = [&](double& v) { return tok.Number(v); };
    // Points of the sub-paths before the last one, which grows.
    std::size_t finished = 0;
    auto startPath = [&](Point at) {
        // Must run before the push, while back() is still the path being finished.
        if (!paths.empty()) finished += paths.back().points.size();
        paths.push_back({{at}, false});
    };
    while (!tok.AtEnd()) {
        // A curve adds a bounded number of points, so checking between commands is enough.
        if (!paths.empty() && finished + paths.back().points.size() > maxPoints)
            return error = kTooManyPoints, false;
        if (tok.AtCommand()) {
            command = tok.Command();
            if (!std::strchr("MmLlHhVvCcSsQqTtAaZz", command))
                return fail(std::string("unknown command '") + command + "'");
        } else if (command == 0) {
            return fail("path data must start with a moveto command");
        } else if (command == 'Z' || command == 'z') {
            return fail("numbers after closepath");
        }
        // Without a command letter the previous command repeats; after a moveto that is lineto.
        if (paths.empty() && command != 'M' && command != 'm')
            return fail(std::string("path data must start with a moveto, not '") + command + "'");
        // Lower case means relative. `base` is then the pen position, otherwise the origin, so the
        // cases below share one formula for both.
        const bool rel = std::islower(static_cast<unsigned char>(command));
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
        const Point base = rel ? current : Point{0, 0};
        const std::string name(1, command);
        // Drawing on after a closepath starts a new sub-path at the closed one's start.
        if (upper != 'M' && upper != 'Z' && paths.back().closed) startPath(current);
        auto missing = [&]() { return fail("command '" + name + "' is missing numbers"); };
        switch (upper) {
            case 'Z':
                if (!paths.empty()) {
                    paths.back().closed = true;
                    // The pen returns to the sub-path's start, and relative commands that follow
                    // count from there.
                    current = start;
                }
                previous = 'Z';
                // Remains the current command, so a number coming next is refused.
                command = 'Z';
                continue;
            case 'M': {
                double x, y;
                if (!need(x) || !need(y)) return missing();
                current = {base.x + x, base.y + y};
                start = current;
                startPath(current);
                // "m 10 10 5 0" starts at (10,10) and then draws a relative line to (15,10).
                command = rel ? 'l' : 'L';
                previous = 'M';
                // Skips the shared ending after the switch, which would add this point a second
                // time.
                continue;
            }
            case 'L': {
                double x, y;
                if (!need(x) || !need(y)) return missing();
                current = {base.x + x, base.y + y};
                break;
            }
            case 'H': {
                double x;
                if (!need(x)) return missing();
                current = {base.x + x, current.y};
                break;
            }
            case 'V': {
                double y;
                if (!need(y)) return missing();
                current = {current.x, base.y + y};
                break;
            }
            case 'C':
            case 'S': {
                double x1 = 0, y1 = 0, x2, y2, x, y;
                if (upper == 'C' && (!need(x1) || !need(y1))) return missing();
                if (!need(x2) || !need(y2) || !need(x) || !need(y)) return missing();
                Point c1 = {base.x + x1, base.y + y1};
                // Mirrors the last control point through the pen: with the pen at (10,0) and the
                // control at (8,3) the new one is (12,-3). After anything but a cubic it falls on
                // the pen itself.
                if (upper == 'S')
                    c1 = (previous == 'C' || previous == 'S')
                             ? Point{2 * current.x - lastControl.x, 2 * current.y - lastControl.y}
                             : current;
                const Point c2 = {base.x + x2, base.y + y2}, to = {base.x + x, base.y + y};
                // The sub-path's last point equals `current` here, as the Flatten functions
                // require.
                FlattenCubic(paths.back().points, current, c1, c2, to, tolerance);
                lastControl = c2;
                current = to;
                previous = upper;
                continue;
            }
            case 'Q':
            case 'T': {
                double x1 = 0, y1 = 0, x, y;
                if (upper == 'Q' && (!need(x1) || !need(y1))) return missing();
                if (!need(x) || !need(y)) return missing();
                Point c = {base.x + x1, base.y + y1};
                if (upper == 'T')
                    c = (previous == 'Q' || previous == 'T')
                            ? Point{2 * current.x - lastControl.x, 2 * current.y - lastControl.y}
                            : current;
                const Point to = {base.x + x, base.y + y};
                FlattenQuadratic(paths.back().points, current, c, to, tolerance);
                // Stores the mirrored point for "T" as well, so a run of "T" commands goes on
                // mirroring from one to the next.
                lastControl = c;
                current = to;
                previous = upper;
                continue;
            }
            case 'A': {
                double rx, ry, rot, x, y;
                bool large, sweep;
                // The reads must stay in the order of the text, since each one moves the cursor.
                if (!need(rx) || !need(ry) || !need(rot)) return missing();
                if (!tok.Flag(large) || !tok.Flag(sweep))
                    return fail("command '" + name + "' needs flags 0 or 1");
                if (!need(x) || !need(y)) return missing();
                const Point to = {base.x + x, base.y + y};
                FlattenArc(paths.back().points, rx, ry, rot, large, sweep, to, tolerance);
                current = to;
                previous = 'A';
                continue;
            }
        }
        // Only the straight lines, L, H and V, get here; the other cases continue the loop
        // themselves.
        paths.back().points.push_back(current);
        previous = upper;
    }
    // Reached for data that is empty or holds only separators.
    if (paths.empty()) return fail("no moveto");
    // The check in the loop runs before a command, so the points of the last one are counted here.
    if (finished + paths.back().points.size() > maxPoints) return error = kTooManyPoints, false;
    out = std::move(paths);
    return true;
}

}  // namespace picture_import
