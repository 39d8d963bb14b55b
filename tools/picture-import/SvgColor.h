#pragma once
// SVG colour values: CSS names, #rgb, #rrggbb, rgb() and rgba().
#include <optional>
#include <string_view>

namespace picture_import {

struct Rgb {
    double r = 0, g = 0, b = 0;  // 0..1
    bool operator==(const Rgb&) const = default;
};

struct ParsedColor {
    Rgb rgb;
    double alpha = 1;
};

// Nothing for text that is not a colour ("none", "url(...)" and "currentColor" are handled by
// the caller).
std::optional<ParsedColor> ParseColor(std::string_view text);

}  // namespace picture_import
