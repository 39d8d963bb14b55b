#pragma once
// The achievements page's list: a recycling list of achievement rows.
#include "data/AchievementConfigure.h"
#include "framework/CWScrollView.h"

class UAchievementScroll : public CWScrollView<AchievementConfigureDataPtr> {};
