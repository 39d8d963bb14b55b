/*
 * Turns a UTF-8 string into laid-out lines and one textured quad per visible character. The bytes
 * are decoded to code points, known tags are stripped by ParseRichText, and Lines splits the rest
 * at newlines and wraps it to a width. Both the preferred sizes and OnPopulateMesh go through
 * Lines, so measuring and drawing agree on the breaks. The setters store a value and mark
 * vertices, and where sizes can change also layout, as dirty.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::u32string DecodeUtf8(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the number of continuation bytes: 110 means one, 1110
        // two, 11110 three. A stray continuation byte or any other pattern gives -1.
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        // For multi-byte characters this catches a sequence cut off by the end of the string, so
        // the loop below can't read past it. A single byte always passes.
        if (extra < 0 || i + static_cast<size_t>(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three
        // continuation bytes. For C3 A9, 0xC3 leaves 3, and 3 shifted left by 6 plus 0x29 gives
        // U+00E9.
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto n = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((n & 0xC0) != 0x80) ok = false;
            c = (c << 6) | (n & 0x3F);
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            // Skips just the lead byte, so decoding resumes at the next byte and a valid character
            // right after a broken sequence is not lost.
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

// Strips one pair of matching quotes, then reads either hex digits or a name. Names match in lower
// case only, and anything unreadable gives nullopt.
std::optional<Color32> ParseColorValue(const std::string& raw) {
    std::string v = raw;
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    if (!v.empty() && v[0] == '#') {
        if (v.size() != 7 && v.size() != 9) return std::nullopt;
        // Alpha starts at 255, so the six-digit form is opaque.
        std::uint8_t b[4] = {0, 0, 0, 255};
        // Each step reads the two digits at i + 1 and i + 2 into byte i / 2. In "#FF8000", i = 2
        // reads "80" and sets the second byte to 128.
        for (size_t i = 0; i + 1 < v.size(); i += 2) {
            int hi = std::isxdigit(static_cast<unsigned char>(v[i + 1]))
                         ? std::stoi(v.substr(i + 1, 2), nullptr, 16)
                         : -1;
            // The second digit needs its own test because stoi stops quietly at a bad character:
            // "1g" would otherwise read as 1. The test of the first digit keeps stoi from
            // throwing.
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
    auto it = names.find(v);
    if (it == names.end()) return std::nullopt;
    return it->second;
}

std::vector<RichChar> ParseRichText(const std::u32string& s, bool richText) {
    std::vector<RichChar> out;
    // A stack of the open colour tags; its top colours the characters being read, so nested tags
    // return to the outer colour when they close.
    std::vector<std::optional<Color32>> colors;
    static const std::u32string names[] = {U"b", U"i", U"color", U"size", U"material", U"quad"};
    for (size_t i = 0; i < s.size(); ++i) {
        if (richText && s[i] == U'<') {
            size_t close = s.find(U'>', i);
            if (close != std::u32string::npos) {
                bool closing = i + 1 < s.size() && s[i + 1] == U'/';
                size_t n = i + 1 + (closing ? 1 : 0);
                const std::u32string* known = nullptr;
                for (auto& name : names)
                    if (s.compare(n, name.size(), name) == 0) {
                        char32_t after = n + name.size() < s.size() ? s[n + name.size()] : U'>';
                        // The name must end here, or a longer word would pass for a tag: "<blue>"
                        // starts with "b" but goes on with "l", so it is shown as written.
                        known = after == U'>' || after == U'=' || after == U' ' ? &name : nullptr;
                    }
                if (known) {
                    if (*known == U"color") {
                        if (closing) {
                            // A closing tag without an open one is dropped from the text and
                            // changes nothing.
                            if (!colors.empty()) colors.pop_back();
                        } else {
                            std::string value;
                            size_t eq = n + known->size();
                            if (eq < close && s[eq] == U'=')
                                for (size_t k = eq + 1; k < close; ++k)
                                    value.push_back(s[k] < 128 ? static_cast<char>(s[k]) : '?');
                            // An unreadable colour is pushed as nullopt rather than skipped, so
                            // its closing tag pops this entry and not the enclosing colour.
                            colors.push_back(ParseColorValue(value));
                        }
                    }
                    // Jumps to the '>', and the loop's increment then steps past it. A '<' with no
                    // '>' after it, or with an unknown name, falls through and is kept as a
                    // character.
                    i = close;
                    continue;
                }
            }
        }
        out.push_back({s[i], colors.empty() ? std::nullopt : colors.back()});
    }
    return out;
}

namespace {
bool BreaksAnywhere(char32_t c) {
    return c >= 0x2E80;
}  // CJK and beyond
}  // namespace

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetFont(std::string font) {
    font_ = std::move(font);
    SetAllDirty();
}

void Text::SetFontSize(int size) {
    fontSize_ = std::max(0, size);
    SetVerticesDirty();
    SetLayoutDirty();
}

// Alignment moves finished lines without changing their breaks or the preferred sizes, so the
// layout stays valid.
void Text::SetAlignment(TextAnchor a) {
    alignment_ = a;
    SetVerticesDirty();
}

void Text::SetLineSpacing(float s) {
    lineSpacing_ = s;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetHorizontalOverflow(HorizontalWrap w) {
    horizontalOverflow_ = w;
    SetVerticesDirty();
    SetLayoutDirty();
}

std::u32string Text::Visible() const {
    std::u32string s = DecodeUtf8(text_);
    if (!supportRichText) return s;
    std::u32string shown;
    for (const RichChar& rc : ParseRichText(s, true)) shown.push_back(rc.c);
    return shown;
}

float Text::LineWidth(const std::u32string& line) const {
    const FontMetrics& m = FontMetrics::Current();
    float w = 0;
    for (char32_t c : line) w += m.Advance(c, font_, fontSize_);
    return w;
}

float Text::LineHeight() const {
    return FontMetrics::Current().LineHeight(font_, fontSize_);
}

// Each '\n' ends a paragraph that yields at least one line, so empty text gives one empty line and
// a trailing newline adds another.
std::vector<std::u32string> Text::Lines(float width) const {
    std::vector<std::u32string> lines;
    std::u32string all = Visible();
    const FontMetrics& m = FontMetrics::Current();
    size_t start = 0;
    while (true) {
        size_t nl = all.find(U'\n', start);
        std::u32string para =
            all.substr(start, nl == std::u32string::npos ? std::u32string::npos : nl - start);
        if (width <= 0) {
            lines.push_back(para);
        } else {
            // Greedy wrap: break at the last space (or anywhere in CJK) that fits.
            std::u32string line;
            float w = 0;
            size_t lastBreak = std::u32string::npos;
            for (char32_t c : para) {
                float a = m.Advance(c, font_, fontSize_);
                // A space never forces a break, so it may hang over the edge. The small slack lets
                // a line that fits exactly survive rounding, and the test for an empty line places
                // a character wider than the whole width instead of emitting a blank line.
                if (w + a > width + 1e-3f && !line.empty() && c != U' ') {
                    // Goes back to the last space, drops it and carries the rest over. With a
                    // width of 50 and advances of 10, "ab cdef" overflows at 'e': "ab" is emitted,
                    // "cd" starts the next line and ends up as "cdef". Without a remembered space,
                    // or when the overflowing character is CJK, the line ends where it stands.
                    if (lastBreak != std::u32string::npos && !BreaksAnywhere(c)) {
                        std::u32string rest = line.substr(lastBreak + 1);
                        line.resize(lastBreak);
                        lines.push_back(line);
                        line = rest;
                    } else {
                        lines.push_back(line);
                        line.clear();
                    }
                    // The carried-over part already takes up room, so the running width is
                    // measured again.
                    w = LineWidth(line);
                    lastBreak = std::u32string::npos;
                }
                line.push_back(c);
                w += a;
                if (c == U' ' || BreaksAnywhere(c))
                    lastBreak = c == U' ' ? line.size() - 1 : std::u32string::npos;
            }
            lines.push_back(line);
        }
        if (nl == std::u32string::npos) break;
        start = nl + 1;
    }
    return lines;
}

float Text::preferredWidth() const {
    float w = 0;
    for (auto& line : Lines(0)) w = std::max(w, LineWidth(line));
    return w;
}

// The height depends on the rect's present width when wrapping, so the width has to be settled
// before this is asked.
float Text::preferredHeight() const {
    float width = horizontalOverflow_ == HorizontalWrap::Wrap && rectTransform()
                      ? rectTransform()->rect().width
                      : 0;
    auto lines = Lines(width);
    // Lines returns one empty line for empty text, which would otherwise count as a line's height.
    if (text_.empty()) return 0;
    return static_cast<float>(lines.size()) * LineHeight() * lineSpacing_;
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    Rect r = GetPixelAdjustedRect();
    auto lines = Lines(horizontalOverflow_ == HorizontalWrap::Wrap ? r.width : 0);
    float lineH = LineHeight() * lineSpacing_;
    float total = static_cast<float>(lines.size()) * lineH;
    int a = static_cast<int>(alignment_);
    // Relies on the order of TextAnchor, three columns by three rows. MiddleRight is 5, so hx = 1
    // and vy = 0.5.
    float hx = (a % 3) * 0.5f, vy = (a / 3) * 0.5f;
    // Shares out the spare height. In a rect 100 high with 40 of text, the first line starts 0, 30
    // or 60 below the top for upper, middle and lower.
    float top = r.yMax() - (r.height - total) * vy;
    const FontMetrics& m = FontMetrics::Current();
    Color32 c = color_;
    for (size_t li = 0; li < lines.size(); ++li) {
        float lineTop = top - static_cast<float>(li) * lineH;
        // A line whose bottom would fall below the rect ends the drawing; the slack keeps a last
        // line that fits exactly.
        if (verticalOverflow == VerticalWrap::Truncate && lineTop - lineH < r.yMin() - 1e-3f) break;
        float x = r.xMin() + (r.width - LineWidth(lines[li])) * hx;
        for (char32_t ch : lines[li]) {
            float adv = m.Advance(ch, font_, fontSize_);
            // Spaces and tabs get no quad but still move the pen by their advance.
            if (ch != U' ' && ch != U'\t') {
                auto s = static_cast<std::uint32_t>(vh.currentVertCount());
                vh.AddVert({x, lineTop - lineH, 0}, c, {0, 0});
                vh.AddVert({x, lineTop, 0}, c, {0, 1});
                vh.AddVert({x + adv, lineTop, 0}, c, {1, 1});
                vh.AddVert({x + adv, lineTop - lineH, 0}, c, {1, 0});
                vh.AddTriangle(s, s + 1, s + 2);
                vh.AddTriangle(s + 2, s + 3, s);
            }
            x += adv;
        }
    }
}

// The object must not be null. Turning raycastTarget off is what lets taps pass through the label.
Text* AddLabel(GameObject* object, const std::string& text, int fontSize, Color color) {
    auto* label = object->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->raycastTarget = false;
    return label;
}

}  // namespace engine
