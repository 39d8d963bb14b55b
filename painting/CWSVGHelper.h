#pragma once
// Stateless geometry on the region model: outlines from triangles, even-odd containment and the
// distance to an outline. Nothing here keeps state, so any thread may call it.
#include <cmath>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "painting/SVGColorBlock.h"
#include "painting/SVGRecords.h"

namespace Calderwyn {

using engine::Vector2;

class CWSVGHelper {
  public:
    // The edges of the region's triangles that no other triangle of it shares in the opposite
    // direction.
    static std::vector<SVGVerticesPair> CalcPolygon(const SVGColorBlock& block);

    static bool PolygonIsContainPoint(Vector2 point, const std::vector<SVGVerticesPair>& vertexs);
    // The closed ring through the points.
    static bool PolygonIsContainPoint(Vector2 point, const std::vector<Vector2>& vertexs);
    static bool PolygonIsContainPointStr(Vector2 point, std::span<const strPair> vertexs);

    static float disPoint2Line(Vector2 point1, Vector2 point2, Vector2 position);
    // The same with the segment's length |point1 point2| already taken.
    static float disPoint2Line(Vector2 point1, Vector2 point2, float a, Vector2 position) {
        const float pa = Length(position, point1);
        if (a <= 0.01f) return pa;
        const float pb = Length(position, point2);
        if (pb <= 0.01f || pa <= 0.01f) return 0;
        if (pb * pb >= a * a + pa * pa) return pa;
        if (pa * pa >= a * a + pb * pb) return pb;
        const float s = (a + pa + pb) / 2;
        const float q = (s - pb) * (s - a) * (s - pa);
        if (q <= 0) return 0;
        return 2 * std::sqrt(s * (s - a) * (s - pa) * (s - pb)) / a;
    }
    static float Length(Vector2 a, Vector2 b) {
        const float dx = a.x - b.x, dy = a.y - b.y;
        return std::sqrt(dx * dx + dy * dy);
    }
    static float calcShortRadiu(Vector2 p, const std::vector<SVGVerticesPair>& vertexs);
    static float calcShortRadiuStr(Vector2 p, std::span<const strPair> vertexs);

    static bool IsGray(Color color);

    // Walks one closed outline, consuming the edges.
    static std::vector<Vector2> Calc(std::vector<SVGVerticesPair>& ListData);
    static bool PolygonWithLineYGetContact(Vector2 point, const std::vector<Vector2>& vertexs,
                                           std::vector<float>& ListL, std::vector<float>& ListR);
    static std::vector<LineDataY> CalcLineDataY(const std::vector<Vector2>& ListV);

    // One edge's share of the even-odd count for a ray to the right of (x, y); the crossing is
    // taken in double precision over single-precision differences.
    static bool CrossesRight(float x, float y, Vector2 a, Vector2 b) {
        if (a.y == b.y) return false;
        const float lo = a.y < b.y ? a.y : b.y, hi = a.y < b.y ? b.y : a.y;
        if (!(lo <= y && y < hi)) return false;
        return static_cast<double>(x) < CrossingX(y, a, b);
    }
    static double CrossingX(float y, Vector2 a, Vector2 b) {
        return static_cast<double>(y - a.y) * static_cast<double>(b.x - a.x) /
                   static_cast<double>(b.y - a.y) +
               static_cast<double>(a.x);
    }
};

}  // namespace Calderwyn
