#pragma once
// The arithmetic of the theme page, apart from any scene: how long the card takes to grow, how
// tall the grown cover may get and how far the cover copy in the title bar has faded in.
#include "engine/core/Math.h"
#include "screens/home/HomePanels.h"

namespace ThemePageRules {

// A card opened from anywhere but the list also has the title bar to bring in.
inline constexpr float kOtherOriginExtra = 0.15f;

// Seconds the card takes to grow over `distance` canvas units, within [minTime, maxTime]; a
// speed of 0 or less takes the longest.
float MoveTime(float distance, float speed, float minTime, float maxTime);
// The grown cover's height: the card's cover height and the extra height, never taller than
// the cover picture scaled to the page width. A picture without a width or height (no sprite
// yet, an empty one) counts as the 750 x 350 default.
float CoverHeight(float cardMaskHeight, float offsetMaskHeight, engine::Vector2 pictureSize,
                  float pageWidth);
// The cover picture's size in canvas units (a sprite's bounds are in units of 100).
engine::Vector2 CoverPictureSize(bool hasSprite, engine::Vector2 boundsSize);
// The cover copy's alpha once the marker has risen `rise` canvas units past the title bar's
// lower edge, fading in over one cover height.
float TitleCoverAlpha(float rise, float coverHeight);
// An origin outside the known three is taken as the list's, so the page closes like one.
ThemeItemClickFrom KnownOrigin(ThemeItemClickFrom from);

}  // namespace ThemePageRules
