#pragma once
// Connects the painting controller to the painting screen, the snapshot service, the picture
// card, analytics and ads, and builds the canvas zoom view around the picture.
#include "engine/core/GameObject.h"

namespace Calderwyn {
class CWSVGManager;
class ScorllZoom;
}  // namespace Calderwyn

// Sets the controller's hooks that this layer can serve (the UI root sets its own).
void InstallPaintingHooks();
// Puts the controller's object inside a zoom view stretched over `parent`: the view, its
// content, and the tap target "Puzzle" over the picture.
Calderwyn::ScorllZoom* BuildCanvasZoom(engine::GameObject* parent,
                                       Calderwyn::CWSVGManager& manager);
