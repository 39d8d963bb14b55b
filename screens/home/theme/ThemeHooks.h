#pragma once
// What the theme list, its cards and the buy pop-up ask of the UI root. The UI root sets them;
// unset, each does nothing (and the heights read 0).
#include <functional>
#include <string>

#include "data/ThemeData.h"
#include "screens/home/HomePanels.h"

class ThemeItem;

struct ThemeHooks {
    // UIManager.ShowOneThemePanel: the theme page grows out of the card.
    static inline std::function<void(ThemeItem*, ThemeItemClickFrom)> ShowOneThemePanel;
    // UIManager.ShowThemeBuy.
    static inline std::function<void(const ThemeDataPtr&)> ShowThemeBuy;
    // UIManager.ShowShopPanel: the shop page at its top.
    static inline std::function<void()> ShowShopPanel;
    // The "theme unlocked" notice (UIManager.ShowTipPanel with TipType UnlockTheme).
    static inline std::function<void()> ShowUnlockTip;
    static inline std::function<void(const std::string& sound)> PlaySound;
    // The UI root's safe-area top height and the home screen's bottom bar height.
    static inline std::function<float()> SafeAreaTopHeight, BottomFrameHeight;

    static float SafeTop() { return SafeAreaTopHeight ? SafeAreaTopHeight() : 0.0f; }
    static float BottomBar() { return BottomFrameHeight ? BottomFrameHeight() : 0.0f; }
};
