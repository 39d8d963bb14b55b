#pragma once
// The templates of the panels the UI root opens, as plain screens of this build: the picture
// card, the picture loading overlay, the confirm and tip dialogs and the notices. Panels whose
// screens are not built yet have no template: opening one logs the loader's error.
void RegisterPanelTemplates();

// Builds a spinner (a LoadingAnimation on an image) centred in `parent`.
class LoadingAnimation;
namespace engine {
class GameObject;
}
LoadingAnimation* MakeSpinner(engine::GameObject* parent, float side);
