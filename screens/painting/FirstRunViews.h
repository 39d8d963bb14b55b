#pragma once
// The object trees of the interest choice and the privacy consent.
#include <vector>

#include "engine/core/GameObject.h"
#include "screens/painting/GuideItem.h"
#include "screens/painting/GuidePanel.h"
#include "screens/painting/UPrivacypanel.h"

// The tiles of the interest choice and their cover bundles.
const std::vector<GuideItemData>& GuideTiles();
GuidePanel* BuildGuidePanel(engine::GameObject* parent);
UPrivacypanel* BuildPrivacyPanel(engine::GameObject* parent);
