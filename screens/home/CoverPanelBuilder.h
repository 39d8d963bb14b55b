#pragma once
// The home screen's object tree: the category page view with its shared top block and sticky
// dot strip, the collection view and the bottom tab bar; and the templates of its pages,
// dots and cells.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "screens/home/CoverPanel.h"

namespace CoverPanelBuilder {

inline constexpr float kBottomBarHeight = 170;
inline constexpr float kDotStripHeight = 110;
// The top-banner carousel's page (registered by the banner pages) and dot.
inline const std::string kBannerPage = "Prefabs/UI/Home/BannerItem";
inline const std::string kBannerDot = "Prefabs/UI/Home/BannerDot";

// A tab that another screen area adds to the bar. The bar lays its tabs out evenly by
// `Order` (the library is 0, the collection 30); the tab shows the panel `BuildPanel` makes on
// the home object, and `OnClick` runs after the panels switched.
struct Tab {
    std::string Name;  // the button object's name, "BtnSetting" for the settings page
    std::string Term;  // its label's language term
    int Order = 0;
    std::function<engine::GameObject*(engine::GameObject* home)> BuildPanel;
    std::function<void(CoverPanel*)> OnClick;
};
inline constexpr int kOrderCategory = 0;
inline constexpr int kOrderDaily = 10;
inline constexpr int kOrderTheme = 20;
inline constexpr int kOrderCollect = 30;
inline constexpr int kOrderSetting = 40;

// Adds (or, by name, replaces) a tab for every later Build.
void AddTab(Tab tab);
void RemoveTab(const std::string& name);

void RegisterTemplates();
// Builds the screen on `home` (a stretched, inactive object).
CoverPanel* Build(engine::GameObject* home);

}  // namespace CoverPanelBuilder
