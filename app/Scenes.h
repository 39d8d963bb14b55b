#pragma once
#include "engine/core/Scene.h"

// The game's scenes: 0 the boot scene, 1 the main scene. What each holds is scene data, set
// here as a designer would set it on the scene's objects.
void RegisterScenes(engine::SceneManager& scenes);
