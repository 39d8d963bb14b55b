#pragma once
// The colour tests every lookup of the painting engine uses: equality by squared RGBA distance,
// the unnumbered colours (white, black, the invisible grey 191) and the grey form of an
// unfilled region.
#include <string>

#include "engine/core/Math.h"

namespace Calderwyn {

using engine::Color;

// Below this squared RGBA distance two colours are the same (1e-10 as a single).
inline constexpr float kColorEqualEpsilon = 1e-10f;
// The grey that the layer draws invisible: r, g and b exactly this single.
inline constexpr float kGrey191 = 191.0f / 255.0f;

bool ColorEqual(Color a, Color b);
bool IsWhite(Color c);
bool IsBlack(Color c);
bool IsGrey191(Color c);
// Numbered colours get a number, a palette slot and a label.
bool IsNumberedColor(Color c);
// How a region that is not filled yet is drawn: its lightness lifted towards white, alpha kept.
Color GreyForm(Color c);
// The engine's text of a colour in log lines: "RGBA(0.500, 0.250, 0.000, 1.000)".
std::string ColorText(Color c);

}  // namespace Calderwyn
