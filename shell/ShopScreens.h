#pragma once
// Puts the shop page, the theme advert and the home pop-up queue into the main canvas: their
// templates, the hooks they need of the UI root, the home's token counter, and the queue's
// start from the home screen.
#include <vector>

#include "screens/home/popup/ContinuePopupManager.h"

namespace engine {
class GameObject;
}
class UIManager;

void InstallShopScreens(UIManager* ui, engine::GameObject* design);
// The main scene's pop-up queue with its order list; the theme adverts go under the UI
// root's pop-up parent.
ContinuePopupManager* BuildPopUpQueue(UIManager* ui, std::vector<PopUpData> order);
