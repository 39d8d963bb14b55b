/*
 * Flattens tagged text into a list of characters with their colours in one pass from left to
 * right. ParseRichText drops known tags and keeps a stack of open colours, whose top applies to
 * each character it emits; ParseColorValue turns a tag's value into a colour. Tags other than
 * color are skipped without any effect on the result.
 */
#include "engine/text/RichText.h"

#include <cctype>
#include <map>

namespace engine {

std::optional<Color32> ParseColorValue(const std::string& raw) {
    std::string v = raw;
    // The length check keeps a lone quote from counting as both opening and closing.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    if (!v.empty() && v[0] == '#') {
        if (v.size() != 7 && v.size() != 9) return std::nullopt;
        std::uint8_t b[4] = {0, 0, 0, 255};
        // Each pass reads the two digits after i, so i = 0, 2, 4 fill red, green and blue, and 6
        // fills alpha in the nine-character form.
        for (size_t i = 0; i + 1 < v.size(); i += 2) {
            int hi = std::isxdigit(static_cast<unsigned char>(v[i + 1]))
                         ? std::stoi(v.substr(i + 1, 2), nullptr, 16)
                         : -1;
            // stoi would accept "1g" as 1, so the second digit is checked on its own; the first
            // was checked before the call because stoi throws when no digit leads.
            if (hi < 0 || !std::isxdigit(static_cast<unsigned char>(v[i + 2]))) return std::nullopt;
            b[i / 2] = static_cast<std::uint8_t>(hi);
        }
        return Color32{b[0], b[1], b[2], b[3]};
    }
    static const std::map<std::string, Color32> names = {
        {"red", {255, 0, 0}},       {"green", {0, 128, 0}},      {"blue", {0, 0, 255}},
        {"white", {255, 255, 255}}, {"black", {0, 0, 0}},        {"yellow", {255, 255, 0}},
        {"cyan", {0, 255, 255}},    {"magenta", {255, 0, 255}},  {"grey", {128, 128, 128}},
        {"gray", {128, 128, 128}},  {"orange", {255, 165, 0}},   {"purple", {128, 0, 128}},
        {"brown", {165, 42, 42}},   {"lime", {0, 255, 0}},       {"navy", {0, 0, 128}},
        {"teal", {0, 128, 128}},    {"silver", {192, 192, 192}}, {"maroon", {128, 0, 0}},
        {"olive", {128, 128, 0}}};
    // The lookup is case-sensitive: "red" is found, "Red" is not.
    auto it = names.find(v);
    if (it == names.end()) return std::nullopt;
    return it->second;
}

std::vector<RichChar> ParseRichText(const std::u32string& s, bool richText) {
    std::vector<RichChar> out;
    std::vector<std::optional<Color32>> colors;
    // The same tag set the layout skips, so characters line up with its quads.
    static const std::u32string names[] = {U"b", U"i", U"color", U"size", U"material", U"quad"};
    for (size_t i = 0; i < s.size(); ++i) {
        if (richText && s[i] == U'<') {
            size_t close = s.find(U'>', i);
            // Without a closing bracket anywhere after it, the '<' is an ordinary character.
            if (close != std::u32string::npos) {
                bool closing = i + 1 < s.size() && s[i + 1] == U'/';
                size_t n = i + 1 + (closing ? 1 : 0);
                const std::u32string* known = nullptr;
                for (auto& name : names)
                    if (s.compare(n, name.size(), name) == 0) {
                        // The character after the name must end it, so "<bold>" is not taken for
                        // "b" and shows as written.
                        char32_t after = n + name.size() < s.size() ? s[n + name.size()] : U'>';
                        known = after == U'>' || after == U'=' || after == U' ' ? &name : nullptr;
                    }
                if (known) {
                    if (*known == U"color") {
                        if (closing) {
                            // A closing tag with nothing open is dropped without effect.
                            if (!colors.empty()) colors.pop_back();
                        } else {
                            std::string value;
                            size_t eq = n + known->size();
                            if (eq < close && s[eq] == U'=')
                                for (size_t k = eq + 1; k < close; ++k)
                                    value.push_back(s[k] < 128 ? static_cast<char>(s[k]) : '?');
                            // An unreadable colour is pushed as none, so its closing tag removes
                            // this entry and not an enclosing colour.
                            colors.push_back(ParseColorValue(value));
                        }
                    }
                    // The loop's increment then steps past the '>'. From "<color=red>A</color>B"
                    // come a red A and a B with no colour.
                    i = close;
                    continue;
                }
            }
        }
        out.push_back({s[i], colors.empty() ? std::nullopt : colors.back()});
    }
    return out;
}

}  // namespace engine
