#pragma once
// The painting screen's HUD as the template lays it out: the picture's area between the
// blocks, the top block with back, progress and download, the bottom block with the palette
// bar and the tool buttons, the tool offer's frame and the token frame.
namespace engine {
class GameObject;
}
namespace Calderwyn {
class CWSVGManager;
}
class GamePanel;

// The height of the palette bar at the bottom of the HUD.
inline constexpr float kHudPaletteHeight = 200;

// Builds the HUD on `panel` (the object that carries the `GamePanel`) around the controller,
// which is already a child of it.
void BuildGamePanelHud(GamePanel* panel, Calderwyn::CWSVGManager* manager);
