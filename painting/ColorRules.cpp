/*
 * Compares colours by squared distance and decides which ones get a number; the grey test alone is
 * exact and ignores alpha.
 */
#include "painting/ColorRules.h"

#include <algorithm>

#include <fmt/format.h>

namespace Calderwyn {

bool ColorEqual(Color a, Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < kColorEqualEpsilon;
}

bool IsWhite(Color c) {
    return ColorEqual(c, Color(1, 1, 1, 1));
}
bool IsBlack(Color c) {
    return ColorEqual(c, Color(0, 0, 0, 1));
}
bool IsGrey191(Color c) {
    return c.r == kGrey191 && c.g == kGrey191 && c.b == kGrey191;
}
bool IsNumberedColor(Color c) {
    return !IsWhite(c) && !IsBlack(c) && !IsGrey191(c);
}

Color GreyForm(Color c) {
    const float l = (std::max({c.r, c.g, c.b}) + std::min({c.r, c.g, c.b})) / 2;
    // Closes 30% of the gap to white: pure red has l = 0.5 and gives 0.65, black gives 0.3, white
    // stays 1.
    const float level = l + 0.3f * (1 - l);
    return {level, level, level, c.a};
}

std::string ColorText(Color c) {
    return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", c.r, c.g, c.b, c.a);
}

}  // namespace Calderwyn
