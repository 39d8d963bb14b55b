#pragma once
// The home screen and the dialogs other screens open on it.
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "screens/home/CoverPanel.h"
#include "screens/widgets/ConfirmPanel.h"
#include "screens/widgets/NoAdsPanel.h"
#include "screens/widgets/UManyRewardsAnimation.h"
#include "services/CWAdsBase.h"

enum class ThemeItemClickFrom { ThemePanel = 0, TopBanner = 1, NoBack = 2 };
