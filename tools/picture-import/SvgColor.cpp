/*
 * Turns one SVG colour value into RGB and opacity in the range 0..1, or into nothing when the text
 * is no colour it knows. ParseColor trims the text and picks a branch by how it begins: hex
 * digits, the rgb()/rgba() form, the word "transparent", then a binary search of the keyword
 * table. The small helpers do the number work for these branches, and nothing is kept between
 * calls.
 */
#include "tools/picture-import/SvgColor.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace picture_import {
namespace {

// One keyword with its colour packed as 0xRRGGBB; names are lower case, because the lookup
// compares them with lower-cased input.
struct Named {
    const char* name;
    std::uint32_t rgb;
};

// The CSS colour keywords SVG accepts.
constexpr Named kNamed[] = {
    {"aliceblue", 0xf0f8ff},
    {"antiquewhite", 0xfaebd7},
    {"aqua", 0x00ffff},
    {"aquamarine", 0x7fffd4},
    {"azure", 0xf0ffff},
    {"beige", 0xf5f5dc},
    {"bisque", 0xffe4c4},
    {"black", 0x000000},
    {"blanchedalmond", 0xffebcd},
    {"blue", 0x0000ff},
    {"blueviolet", 0x8a2be2},
    {"brown", 0xa52a2a},
    {"burlywood", 0xdeb887},
    {"cadetblue", 0x5f9ea0},
    {"chartreuse", 0x7fff00},
    {"chocolate", 0xd2691e},
    {"coral", 0xff7f50},
    {"cornflowerblue", 0x6495ed},
    {"cornsilk", 0xfff8dc},
    {"crimson", 0xdc143c},
    {"cyan", 0x00ffff},
    {"darkblue", 0x00008b},
    {"darkcyan", 0x008b8b},
    {"darkgoldenrod", 0xb8860b},
    {"darkgray", 0xa9a9a9},
    {"darkgreen", 0x006400},
    {"darkgrey", 0xa9a9a9},
    {"darkkhaki", 0xbdb76b},
    {"darkmagenta", 0x8b008b},
    {"darkolivegreen", 0x556b2f},
    {"darkorange", 0xff8c00},
    {"darkorchid", 0x9932cc},
    {"darkred", 0x8b0000},
    {"darksalmon", 0xe9967a},
    {"darkseagreen", 0x8fbc8f},
    {"darkslateblue", 0x483d8b},
    {"darkslategray", 0x2f4f4f},
    {"darkslategrey", 0x2f4f4f},
    {"darkturquoise", 0x00ced1},
    {"darkviolet", 0x9400d3},
    {"deeppink", 0xff1493},
    {"deepskyblue", 0x00bfff},
    {"dimgray", 0x696969},
    {"dimgrey", 0x696969},
    {"dodgerblue", 0x1e90ff},
    {"firebrick", 0xb22222},
    {"floralwhite", 0xfffaf0},
    {"forestgreen", 0x228b22},
    {"fuchsia", 0xff00ff},
    {"gainsboro", 0xdcdcdc},
    {"ghostwhite", 0xf8f8ff},
    {"gold", 0xffd700},
    {"goldenrod", 0xdaa520},
    {"gray", 0x808080},
    {"green", 0x008000},
    {"greenyellow", 0xadff2f},
    {"grey", 0x808080},
    {"honeydew", 0xf0fff0},
    {"hotpink", 0xff69b4},
    {"indianred", 0xcd5c5c},
    {"indigo", 0x4b0082},
    {"ivory", 0xfffff0},
    {"khaki", 0xf0e68c},
    {"lavender", 0xe6e6fa},
    {"lavenderblush", 0xfff0f5},
    {"lawngreen", 0x7cfc00},
    {"lemonchiffon", 0xfffacd},
    {"lightblue", 0xadd8e6},
    {"lightcoral", 0xf08080},
    {"lightcyan", 0xe0ffff},
    {"lightgoldenrodyellow", 0xfafad2},
    {"lightgray", 0xd3d3d3},
    {"lightgreen", 0x90ee90},
    {"lightgrey", 0xd3d3d3},
    {"lightpink", 0xffb6c1},
    {"lightsalmon", 0xffa07a},
    {"lightseagreen", 0x20b2aa},
    {"lightskyblue", 0x87cefa},
    {"lightslategray", 0x778899},
    {"lightslategrey", 0x778899},
    {"lightsteelblue", 0xb0c4de},
    {"lightyellow", 0xffffe0},
    {"lime", 0x00ff00},
    {"limegreen", 0x32cd32},
    {"linen", 0xfaf0e6},
    {"magenta", 0xff00ff},
    {"maroon", 0x800000},
    {"mediumaquamarine", 0x66cdaa},
    {"mediumblue", 0x0000cd},
    {"mediumorchid", 0xba55d3},
    {"mediumpurple", 0x9370db},
    {"mediumseagreen", 0x3cb371},
    {"mediumslateblue", 0x7b68ee},
    {"mediumspringgreen", 0x00fa9a},
    {"mediumturquoise", 0x48d1cc},
    {"mediumvioletred", 0xc71585},
    {"midnightblue", 0x191970},
    {"mintcream", 0xf5fffa},
    {"mistyrose", 0xffe4e1},
    {"moccasin", 0xffe4b5},
    {"navajowhite", 0xffdead},
    {"navy", 0x000080},
    {"oldlace", 0xfdf5e6},
    {"olive", 0x808000},
    {"olivedrab", 0x6b8e23},
    {"orange", 0xffa500},
    {"orangered", 0xff4500},
    {"orchid", 0xda70d6},
    {"palegoldenrod", 0xeee8aa},
    {"palegreen", 0x98fb98},
    {"paleturquoise", 0xafeeee},
    {"palevioletred", 0xdb7093},
    {"papayawhip", 0xffefd5},
    {"peachpuff", 0xffdab9},
    {"peru", 0xcd853f},
    {"pink", 0xffc0cb},
    {"plum", 0xdda0dd},
    {"powderblue", 0xb0e0e6},
    {"purple", 0x800080},
    {"rebeccapurple", 0x663399},
    {"red", 0xff0000},
    {"rosybrown", 0xbc8f8f},
    {"royalblue", 0x4169e1},
    {"saddlebrown", 0x8b4513},
    {"salmon", 0xfa8072},
    {"sandybrown", 0xf4a460},
    {"seagreen", 0x2e8b57},
    {"seashell", 0xfff5ee},
    {"sienna", 0xa0522d},
    {"silver", 0xc0c0c0},
    {"skyblue", 0x87ceeb},
    {"slateblue", 0x6a5acd},
    {"slategray", 0x708090},
    {"slategrey", 0x708090},
    {"snow", 0xfffafa},
    {"springgreen", 0x00ff7f},
    {"steelblue", 0x4682b4},
    {"tan", 0xd2b48c},
    {"teal", 0x008080},
    {"thistle", 0xd8bfd8},
    {"tomato", 0xff6347},
    {"turquoise", 0x40e0d0},
    {"violet", 0xee82ee},
    {"wheat", 0xf5deb3},
    {"white", 0xffffff},
    {"whitesmoke", 0xf5f5f5},
    {"yellow", 0xffff00},
    {"yellowgreen", 0x9acd32},
};

// Takes the three bytes apart from the top down: 0xff8000 gives r = 255/255 = 1, g = 128/255 =
// 0.502 and b = 0.
Rgb FromHex(std::uint32_t v) {
    return {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0};
}

// Gives 0 to 15, taking both cases ('B' and 'b' are 11), or -1, which makes ParseColor refuse the
// whole colour. The cast to unsigned char keeps tolower defined for bytes above 127.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// One component of rgb(): a number 0..255 or a percentage; false when it is neither.
bool ParseComponent(std::string_view s, double& out, bool isAlpha) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    if (s.empty()) return false;
    const bool percent = s.back() == '%';
    if (percent) s.remove_suffix(1);
    // strtod needs a terminated string, which a view into a longer text is not.
    std::string text(s);
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // The number must use up the whole text: "12px" is refused, and so is a lone "%", which leaves
    // no number.
    if (end == text.c_str() || *end != '\0') return false;
    // "50%" gives 0.5 for either kind; without the sign, 128 as a colour gives 128/255 = 0.502,
    // while 0.5 as an alpha stays 0.5.
    const double scale = percent ? 100.0 : (isAlpha ? 1.0 : 255.0);
    // Numbers out of range are pulled in, not refused: 300 becomes 1 and -5 becomes 0.
    out = std::clamp(v / scale, 0.0, 1.0);
    return true;
}

}  // namespace

