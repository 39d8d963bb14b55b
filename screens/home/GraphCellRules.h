#pragma once
// The arithmetic and badge rules of a picture cell, apart from any scene.
#include <string>

#include "engine/core/Math.h"

namespace GraphCellRules {

// The whole percent of a completion fraction, truncated toward zero (0.999 reads 99).
int ProgressPercent(float fraction);
std::string ProgressText(float fraction);
// The side of the square thumbnail: the cell's width scaled by 2048 over the artwork's shorter
// side. An artwork side of 0 (an unset size) counts as 2048, so the square never runs away.
float ThumbnailSide(float cellWidth, engine::Vector2 rawSpriteSize);

}  // namespace GraphCellRules
