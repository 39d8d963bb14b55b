#pragma once
// The templates of the theme page ("Prefabs/UI/Panel/OneThemePanel") and of its picture cell.
#include <string>

namespace OneThemePanelTemplate {

inline const std::string kPanel = "Prefabs/UI/Panel/OneThemePanel";
inline const std::string kItem = "Prefabs/UI/Item/ThemeGraphItem";

void Register();

}  // namespace OneThemePanelTemplate
