#pragma once
// The painting screen's tools: a button per tool with its count, the toggle that shows or
// hides them, and the overlays of the area fill (one tap) and the brush (the stroke surface).

namespace Calderwyn {
class CWSVGManager;
}
namespace engine {
class GameObject;
}

// Builds the overlay root (the controller's `UseToolPanel`, off until a tool opens it) with
// the area-fill and brush overlays as the last child of `panel`, so that it lies over the
// bars, and the row of tool buttons with their toggle over the palette's right end,
// `paletteHeight` from the bottom.
void BuildToolOverlays(engine::GameObject* panel, Calderwyn::CWSVGManager* manager,
                       float paletteHeight);
