#pragma once
// The Christmas event's date and layout rules as plain functions: the "MM/dd" window around
// today, the time-left text and the frame grid's padding, cells and spacing.
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "framework/TKDateTime.h"

namespace ChristmasEventRules {

struct Window {
    TKDateTime start, end;  // both included; the minimum date where not computed
    std::string error;      // why the texts made no window; empty when they did
};

// The window of the "MM/dd" texts around `now`: from the start day's midnight to the end
// day's last second, the end in the next year when its month is before the start's, and the
// whole window a year back while `now` is before it in an earlier month. A failure keeps what
// was computed before it (at first the minimum dates, so the event is inactive).
Window ComputeWindow(const std::string& startDateStr, const std::string& endDateStr,
                     const TKDateTime& now);

// The time-left text: none when the window has run out (the caller shows "Ended"); else the
// whole days left while a day or more is left, else the hours part.
struct TimeLeft {
    bool ended = false;
    bool days = false;
    long long value = 0;
};
TimeLeft ComputeTimeLeft(const TKDateTime& end, const TKDateTime& now);

struct Grid {
    int padX = 0, padY = 0;  // left = right, top = bottom
    engine::Vector2 cell, spacing;
};
// The frame grid for a rectangle of w x h; none when either side is 0 or less. Paddings are
// rounded with halves to even from single-precision products.
std::optional<Grid> ComputeGrid(float w, float h, int total, int columns, float paddingRatio,
                                float spacingRatio);

// The side of the square that a frame's picture takes: the artwork's svgW x svgH, drawn on a
// square texture that stands for 2048 x 2048 units, covers the frame's window in both
// directions. `frame` is the frame image's rectangle, `frameTexture` its sprite's pixel size,
// and the thicknesses are the border in the sprite's pixels.
float FittedSide(engine::Vector2 frame, engine::Vector2 frameTexture, float widthThickness,
                 float heightThickness, float svgW, float svgH);

}  // namespace ChristmasEventRules
