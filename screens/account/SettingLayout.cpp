/*
 * Walks the rows once with a cursor `y` that starts below the account row and moves down, so it
 * gets more negative. A separator yields no item: it adds a gap, closes the group above and makes
 * the next row open a new one.
 */
#include "screens/account/SettingLayout.h"

#include <algorithm>
#include <cmath>

SettingLayout LayOutSettings(const std::vector<SettingLayoutRow>& rows, float signInHeight,
                             float infoHeight, float available, float seperateOffset) {
    SettingLayout out;
    float y = -signInHeight;
    bool groupStart = true;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].kind == SettingClickType::SeperateLine) {
            y -= seperateOffset;
            if (!out.items.empty()) out.items.back().downLine = true;
            groupStart = true;
            continue;
        }
        SettingLayout::Item item;
        item.row = static_cast<int>(i);
        item.y = y;
        item.upLine = groupStart;
        groupStart = false;
        out.items.push_back(item);
        y -= rows[i].height;
    }
    // The block follows the rows when they fill the view, else it sits at the view's bottom.
    if (std::fabs(infoHeight - y) >= available) {
        out.infoY = y;
        y -= infoHeight;
    } else {
        // With 400 used by the rows, an information block of 150 and 1000 available, 550 < 1000
        // pins the block at -850.
        out.infoY = -(available - infoHeight);
    }
    if (!out.items.empty()) out.items.back().downLine = true;
    out.contentHeight = std::max(available, -y);
    return out;
}
