#pragma once
// The painting scene object "Prefabs/GameManager": the painting panel with the painting
// controller inside it, wired to each other, so that a picture can be opened and tapped
// without the rest of the screen.
#include <string>

inline const std::string kGameManagerPrefab = "Prefabs/GameManager";

// Registers the template with the running engine's templates.
void RegisterPaintingPrefab();

// Unsets the controller's hooks that a built copy of the template set (palette bar, panel,
// interstitial), for a scene that goes on without it.
void ClearPaintingPrefabHooks();
