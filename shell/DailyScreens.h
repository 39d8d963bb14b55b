#pragma once
// Puts the daily tab into the home screen: its templates, the calendar's and the month page's,
// the tab itself, and the hooks they need of the UI root. Called before the home screen is
// built; `Wire` after it, for the tab button.
class UIManager;
class CoverPanel;

namespace DailyScreens {
void Install(UIManager* ui);
void Wire(CoverPanel* cover);
}  // namespace DailyScreens
