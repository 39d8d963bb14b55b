#pragma once
// Puts the theme list into the home screen's tab bar (before the home screen is built) and
// wires the theme screens to the UI root: their templates, hooks and the tab's new-theme dot.
namespace engine {
class GameObject;
}
class UIManager;

void AddThemeTab();
void InstallThemeScreens(UIManager* ui);
