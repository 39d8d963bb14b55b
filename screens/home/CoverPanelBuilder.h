#pragma once
// The home screen's object tree: the category page view with its shared top block and sticky
// dot strip, the collection view and the bottom tab bar; and the templates of its pages,
// dots and cells.
#include "engine/core/GameObject.h"
#include "screens/home/CoverPanel.h"

namespace CoverPanelBuilder {

inline constexpr float kBottomBarHeight = 170;
inline constexpr float kDotStripHeight = 110;

void RegisterTemplates();
// Builds the screen on `home` (a stretched, inactive object).
CoverPanel* Build(engine::GameObject* home);

}  // namespace CoverPanelBuilder
