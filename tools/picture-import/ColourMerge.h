#pragma once
// Merges near colours by perceptual distance (CIE L*a*b*, the 1976 difference) so that a
// picture keeps a palette a player can tell apart.
#include <vector>

#include "tools/picture-import/SvgColor.h"

namespace picture_import {

struct WeightedColour {
    Rgb rgb;
    double weight = 0;  // visible area
};

struct Lab {
    double l = 0, a = 0, b = 0;
};
Lab ToLab(Rgb c);
double LabDistance(Lab x, Lab y);

// For each input colour the colour it becomes. Clusters closer than `distance` are joined,
// and then the closest ones until at most `maxColours` are left; a cluster shows the colour of
// its largest member, so merged pictures keep the artwork's own colours.
std::vector<Rgb> MergeColours(const std::vector<WeightedColour>& colours, double distance,
                              int maxColours);

}  // namespace picture_import
