/*
 * Computes item sizes, margins and column start positions for the lists, and picks the column to
 * fill next, from plain numbers without touching a scene.
 */
#include "framework/ListLayout.h"

#include <fmt/format.h>

ColumnLayout PlaceColumns(const ColumnSettings& s) {
    ColumnLayout out;
    const int n = s.colCount < 1 ? 1 : s.colCount;
    out.colCount = n;
    out.itemWidth = s.itemWidth;
    out.itemHeight = s.itemHeight;
    out.spacingX = s.spacingX;
    out.spacingY = s.spacingY;
    float side = (s.contentWidth - out.itemWidth * n - out.spacingX * (n - 1)) / 2;
    if (side < 0 && s.fitWhenNarrow) {
        side = 10;
        // Allows 10 for each margin and gap: width 900 with three 300-wide items and spacing 10
        // gives side -10, so items become (900 - 40) / 3 = 286.667 wide, and the height keeps its
        // ratio.
        const float w = (s.contentWidth - 10.f * (n + 1)) / n;
        out.itemHeight = out.itemWidth != 0 ? w * (out.itemHeight / out.itemWidth) : w;
        out.itemWidth = w;
        out.shrinkLog = "contentWidth:" + ShortNumber(s.contentWidth) +
                        " sideSpace:" + ShortNumber(side) + " ColCount:" + std::to_string(n) +
                        " ItemWidth:" + ShortNumber(out.itemWidth) +
                        " ItemHeight:" + ShortNumber(out.itemHeight);
    }
    if (s.autoSpaceX) {
        // n items leave n + 1 equal gaps; the shrunk example gives (900 - 860) / 4 = 10. The same
        // gap is used between rows.
        side = (s.contentWidth - out.itemWidth * n) / (n + 1);
        out.spacingX = out.spacingY = side;
    }
    out.sideSpace = side;
    out.columns.reserve(n);
    for (int i = 0; i < n; ++i)
        out.columns.push_back(
            {side + out.itemWidth / 2 + i * (out.itemWidth + out.spacingX), -s.topPadding});
    return out;
}

int GetTopColumn(const std::vector<engine::Vector2>& columns) {
    int best = -1;
    for (int i = 0; i < int(columns.size()); ++i)
        if (best < 0 || columns[i].y > columns[best].y) best = i;
    return best;
}

std::string ShortNumber(float v) {
    return fmt::format("{}", v);
}
