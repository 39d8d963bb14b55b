#pragma once
// The templates of the top-banner carousel: the page, its dot, and the two cards a page can
// carry (today's daily picture, a theme).
#include <string>

namespace BannerTemplates {

inline const std::string kTodayCard = "Prefabs/UI/Home/BannerTodayCard";
inline const std::string kThemeCard = "Prefabs/UI/Home/BannerThemeCard";
// The card a theme page carries: the theme screens put their own theme card here; without
// them a page shows the plain card above.
inline std::string ThemeCardTemplate = kThemeCard;

// Registers the page under CoverPanelBuilder::kBannerPage and the cards.
void Register();

}  // namespace BannerTemplates
