#pragma once
// The theme list: the recycling list of theme cards, with no behaviour of its own.
#include "data/ThemeData.h"
#include "framework/CWScrollView.h"

class ThemeScroll : public CWScrollView<ThemeDataPtr> {};
