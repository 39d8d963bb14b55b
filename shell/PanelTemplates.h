#pragma once
// The templates of the panels the UI root opens, as plain screens of this build: the picture
// card and the picture loading overlay, with the shared dialogs' and the tip panel's. Panels whose
// screens are not built yet have no template: opening one logs the loader's error.
void RegisterPanelTemplates();

// Builds a spinner (a LoadingAnimation on an image) centred in `parent`.
class LoadingAnimation;
namespace engine {
class GameObject;
}
LoadingAnimation* MakeSpinner(engine::GameObject* parent, float side);
