#pragma once
// Where the settings page's rows go: the account row at the top, then the table's rows in
// order, a gap for each separator, and the information block after the rows or pinned at the
// bottom of the visible area when the rows leave room. Pure maths, so it is tested alone.
#include <vector>

#include "screens/account/SettingManager.h"

struct SettingLayoutRow {
    SettingClickType kind = SettingClickType::None;
    float height = 0;  // the row template's height; unused for separators
};

struct SettingLayout {
    struct Item {
        int row = 0;  // index into the table
        float y = 0;  // the item's top edge (0 at the list's top, negative downwards)
        bool upLine = false, downLine = false;
    };
    std::vector<Item> items;  // one per row that is not a separator
    float infoY = 0;
    float contentHeight = 0;
};

// `available` is the visible height of the list.
SettingLayout LayOutSettings(const std::vector<SettingLayoutRow>& rows, float signInHeight,
                             float infoHeight, float available, float seperateOffset);
