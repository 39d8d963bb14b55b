#pragma once
// Puts the account and settings screens into the main canvas: their templates, the hooks they
// need of the UI root, the update notes and continue-reward panels, the review prompt after a
// finished picture, the home screen's settings tab and achievements button, and the tip of a
// failed silent sign-in.
namespace engine {
class GameObject;
}
class UIManager;

// The home screen's settings tab, for the home screen built next.
void AddAccountTabs();
void InstallAccountScreens(UIManager* ui, engine::GameObject* design);
// The tip of a failed silent sign-in; one that comes before the home screen first shows waits
// for it.
void ShowSilentSignInFailedTip();
