#pragma once
// Puts the account and settings screens into the main canvas: their templates, the hooks they
// need of the UI root, the update notes and continue-reward panels, the review prompt after a
// finished picture, and the home screen's way to the settings page.
namespace engine {
class GameObject;
}
class UIManager;

void InstallAccountScreens(UIManager* ui, engine::GameObject* design);
