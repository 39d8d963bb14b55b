#pragma once
// The column maths shared by the recycling lists: side margin, item size and columns, and
// the choice of the column that ends highest. Free functions, so they test without a scene.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

// The UI root's canvas-scale value (above 0 on tablet-shaped screens), set by the UI root.
struct ListScreenShape {
    static inline std::function<float()> GetCanvasScale;
    static bool HasRoot() { return bool(GetCanvasScale); }
    static float CanvasScale() { return GetCanvasScale ? GetCanvasScale() : 0.f; }
};

struct ColumnLayout {
    int colCount = 1;
    float sideSpace = 0;
    float itemWidth = 0, itemHeight = 0;
    float spacingX = 0, spacingY = 0;
    std::vector<engine::Vector2> columns;  // x: centre, y: top of the next free slot
    std::string shrinkLog;                 // set when the columns did not fit
};

struct ColumnSettings {
    float contentWidth = 0;
    int colCount = 1;
    float itemWidth = 0, itemHeight = 0;
    float spacingX = 0, spacingY = 0;
    float topPadding = 0;
    bool autoSpaceX = false;
    // Shrink the items to fit when the side margin comes out negative.
    bool fitWhenNarrow = true;
};

// A column count below 1 stands for one column, and a zero item width in a too-narrow content
// gives square items, so that no setting divides by zero.
ColumnLayout PlaceColumns(const ColumnSettings& s);

// The column whose next free y is greatest; ties go to the lowest index. -1 for none.
int GetTopColumn(const std::vector<engine::Vector2>& columns);

// Shortest decimal form of a number for log lines ("10", "286.667").
std::string ShortNumber(float v);
