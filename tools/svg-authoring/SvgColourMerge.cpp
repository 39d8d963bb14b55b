/*
 * Clusters the fill colours of a drawing and rewrites them to the cluster means. MergeSvgColours
 * parses the text only to collect colours, feeding each one to FindGroup and opening a new cluster
 * on a miss. When all clusters are complete their means go into a mapping, which ReplaceFills
 * applies to the text itself rather than to the parsed tree, so the drawing's formatting survives.
 * The means must wait until the end because every colour that joins can change them.
 */
#include "tools/svg-authoring/SvgColourMerge.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include <pugixml.hpp>

#include "engine/log/Log.h"
#include "tools/picture-import/SvgColor.h"
#include "tools/picture-import/XmlDocument.h"
#include "tools/svg-authoring/SvgSplit.h"

namespace svg_authoring {
namespace {

using engine::Color32;

// Nearest whole number of sum / n, halves to even, in exact integers.
std::uint8_t MeanChannel(long sum, long n) {
    // For 5 / 2, q is 2 and the remainder is exactly half, so the even 2 stays; for 7 / 2, q is 3
    // and goes up to 4. n must not be zero, which GetResultColor ensures.
    long q = sum / n;
    const long twice = 2 * (sum % n);
    if (twice > n || (twice == n && q % 2 == 1)) ++q;
    return static_cast<std::uint8_t>(q);
}

// Expects 0 to 1. lround takes halves away from zero, so 0.5 gives 127.5 and then 128.
std::uint8_t Byte(double v) {
    return static_cast<std::uint8_t>(std::lround(v * 255));
}

// The search resumes at the cut, so a match formed by joining the two sides across it is not
// removed.
std::string Remove(std::string s, std::string_view what) {
    for (auto at = s.find(what); at != std::string::npos; at = s.find(what, at))
        s.erase(at, what.size());
    return s;
}

// text must be the same string the node was parsed from, because the node's offset counts into it.
// Dropping the markers takes out no line break, so the line number also fits the source.
std::string Describe(const pugi::xml_node& node, std::string_view text) {
    std::string d = "<" + std::string(node.name());
    if (auto id = node.attribute("id")) d += " id=\"" + std::string(id.value()) + "\"";
    return d + "> on line " +
           std::to_string(picture_import::LineOfOffset(text, node.offset_debug()));
}

}  // namespace

Color32 ColorMergeGroup::GetResultColor() const {
    // Returns before the divisions by the member count.
    if (ListColors.empty()) return {0, 0, 0, 255};
    long r = 0, g = 0, b = 0;
    for (const Color32& c : ListColors) r += c.r, g += c.g, b += c.b;
    const long n = static_cast<long>(ListColors.size());
    return {MeanChannel(r, n), MeanChannel(g, n), MeanChannel(b, n), 255};
}

ColorMergeGroup* FindGroup(std::vector<ColorMergeGroup>& groups, float offset, Color32 color) {
    // In 8-bit steps, with a little slack so that an offset of k/255 takes k steps whatever
    // rounding the float picked up.
    const double steps = static_cast<double>(offset) * 255 + 1e-4;
    // With an offset of 2/255, steps is just over 2. Reds 10, 12 and 14 then share one cluster,
    // since 14 is near 12 although it is 4 away from 10. With offset 0 only equal channels match.
    // Alpha is not compared.
    auto near = [&](int a, int b) { return std::abs(a - b) <= steps; };
    for (ColorMergeGroup& g : groups)
        for (const Color32& m : g.ListColors)
            if (near(m.r, color.r) && near(m.g, color.g) && near(m.b, color.b)) {
                // Growing the vector can invalidate the loop's iterators, so the function has to
                // return right after this.
                g.ListColors.push_back(color);
                return &g;
            }
    return nullptr;
}

std::string HexRgb(Color32 c) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string s;
    // The high four bits come first: 10, 255, 0 gives "0AFF00". The upper-case digits matter
    // because ReplaceFills looks its keys up in that form.
    for (std::uint8_t v : {c.r, c.g, c.b}) s += kDigits[v >> 4], s += kDigits[v & 15];
    return s;
}

