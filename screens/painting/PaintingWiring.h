#pragma once
// Connects the painting controller to the painting screen, the snapshot service, the picture
// card, analytics and ads.

// Sets the controller's hooks that this layer can serve (the UI root sets its own).
void InstallPaintingHooks();
