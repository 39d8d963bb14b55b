#pragma once
// What the theme page and its cells ask of the layers above them (the UI root and the theme
// list page). The UI root and the list set them; unset, each does nothing.
#include <functional>
#include <optional>

#include "data/ThemeData.h"
#include "engine/core/Math.h"

struct ThemePageHooks {
    // UIManager.ShowThemeBuy: the buy pop-up for a theme.
    static inline std::function<void(const ThemeDataPtr&)> ShowThemeBuy;
    // UIManager.ClosedOnThemePanel: the page goes at once, without its animation.
    static inline std::function<void()> ClosedOnThemePanel;
    static inline std::function<float()> SafeAreaTopHeight;

    // The list page's switch as the page copies it: its state and its labels' colours.
    struct ListSwitch {
        bool On = false;
        engine::Color LockColor, UnLockColor;
    };
    // Empty while the list page does not exist.
    static inline std::function<std::optional<ListSwitch>()> ListPage;
};
