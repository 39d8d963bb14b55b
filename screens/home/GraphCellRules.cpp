/*
 * Works out the percent and the thumbnail size a picture cell shows.
 */
#include "screens/home/GraphCellRules.h"

#include <algorithm>
#include <cmath>

namespace GraphCellRules {

int ProgressPercent(float fraction) {
    return static_cast<int>(std::trunc(static_cast<double>(fraction) * 100.0));
}

std::string ProgressText(float fraction) {
    return std::to_string(ProgressPercent(fraction)) + "%";
}

// A 300 wide cell with 1024 by 2048 artwork gives 300 * 2048 / 1024 = 600; an unset size gives
// 300.
float ThumbnailSide(float cellWidth, engine::Vector2 rawSpriteSize) {
    auto side = [](float v) { return v > 0 ? v : 2048.0f; };
    return cellWidth * 2048.0f / std::min(side(rawSpriteSize.x), side(rawSpriteSize.y));
}

}  // namespace GraphCellRules
