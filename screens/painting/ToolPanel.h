#pragma once
// The tool overlays live with the painting engine, which opens and closes them.
#include "painting/ToolPanel.h"
