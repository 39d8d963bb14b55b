#pragma once
// The curve and grid arithmetic of the brush stroke: equal-arc-length samples of a quadratic
// Bezier piece, and the grid cells a trail of dots covers.
#include <vector>

#include "engine/core/Math.h"

namespace Calderwyn {

class TKDrawLineHelper {
  public:
    TKDrawLineHelper() = delete;

    // The points of the piece from `From` to `To` with control point `Control`, spaced about
    // one tenth of a dot apart for pointSize = dot size / 2; both ends included.
    static std::vector<engine::Vector2> GetPointsWithPath(engine::Vector2 From, engine::Vector2 To,
                                                          engine::Vector2 Control, float pointSize);
    // How many cells of about `GridSize` tile `extent` exactly (0 for an empty extent).
    static int GridCount(float extent, float GridSize);
    // The cells of a Width x Height panel (origin at its centre) with a path point within
    // DotSize / 2 of their centre, as (row from the bottom, column from the left), column by
    // column from the left and rows from the bottom. The cells tile the panel: GridCount of
    // each side, so the rows and columns handed on are exactly the ones laid here.
    static std::vector<engine::Vector2> GetInnerGrid(float Width, float Height, float GridSize,
                                                     const std::vector<engine::Vector2>& ListPath,
                                                     float DotSize);
    // Arc length of the piece from 0 to t, for speed sqrt(A t^2 + B t + C).
    static float LengthWithT(float t, float A, float B, float C);
    // The parameter whose arc length is `length`, by Newton's method from t.
    static float TWithT(float t, float length, float A, float B, float C);
    static float SpeedWithT(float t, float A, float B, float C);
    // `center` is the midpoint of `from` and `to` within 1e-4 on both axes.
    static bool IsCenter(engine::Vector2 from, engine::Vector2 center, engine::Vector2 to);
    static engine::Vector2 MiddlePoint(engine::Vector2 p1, engine::Vector2 p2);
};

}  // namespace Calderwyn
