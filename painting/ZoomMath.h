#pragma once
// The pure maths of the canvas zoom: the fit between the bars, the tool and snapshot framings,
// the pivot moves that keep a point still while zooming, and the clamp that keeps the content
// over the view. Sizes and positions are canvas units.
#include "engine/core/Math.h"

namespace Calderwyn::ZoomMath {

// The bands the fit leaves free: `top` under the safe area, `bottom` over the banner and the
// palette.
struct Bands {
    float top = 0, bottom = 0;
};

// The smaller of the width and height fits of a picture box (plus `interval`) into the view
// between the bands, at least 0.001.
float Fit(engine::Vector2 view, float width, float targetHeight, float interval, Bands bands);
// Where the picture's rectangle sits inside content sized to the viewport at `minZoom`: the
// middle of the free band.
engine::Vector2 FitTargetPosition(float viewportHeight, Bands bands, float minZoom);
// The content's position at the fit zoom, pivot (0, 1): centred horizontally, top aligned.
engine::Vector2 FitContentPosition(float viewWidth, engine::Vector2 contentSize, float zoom);
// The animated fit's target for the current pivot.
engine::Vector2 FitAnimatedPosition(float viewWidth, engine::Vector2 contentSize,
                                    engine::Vector2 pivot, float zoom);

// The zoom that fits the picture's rectangle into the band between the bars (no limits).
float ToolZoom(engine::Vector2 view, engine::Vector2 target, Bands bands);
engine::Vector2 ToolZoomPosition(engine::Vector2 view, Bands bands, float zoom,
                                 engine::Vector2 contentSize, engine::Vector2 pivot,
                                 float targetAnchoredY);

// The snapshot framing: the long side at 1024 units.
float TakePhotoZoom(float svgWidth, float svgHeight);

// The zoom that brings a label to twice its own size, or 10 without one.
float FocusZoom(bool hasLabel, float labelScaleX);
// The content's position after moving by -offset, clamped so that the content still covers
// the view.
engine::Vector2 FocusPosition(engine::Vector2 contentPosition, engine::Vector2 offset,
                              engine::Vector2 view, engine::Vector2 contentSize,
                              engine::Vector2 scale, engine::Vector2 pivot);

// The pivot that puts content point `c` (local to the content, around the pivot) under the
// pivot.
engine::Vector2 PivotAt(engine::Vector2 pivot, engine::Vector2 size, engine::Vector2 c);
// How far the local position moves when the pivot changes, so that the content stays put
// (the x scale is used for both axes).
engine::Vector2 PivotShift(engine::Vector2 oldPivot, engine::Vector2 newPivot, engine::Vector2 size,
                           float scaleX);

// One frame of the scale easing towards `target`.
float EaseScale(float scale, float target, float lerpSpeed, float dt);
// The pinch zoom, clamped to [minZoom, maxZoom]; the 1.2 gain applies from the first step.
float PinchZoom(float startZoom, float startDistance, float distance, float minZoom, float maxZoom);
// The wheel zoom, clamped.
float WheelZoom(float zoom, float axis, float sensitivity, float minZoom, float maxZoom);

}  // namespace Calderwyn::ZoomMath
