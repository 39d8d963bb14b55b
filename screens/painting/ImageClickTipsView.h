#pragma once
// The tapped-picture sheet's object tree.
#include "engine/core/GameObject.h"
#include "screens/painting/UImageClickTipsPanel.h"

UImageClickTipsPanel* BuildImageClickTips(engine::GameObject* parent);
