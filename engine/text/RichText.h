#pragma once
// The characters a Text shows, each with its colour: rich-text tags of the usual set take no
// room, and <color=#RRGGBB>, <color=#RRGGBBAA> or <color=name> ... </color> colour what they
// enclose. Unknown tags show as written, as the layout treats them.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct RichChar {
    char32_t c;
    std::optional<Color32> color;  // none: the text's own colour
};

std::vector<RichChar> ParseRichText(const std::u32string& text, bool richText);
// "#RRGGBB", "#RRGGBBAA" or a colour name (red, green, blue, white, black, yellow, cyan,
// magenta, grey, gray, orange, purple, brown, lime, navy, teal, silver, maroon, olive).
std::optional<Color32> ParseColorValue(const std::string& value);

}  // namespace engine
