/*
 * Computes the theme page's sizes, times and fades from plain numbers, keeping no state and
 * guarding its divisions against a zero divisor.
 */
#include "screens/home/theme/ThemePageRules.h"

#include <algorithm>
#include <cmath>

namespace ThemePageRules {

namespace {

constexpr engine::Vector2 kDefaultCover{750, 350};

}  // namespace

float MoveTime(float distance, float speed, float minTime, float maxTime) {
    if (speed <= 0) return maxTime;
    // std::clamp needs a lower bound no greater than the upper one, hence the max. A distance of
    // -600 at speed 2000 gives 0.3 seconds if the bounds allow it.
    return std::clamp(std::abs(distance) / speed, minTime, std::max(minTime, maxTime));
}

engine::Vector2 CoverPictureSize(bool hasSprite, engine::Vector2 boundsSize) {
    if (!hasSprite) return kDefaultCover;
    return {boundsSize.x * 100, boundsSize.y * 100};
}

float CoverHeight(float cardMaskHeight, float offsetMaskHeight, engine::Vector2 pictureSize,
                  float pageWidth) {
    if (pictureSize.x <= 0 || pictureSize.y <= 0) pictureSize = kDefaultCover;
    // A 750 x 350 picture on a page 1080 wide caps the height at 504, so 300 + 250 gives 504 while
    // 300 + 100 gives 400.
    return std::min(cardMaskHeight + offsetMaskHeight, pictureSize.y * pageWidth / pictureSize.x);
}

float TitleCoverAlpha(float rise, float coverHeight) {
    // With no height to fade over, the copy is fully visible as soon as the rise exceeds 0.
    if (coverHeight <= 0) return rise > 0 ? 1.0f : 0.0f;
    return std::clamp(rise / coverHeight, 0.0f, 1.0f);
}

ThemeItemClickFrom KnownOrigin(ThemeItemClickFrom from) {
    switch (from) {
        case ThemeItemClickFrom::ThemePanel:
        case ThemeItemClickFrom::TopBanner:
        case ThemeItemClickFrom::NoBack:
            return from;
    }
    return ThemeItemClickFrom::ThemePanel;
}

}  // namespace ThemePageRules