std::string ReplaceFills(std::string_view text, const std::map<std::string, std::string>& mapping,
                         int& count) {
    static constexpr std::string_view kFill = "fill:#";
    count = 0;
    std::string out;
    out.reserve(text.size());
    while (true) {
        const auto at = text.find(kFill);
        // With fewer than six characters left after the marker no colour can follow, so the rest
        // is copied as it is.
        if (at == std::string_view::npos || at + kFill.size() + 6 > text.size()) {
            out.append(text);
            break;
        }
        out.append(text.substr(0, at + kFill.size()));
        text.remove_prefix(at + kFill.size());
        std::string key(text.substr(0, 6));
        bool hex = true;
        for (char& ch : key) {
            hex = hex && std::isxdigit(static_cast<unsigned char>(ch));
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        }
        const auto it = hex ? mapping.find(key) : mapping.end();
        // The six characters have not been consumed yet, so the next round copies them unchanged.
        // A short form such as "fill:#ABC;" ends up here because the semicolon is not a hex digit.
        if (it == mapping.end()) continue;
        out += it->second;
        text.remove_prefix(6);
        ++count;
    }
    return out;
}

ColourMerge MergeSvgColours(std::string_view source, float offset) {
    ColourMerge out;
    const std::string text = StripPreserveMarkers(source);
    pugi::xml_document doc;
    picture_import::LoadXmlDocument(text, doc);
    for (const pugi::xml_node root : doc.children()) {
        if (root.type() != pugi::node_element || !root.attribute("id")) continue;
        for (const pugi::xml_node part : root.children()) {
            const pugi::xml_attribute id = part.attribute("id");
            if (!id) continue;
            engine::Log::Info("id" + std::string(id.value()));
            // Line work keeps its own colours.
            if (std::string_view(id.value()) == "line") continue;
            // Only direct children of a part are visited, not elements nested deeper.
            for (const pugi::xml_node element : part.children()) {
                if (element.type() != pugi::node_element) continue;
                // Only a style of one fill is read; anything else is left as it is.
                const std::string style =
                    Remove(Remove(element.attribute("style").value(), "fill:"), ";");
                const auto parsed = picture_import::ParseColor(style);
                if (!parsed) {
                    out.skipped.push_back(Describe(element, text) +
                                          ": its style is not a single fill colour");
                    continue;
                }
                const Color32 c{Byte(parsed->rgb.r), Byte(parsed->rgb.g), Byte(parsed->rgb.b),
                                Byte(parsed->alpha)};
                bool known = false;
                for (const Color32& s : out.ListSrcColor) known = known || s == c;
                if (!known) out.ListSrcColor.push_back(c);
                // On a match FindGroup has already added the colour, so only a miss needs work.
                // Repeats are added too and weigh the mean: 10, 10 and 13 in one cluster average
                // 11, where 10 and 13 alone would give 12.
                if (!FindGroup(out.ListColorGroup, offset, c))
                    out.ListColorGroup.push_back(ColorMergeGroup{{c}});
            }
        }
    }
    engine::Log::Info("合并前 " + std::to_string(out.ListSrcColor.size()));
    engine::Log::Info("合并后 " + std::to_string(out.ListColorGroup.size()));
    // A colour can sit in two clusters (single linkage); the first one's mean is its colour.
    for (const ColorMergeGroup& g : out.ListColorGroup) {
        const std::string mean = HexRgb(g.GetResultColor());
        // emplace keeps an existing entry. With a tolerance of 2, reds 10 and 14 open two
        // clusters, 12 joins the first, and a second 14 then joins the first as well; 14 therefore
        // maps to the first cluster's mean, 12.
        for (const Color32& m : g.ListColors) out.mapping.emplace(HexRgb(m), mean);
    }
    out.text = ReplaceFills(text, out.mapping, out.replaced);
    return out;
}

}  // namespace svg_authoring
