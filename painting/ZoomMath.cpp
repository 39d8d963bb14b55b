/*
 * Computes zooms and positions for a canvas whose view runs from y 0 at the top down to negative
 * values. The functions keep no state and work from their arguments alone, so the caller applies
 * the results. A content position is that of its pivot, which is why the scaled size and the pivot
 * recur in the formulas.
 */
#include "painting/ZoomMath.h"

#include <algorithm>

namespace Calderwyn::ZoomMath {

using engine::Vector2;

namespace {
// The fit may lie above the upper limit on a tiny view; the fit wins then.
float Limit(float v, float lo, float hi) {
    // The order lets `lo` win when it exceeds `hi`, a case std::clamp leaves undefined: 5 limited
    // to 3..2 gives 3.
    return std::max(lo, std::min(v, hi));
}
}  // namespace

float Fit(Vector2 view, float width, float targetHeight, float interval, Bands bands) {
    const float zoomW = view.x / (width + interval);
    const float zoomH = (view.y - bands.bottom - bands.top) / (targetHeight + interval);
    return std::max(std::min(zoomW, zoomH), 0.001f);
}

// Dividing by the zoom turns view units into content units: height 1000, top 100, bottom 200 and
// zoom 0.5 give (200 + 350) / 0.5 = 1100.
Vector2 FitTargetPosition(float viewportHeight, Bands bands, float minZoom) {
    return {0, (bands.bottom + (viewportHeight - bands.bottom - bands.top) * 0.5f) / minZoom};
}

Vector2 FitContentPosition(float viewWidth, Vector2 contentSize, float zoom) {
    return {viewWidth * 0.5f - contentSize.x * 0.5f * zoom, 0};
}

// With pivot (0, 1) this equals FitContentPosition.
Vector2 FitAnimatedPosition(float viewWidth, Vector2 s, Vector2 pivot, float z) {
    return {z * s.x * pivot.x - (s.x * z - viewWidth) * 0.5f, -z * (1 - pivot.y) * s.y};
}

float ToolZoom(Vector2 view, Vector2 target, Bands bands) {
    const float h = view.y - bands.top - bands.bottom;
    if (target.y <= 0 || h <= 0) return 1;
    return target.x / target.y > view.x / h ? view.x / target.x : h / target.y;
}

// Solves for the pivot position that brings the target, `targetAnchoredY` above the content's
// bottom, to the middle of the free band.
Vector2 ToolZoomPosition(Vector2 view, Bands bands, float z, Vector2 s, Vector2 pivot,
                         float targetAnchoredY) {
    const float h = view.y - bands.top - bands.bottom;
    return {z * s.x * pivot.x - (s.x * z - view.x) * 0.5f,
            -h * 0.5f - bands.top + z * (s.y - targetAnchoredY) - z * s.y * (1 - pivot.y)};
}

float TakePhotoZoom(float svgWidth, float svgHeight) {
    const float side = std::max(svgWidth, svgHeight);
    return side > 0 ? 1024 / side : 1;
}

float FocusZoom(bool hasLabel, float labelScaleX) {
    if (!hasLabel || labelScaleX <= 0) return 10;
    return 2 / labelScaleX;
}

Vector2 FocusPosition(Vector2 position, Vector2 offset, Vector2 view, Vector2 size, Vector2 scale,
                      Vector2 pivot) {
    Vector2 p{position.x - offset.x, position.y - offset.y};
    // At xMax the left edges of content and view meet, at xMin the right edges; y works alike
    // between 0 and -view.y.
    const float xMin = view.x - size.x * scale.x * (1 - pivot.x), xMax = size.x * scale.x * pivot.x;
    const float yMin = -size.y * scale.y * (1 - pivot.y),
                yMax = size.y * scale.y * pivot.y - view.y;
    // A content smaller than the view cannot cover it; its lower bound wins.
    p.x = std::max(xMin, std::min(p.x, xMax));
    p.y = std::max(yMin, std::min(p.y, yMax));
    return p;
}

Vector2 PivotAt(Vector2 pivot, Vector2 size, Vector2 c) {
    if (size.x == 0 || size.y == 0) return pivot;
    return {(pivot.x * size.x + c.x) / size.x, (pivot.y * size.y + c.y) / size.y};
}

// Add this when setting the new pivot: from 0.5 to 0.75 at size 200 and scale 2 it is 100.
Vector2 PivotShift(Vector2 oldPivot, Vector2 newPivot, Vector2 size, float scaleX) {
    return {-scaleX * size.x * (oldPivot.x - newPivot.x),
            -scaleX * size.y * (oldPivot.y - newPivot.y)};
}

float EaseScale(float scale, float target, float lerpSpeed, float dt) {
    // The clamp makes a long frame land on the target instead of passing it.
    const float t = std::clamp(lerpSpeed * dt, 0.0f, 1.0f);
    return scale + (target - scale) * t;
}

// Works from the zoom at the pinch's start, so steps do not compound: zoom 2 at distance 100
// becomes 3.6 at 150.
float PinchZoom(float startZoom, float startDistance, float distance, float minZoom,
                float maxZoom) {
    if (startDistance <= 0) return Limit(startZoom, minZoom, maxZoom);
    return Limit(startZoom * (distance / startDistance) * 1.2f, minZoom, maxZoom);
}

float WheelZoom(float zoom, float axis, float sensitivity, float minZoom, float maxZoom) {
    return Limit(zoom * (1 + axis * sensitivity), minZoom, maxZoom);
}

}  // namespace Calderwyn::ZoomMath
