#pragma once
// The object trees of the theme list page, its theme card and the theme buy pop-up.
#include <string>

#include "engine/core/GameObject.h"

namespace ThemeTemplates {

inline const std::string kThemeItem = "Prefabs/UI/Item/ThemeItem";
inline const std::string kThemeBuyPanel = "Prefabs/UI/Panel/ThemeBuyPanel";
inline constexpr float kCardWidth = 1000, kCardHeight = 560, kCoverHeight = 400;

void Register();
// The theme page of the home screen, built on `home` (inactive until its tab shows it).
engine::GameObject* BuildThemePanel(engine::GameObject* home);

}  // namespace ThemeTemplates
