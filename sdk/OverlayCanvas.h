#pragma once
// The canvas of an SDK's overlay: drawn above every screen of the game, taking touches.
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

namespace sdk {

inline void MakeOverlayCanvas(engine::GameObject* root, int sortingOrder) {
    root->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    root->AddComponent<engine::GraphicRaycaster>();
}

}  // namespace sdk