std::optional<ParsedColor> ParseColor(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    if (text.front() == '#') {
        auto hex = text.substr(1);
        std::vector<int> d;
        for (char c : hex) {
            const int v = HexDigit(c);
            if (v < 0) return std::nullopt;
            d.push_back(v);
        }
        if (d.size() == 3 || d.size() == 4) {
            // One digit stands for a doubled pair, and d * 17 equals d * 16 + d: "#f80" gives 255,
            // 136 and 0, the same as "#ff8800".
            ParsedColor c{{d[0] * 17 / 255.0, d[1] * 17 / 255.0, d[2] * 17 / 255.0}, 1};
            if (d.size() == 4) c.alpha = d[3] * 17 / 255.0;
            return c;
        }
        if (d.size() == 6 || d.size() == 8) {
            ParsedColor c{{(d[0] * 16 + d[1]) / 255.0, (d[2] * 16 + d[3]) / 255.0,
                           (d[4] * 16 + d[5]) / 255.0},
                          1};
            if (d.size() == 8) c.alpha = (d[6] * 16 + d[7]) / 255.0;
            return c;
        }
        // Any other count of digits, such as 5 or none, is not a colour.
        return std::nullopt;
    }
    std::string lower;
    for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Only the prefix is tested, so "rgb(" and "rgba(" share this branch, and the number of parts,
    // not the name, decides whether there is an alpha.
    if (lower.rfind("rgb", 0) == 0) {
        const auto open = lower.find('('), close = lower.rfind(')');
        if (open == std::string::npos || close == std::string::npos || close < open)
            return std::nullopt;
        std::vector<std::string_view> parts;
        // The views in parts point into lower, which therefore must not change until the
        // components have been parsed.
        std::string_view inner(lower.data() + open + 1, close - open - 1);
        while (true) {
            const auto comma = inner.find(',');
            // At the last part comma is npos and substr takes the rest, so "1,2,3" gives three
            // parts; empty brackets give one empty part, which the count check refuses.
            parts.push_back(inner.substr(0, comma));
            if (comma == std::string_view::npos) break;
            inner.remove_prefix(comma + 1);
        }
        if (parts.size() != 3 && parts.size() != 4) return std::nullopt;
        ParsedColor c;
        if (!ParseComponent(parts[0], c.rgb.r, false) ||
            !ParseComponent(parts[1], c.rgb.g, false) || !ParseComponent(parts[2], c.rgb.b, false))
            return std::nullopt;
        // With three parts alpha keeps its default of 1.
        if (parts.size() == 4 && !ParseComponent(parts[3], c.alpha, true)) return std::nullopt;
        return c;
    }
    // Black at zero opacity is a valid colour here; an empty result would tell the caller that the
    // text was not understood.
    if (lower == "transparent") return ParsedColor{{0, 0, 0}, 0};
    // The binary search relies on kNamed staying in byte order of its names; an entry out of place
    // could be missed.
    auto it = std::lower_bound(std::begin(kNamed), std::end(kNamed), lower,
                               [](const Named& n, const std::string& s) { return s > n.name; });
    // lower_bound returns the first name not below the text, so equality must still be checked:
    // "greem" lands on "green" and is refused.
    if (it != std::end(kNamed) && lower == it->name) return ParsedColor{FromHex(it->rgb), 1};
    return std::nullopt;
}

}  // namespace picture_import
