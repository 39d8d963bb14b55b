/*
 * Samples a quadratic curve at equal arc lengths and finds the grid cells near a list of points.
 * GetPointsWithPath reduces the curve to the coefficients A, B and C of its squared speed;
 * LengthWithT integrates that speed, and TWithT inverts the length to place each sample. GridCount
 * fixes the cell layout for GetInnerGrid and for callers that need the same rows and columns.
 */
#include "painting/TKDrawLineHelper.h"

#include <algorithm>
#include <cmath>

namespace Calderwyn {

using engine::Vector2;

namespace {
float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}
}  // namespace

float TKDrawLineHelper::SpeedWithT(float t, float A, float B, float C) {
    // Rounding can take the squared speed just below zero, where the root would be NaN.
    return std::sqrt(std::max(A * t * t + B * t + C, 0.0f));
}

float TKDrawLineHelper::LengthWithT(float t, float A, float B, float C) {
    // The closed form divides by A to the power 1.5, so a nearly zero A yields length 0.
    if (A < 1e-5f) return 0;
    const float s = 2 * std::sqrt(A), u = 2 * A * t,
                r = std::sqrt(std::max(A * t * t + B * t + C, 0.0f));
    const float sc = std::sqrt(std::max(C, 0.0f));
    // The small constants keep both logarithms away from zero, which B = C = 0 would otherwise
    // reach.
    const float logs =
        std::log(std::fabs(s * sc + B + 1e-4f)) - std::log(std::fabs(u + B + s * r) + 0.001f);
    return (s * (u * r + (r - sc) * B) + (B * B - 4 * A * C) * logs) / (8 * std::pow(A, 1.5f));
}

// The derivative of arc length is the speed, so each step is the length error over the speed. With
// A = 10000, B = C = 0 and length 12.5, a start at 0.25 goes to 0.625, then 0.5125, and settles
// near 0.5.
float TKDrawLineHelper::TWithT(float t, float length, float A, float B, float C) {
    for (int i = 0; i < 100000; ++i) {
        const float v = SpeedWithT(t, A, B, C);
        // Stops before dividing by a speed near zero, as at the start of a piece whose control
        // point is its start.
        if (v < 1e-4f) return t;
        const float next = t - (LengthWithT(t, A, B, C) - length) / v;
        if (std::fabs(t - next) < 1e-4f) return next;
        t = next;
    }
    return t;
}

bool TKDrawLineHelper::IsCenter(Vector2 from, Vector2 center, Vector2 to) {
    const Vector2 m = MiddlePoint(from, to);
    return std::fabs(m.x - center.x) < 1e-4f && std::fabs(m.y - center.y) < 1e-4f;
}

Vector2 TKDrawLineHelper::MiddlePoint(Vector2 p1, Vector2 p2) {
    return {(p1.x + p2.x) / 2, (p1.y + p2.y) / 2};
}

std::vector<Vector2> TKDrawLineHelper::GetPointsWithPath(Vector2 From, Vector2 To, Vector2 Control,
                                                         float pointSize) {
    // A control point halfway along is the same straight run; the start as control point
    // gives it a parametrisation whose arc length has a closed form.
    if (IsCenter(From, Control, To)) Control = From;
    // The curve is a t^2 + b t + From. A run from (0, 0) to (50, 0) with its control at the start
    // gives a = (50, 0), b = 0, so A = 10000, B = C = 0 and a length of 50.
    const Vector2 a{From.x - 2 * Control.x + To.x, From.y - 2 * Control.y + To.y};
    const Vector2 b{2 * (Control.x - From.x), 2 * (Control.y - From.y)};
    const float A = 4 * Dot(a, a), B = 4 * Dot(a, b), C = Dot(b, b);
    const float L = LengthWithT(1, A, B, C);
    // A length of 50 with pointSize 20 gives 12.5, rounded up to 13 steps and 14 points. A zero,
    // non-finite or huge count falls back to one step, just the two ends, and is tested before the
    // cast to int.
    const double raw = std::ceil(5.0 / pointSize * L);
    const int n = (!std::isfinite(raw) || raw < 2 || raw > 1e6) ? 1 : static_cast<int>(raw);
    std::vector<Vector2> out;
    out.reserve(n + 1);
    for (int i = 0; i <= n; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(n);
        const float t = TWithT(share, L * share, A, B, C);
        const float k = 1 - t;
        out.push_back({k * k * From.x + 2 * t * k * Control.x + t * t * To.x,
                       k * k * From.y + 2 * t * k * Control.y + t * t * To.y});
    }
    return out;
}

int TKDrawLineHelper::GridCount(float extent, float GridSize) {
    // The negated comparisons also turn NaN into 0.
    if (!(extent > 0) || !(GridSize > 0) || !std::isfinite(extent / GridSize)) return 0;
    // 100 / 16 = 6.25 gives 6 cells of 16.67 each; an extent of 5 still gets one cell.
    return std::max(1, static_cast<int>(std::lround(extent / GridSize)));
}

std::vector<Vector2> TKDrawLineHelper::GetInnerGrid(float Width, float Height, float GridSize,
                                                    const std::vector<Vector2>& ListPath,
                                                    float DotSize) {
    std::vector<Vector2> out;
    const int cols = GridCount(Width, GridSize), rows = GridCount(Height, GridSize);
    if (cols == 0 || rows == 0 || ListPath.empty()) return out;
    const float cw = Width / static_cast<float>(cols), ch = Height / static_cast<float>(rows);
    // The squared dot radius, 400 for a dot of 40, which saves a square root per test.
    const float r2 = DotSize * DotSize / 4;
    for (int col = 0; col < cols; ++col) {
        const float x = -Width / 2 + cw / 2 + static_cast<float>(col) * cw;
        for (int row = 0; row < rows; ++row) {
            const float y = -Height / 2 + ch / 2 + static_cast<float>(row) * ch;
            for (const Vector2& p : ListPath) {
                const float dx = p.x - x, dy = p.y - y;
                if (dx * dx + dy * dy <= r2) {
                    out.push_back({static_cast<float>(row), static_cast<float>(col)});
                    // One near point is enough, so a cell is listed once however often the stroke
                    // crosses it.
                    break;
                }
            }
        }
    }
    return out;
}

}  // namespace Calderwyn
