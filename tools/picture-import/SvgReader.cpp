/*
 * Reads SVG text into an Artwork: a flat list of shapes in drawing order, with outlines as points
 * in canvas coordinates and paints reduced to plain colours with alpha. Reader loads the XML,
 * gathers ids and style rules, fixes the canvas scale and then walks the tree, handing transform
 * and style down from element to element; shapes are flattened, painted and appended on the way.
 * The order matters, since the walk looks up ids and rules that may stand later in the file.
 * Content that can be left out is noted in the artwork's skipped list, while broken or oversized
 * input throws ImportError.
 */
#include "tools/picture-import/SvgReader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numbers>
#include <set>
#include <tuple>

#include <pugixml.hpp>

#include "tools/picture-import/CssRules.h"
#include "tools/picture-import/ImportError.h"
#include "tools/picture-import/PathData.h"
#include "tools/picture-import/XmlDocument.h"

namespace picture_import {
namespace {

// A paint this transparent over the page does not show.
constexpr double kMinAlpha = 0.02;

const std::set<std::string> kContainers = {"g", "a", "switch", "svg"};
const std::set<std::string> kShapes = {"path", "rect",     "circle", "ellipse",
                                       "line", "polyline", "polygon"};
// Never drawn where they stand: definitions, descriptions and what only other elements use.
const std::set<std::string> kSilent = {"defs",
                                       "symbol",
                                       "title",
                                       "desc",
                                       "metadata",
                                       "style",
                                       "linearGradient",
                                       "radialGradient",
                                       "stop",
                                       "clipPath",
                                       "mask",
                                       "marker",
                                       "pattern",
                                       "filter",
                                       "script",
                                       "font",
                                       "font-face",
                                       "cursor",
                                       "view",
                                       "animate",
                                       "animateTransform",
                                       "animateMotion",
                                       "set",
                                       "sodipodi:namedview"};
// Filters the attributes Declared reads; a property missing here has no effect when written as an
// attribute.
const std::set<std::string> kPresentation = {"fill",
                                             "fill-opacity",
                                             "fill-rule",
                                             "stroke",
                                             "stroke-width",
                                             "stroke-opacity",
                                             "stroke-linejoin",
                                             "stroke-linecap",
                                             "stroke-miterlimit",
                                             "opacity",
                                             "display",
                                             "visibility",
                                             "color",
                                             "filter",
                                             "clip-path",
                                             "mask",
                                             "stop-color",
                                             "stop-opacity"};

std::string Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return std::string(s);
}

// The element's name without an "svg:" prefix; empty for elements of other vocabularies
// (editor data such as "inkscape:..." or "rdf:...").
std::string LocalName(const pugi::xml_node& node) {
    std::string name = node.name();
    // "svg:path" gives "path", while "inkscape:path" gives an empty name, which Walk passes over
    // without a note.
    if (name.rfind("svg:", 0) == 0) return name.substr(4);
    if (name.find(':') != std::string::npos) return {};
    return name;
}

// The style one element hands to its children; the defaults are SVG's initial values. Paints and
// stroke width stay text because their meaning depends on the element using them: "currentColor",
// a gradient reference or a percentage is resolved when a shape is drawn. The opacity field is a
// running product along the elements walked.
struct Style {
    std::string fill = "black", stroke = "none", color = "black", strokeWidth = "1";
    double fillOpacity = 1, strokeOpacity = 1, opacity = 1;
    FillRule fillRule = FillRule::NonZero;
    LineJoin join = LineJoin::Miter;
    LineCap cap = LineCap::Butt;
    double miterLimit = 4;
    bool visible = true;
};

// Splits a list at spaces and commas; a sign also starts a new number, so "10-5" gives 10 and -5.
// Text that is no number ends the list with a NaN, which callers find with isfinite: "1,2 x" gives
// 1, 2, NaN.
std::vector<double> Numbers(std::string_view text) {
    std::vector<double> out;
    std::string s(text);
    for (char& c : s)
        if (c == ',') c = ' ';
    const char* p = s.c_str();
    while (true) {
        while (*p && std::isspace(static_cast<unsigned char>(*p))) ++p;
        if (!*p) break;
        char* end = nullptr;
        const double v = std::strtod(p, &end);
        if (end == p) {
            out.push_back(NAN);
            break;
        }
        out.push_back(v);
        p = end;
    }
    return out;
}

// Anything but exactly one finite number, empty text included, gives the fallback; a number
// outside 0..1 is clamped, so 1.7 becomes 1. Gradient stop offsets go through here as well.
double ClampOpacity(const std::string& text, double fallback) {
    auto n = Numbers(text);
    if (n.size() != 1 || !std::isfinite(n[0])) return fallback;
    double v = n[0];
    if (!text.empty() && text.back() == '%') v /= 100;
    return std::clamp(v, 0.0, 1.0);
}

// Serves one document: counters, ids and the artwork build up in the fields, and Run moves the
// artwork out at the end, so an instance is good for one Run. The text is held as a view and must
// outlive the Reader.
class Reader {
  public:
    Reader(std::string_view text, const ReadOptions& options) : text_(text), options_(options) {}

    Artwork Run() {
        if (text_.size() > limits().fileBytes)
            throw ImportError(
                "", "the file has more than " + std::to_string(limits().fileBytes) + " bytes");
        LoadXmlDocument(text_, doc_);
        const pugi::xml_node root = doc_.document_element();
        if (LocalName(root) != "svg")
            throw ImportError(Describe(root), "the document's root element is not <svg>");
        // Must finish before Walk: a use element, a gradient reference or a class may name
        // something defined further down.
        Collect(root, 1);
        SetUpCanvas(root);
        Style style;
        for (auto child : root.children()) Walk(child, rootTransform_, style, 1);
        return std::move(art_);
    }

  private:
    const ImportLimits& limits() const { return options_.limits; }

    // Counting from the start for every message would make naming many shapes quadratic.
    std::size_t LineOf(std::ptrdiff_t offset) const {
        if (lineStarts_.empty()) {
            lineStarts_.push_back(0);
            for (std::size_t i = 0; i < text_.size(); ++i)
                if (text_[i] == '\n') lineStarts_.push_back(i + 1);
        }
        // A negative offset, which pugixml returns when it has none, counts as the start of the
        // file.
        const auto at = static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0));
        // The number of line starts at or before the offset is the line number: with starts 0, 10
        // and 20, offset 12 gives 2.
        return static_cast<std::size_t>(
            std::upper_bound(lineStarts_.begin(), lineStarts_.end(), at) - lineStarts_.begin());
    }

    std::string Describe(const pugi::xml_node& node) const {
        std::string d = "<" + std::string(node.name());
        if (auto id = node.attribute("id")) d += " id=\"" + std::string(id.value()) + "\"";
        d += ">";
        if (!node.attribute("id")) d += " on line " + std::to_string(LineOf(node.offset_debug()));
        return d;
    }

    // For input that can be left out while the import goes on; the note ends up in the result.
    void Skip(const pugi::xml_node& node, const std::string& why) {
        art_.skipped.push_back(Describe(node) + ": " + why);
    }

    void Collect(const pugi::xml_node& node, int depth) {
        for (auto n : node.children()) {
            if (n.type() != pugi::node_element) continue;
            // Keeps the recursion from exhausting the stack on deeply nested input, before Walk
            // applies the same limit.
            if (depth > limits().depth) throw TooDeep(n);
            // emplace keeps the first element when an id occurs twice.
            if (auto id = n.attribute("id")) ids_.emplace(id.value(), n);
            if (LocalName(n) == "style") {
                std::vector<std::string> unsupported;
                css_.Parse(n.child_value(), unsupported);
                for (auto& child : n.children())
                    if (child.type() == pugi::node_cdata) css_.Parse(child.value(), unsupported);
                // Every element is matched against every rule.
                if (css_.size() > limits().styleRules)
                    throw Over(n, limits().styleRules, "style rules");
                for (auto& u : unsupported) Skip(n, "style rule \"" + u + "\" is not supported");
            }
            Collect(n, depth + 1);
        }
    }

    ImportError Over(const pugi::xml_node& node, std::size_t limit, const char* what) const {
        return ImportError(Describe(node),
                           "the artwork has more than " + std::to_string(limit) + " " + what);
    }
    ImportError TooDeep(const pugi::xml_node& node) const {
        return ImportError(Describe(node), "elements nest too deep (more than " +
                                               std::to_string(limits().depth) +
                                               " levels; a <use> cycle?)");
    }

    // Lengths in user units; percentages of `reference`.
    double Length(const pugi::xml_node& node, const char* attr, double reference,
                  double fallback) const {
        const auto a = node.attribute(attr);
        if (!a) return fallback;
        return LengthText(node, attr, a.value(), reference);
    }
    double LengthText(const pugi::xml_node& node, const std::string& what, const std::string& raw,
                      double reference) const {
        const std::string text = Trim(raw);
        char* end = nullptr;
        const double v = std::strtod(text.c_str(), &end);
        if (end == text.c_str() || !std::isfinite(v))
            throw ImportError(Describe(node), "bad length \"" + raw + "\" in " + what);
        // What follows the number is the unit: in "2em" strtod stops after the 2, since an "e"
        // without digits is no exponent.
        const std::string unit = Trim(end);
        // Factors to CSS pixels at 96 per inch: "10mm" is 10 * 96 / 25.4 = 37.8. Font sizes are
        // not tracked, so em and ex use fixed values.
        static const std::map<std::string, double> units = {
            {"", 1},           {"px", 1},  {"pt", 4.0 / 3}, {"pc", 16}, {"mm", 96 / 25.4},
            {"cm", 96 / 2.54}, {"in", 96}, {"em", 16},      {"ex", 8}};
        if (unit == "%") return v / 100 * reference;
        auto it = units.find(unit);
        if (it == units.end())
            throw ImportError(Describe(node), "unknown unit \"" + unit + "\" in " + what);
        return v * it->second;
    }

    void SetUpCanvas(const pugi::xml_node& root) {
        double vx = 0, vy = 0, vw = 0, vh = 0;
        // A viewBox takes precedence; width and height are read only when there is none.
        if (auto vb = root.attribute("viewBox")) {
            auto n = Numbers(vb.value());
            // Numbers marks unreadable text with NaN, and the negated comparisons refuse zero and
            // negative sizes, by which the scale could not be divided.
            if (n.size() != 4 ||
                std::any_of(n.begin(), n.end(), [](double v) { return !std::isfinite(v); }) ||
                !(n[2] > 0) || !(n[3] > 0))
                throw ImportError(Describe(root),
                                  "bad viewBox \"" + std::string(vb.value()) + "\"");
            vx = n[0], vy = n[1], vw = n[2], vh = n[3];
        } else {
            // With a reference of 0 a percentage becomes 0 and is refused below, there being
            // nothing to take it of.
            vw = Length(root, "width", 0, 0);
            vh = Length(root, "height", 0, 0);
            if (!(vw > 0) || !(vh > 0))
                throw ImportError(Describe(root),
                                  "the picture has no size (viewBox or width "
                                  "and height)");
        }
        viewWidth_ = vw, viewHeight_ = vh;
        // The longer side fills the canvas: a 200 by 100 view on a canvasSize of 1000 gives s = 5
        // and an artwork of 1000 by 500.
        const double s = options_.canvasSize / std::max(vw, vh);
        if (!std::isfinite(s))
            throw ImportError(Describe(root), "the picture's size is too small to scale");
        art_.width = vw * s;
        art_.height = vh * s;
        // The right-hand factor applies first, so the view's corner (vx, vy) moves to the origin
        // before scaling.
        rootTransform_ = Affine::Scaling(s, s) * Affine::Translate(-vx, -vy);
    }

    // Each pass of the loop cuts one function such as "rotate(30)" off the front of the list and
    // multiplies it into m; an unknown name or a wrong count of numbers throws.
    Affine Transform(const pugi::xml_node& node) const {
        Affine m;
        const auto attr = node.attribute("transform");
        if (!attr) return m;
        std::string_view s = attr.value();
        while (true) {
            while (!s.empty() &&
                   (std::isspace(static_cast<unsigned char>(s.front())) || s.front() == ','))
                s.remove_prefix(1);
            if (s.empty()) break;
            const auto open = s.find('('), close = s.find(')');
            if (open == std::string_view::npos || close == std::string_view::npos || close < open)
                throw ImportError(Describe(node),
                                  "bad transform \"" + std::string(attr.value()) + "\"");
            const std::string name = Trim(s.substr(0, open));
            const auto n = Numbers(s.substr(open + 1, close - open - 1));
            s.remove_prefix(close + 1);
            for (double v : n)
                if (!std::isfinite(v))
                    throw ImportError(Describe(node), "bad numbers in transform \"" +
                                                          std::string(attr.value()) + "\"");
            auto bad = [&]() {
                return ImportError(Describe(node), "bad transform \"" + name + "\" in \"" +
                                                       std::string(attr.value()) + "\"");
            };
            const double rad = std::numbers::pi / 180;
            Affine t;
            if (name == "matrix" && n.size() == 6) {
                t = {n[0], n[1], n[2], n[3], n[4], n[5]};
            } else if (name == "translate" && (n.size() == 1 || n.size() == 2)) {
                t = Affine::Translate(n[0], n.size() == 2 ? n[1] : 0);
            } else if (name == "scale" && (n.size() == 1 || n.size() == 2)) {
                t = Affine::Scaling(n[0], n.size() == 2 ? n[1] : n[0]);
            } else if (name == "rotate" && (n.size() == 1 || n.size() == 3)) {
                const double c = std::cos(n[0] * rad), sn = std::sin(n[0] * rad);
                // In the order of matrix(a b c d e f): x' = c*x - sn*y and y' = sn*x + c*y, so 90
                // degrees takes (1, 0) to (0, 1).
                t = {c, sn, -sn, c, 0, 0};
                // With a centre given, move it to the origin, turn, and move it back.
                if (n.size() == 3)
                    t = Affine::Translate(n[1], n[2]) * t * Affine::Translate(-n[1], -n[2]);
            } else if (name == "skewX" && n.size() == 1) {
                t = {1, 0, std::tan(n[0] * rad), 1, 0, 0};
            } else if (name == "skewY" && n.size() == 1) {
                t = {1, std::tan(n[0] * rad), 0, 1, 0, 0};
            } else {
                throw bad();
            }
            // The rightmost function acts on a point first: "translate(10) scale(2)" takes x = 3
            // to 2 * 3 + 10 = 16.
            m = m * t;
        }
        return m;
    }

    // The order gives the precedence: attributes are written first, matching style rules over
    // them, and the style attribute last.
    Declarations Declared(const pugi::xml_node& node, const std::string& tag) const {
        Declarations d;
        for (auto a : node.attributes())
            if (kPresentation.count(a.name())) d[a.name()] = Trim(a.value());
        if (!css_.empty())
            css_.Apply(tag, node.attribute("id").value(), node.attribute("class").value(), d);
        if (auto s = node.attribute("style")) ParseDeclarations(s.value(), d);
        return d;
    }

    // Starts from a copy of the parent, so whatever is not declared is inherited. A declared
    // opacity multiplies instead of replacing: 0.5 inside 0.5 gives 0.25.
    Style Compute(const Style& parent, const Declarations& d) const {
        Style s = parent;
        auto get = [&](const char* key) -> const std::string* {
            auto it = d.find(key);
            // "inherit" counts as undeclared, which leaves the parent's value in place.
            if (it == d.end() || it->second == "inherit") return nullptr;
            return &it->second;
        };
        if (auto v = get("fill")) s.fill = *v;
        if (auto v = get("stroke")) s.stroke = *v;
        if (auto v = get("color")) s.color = *v;
        if (auto v = get("stroke-width")) s.strokeWidth = *v;
        if (auto v = get("fill-opacity")) s.fillOpacity = ClampOpacity(*v, 1);
        if (auto v = get("stroke-opacity")) s.strokeOpacity = ClampOpacity(*v, 1);
        // Group opacity is approximated by handing it down to each shape.
        if (auto v = get("opacity")) s.opacity = parent.opacity * ClampOpacity(*v, 1);
        if (auto v = get("fill-rule"))
            s.fillRule = *v == "evenodd" ? FillRule::EvenOdd : FillRule::NonZero;
        if (auto v = get("stroke-linejoin"))
            s.join = *v == "round"   ? LineJoin::Round
                     : *v == "bevel" ? LineJoin::Bevel
                                     : LineJoin::Miter;
        if (auto v = get("stroke-linecap"))
            s.cap = *v == "round"    ? LineCap::Round
                    : *v == "square" ? LineCap::Square
                                     : LineCap::Butt;
        if (auto v = get("stroke-miterlimit")) {
            auto n = Numbers(*v);
            // A limit below 1 is invalid in SVG and leaves the inherited one; NaN fails the
            // comparison too.
            if (n.size() == 1 && n[0] >= 1) s.miterLimit = n[0];
        }
        // Walk tests this at shapes only, so a visible child of a hidden group is still drawn.
        if (auto v = get("visibility")) s.visible = *v == "visible";
        return s;
    }

    // A gradient's colour averaged over its stops, following href for inherited stops.
    std::optional<ParsedColor> GradientAverage(pugi::xml_node g, const pugi::xml_node& user) {
        // Stops may be inherited through a chain of references; at most eight are followed, so a
        // cycle ends.
        for (int hops = 0; hops < 8 && !g.child("stop") && !g.child("svg:stop"); ++hops) {
            std::string href = g.attribute("xlink:href").value();
            if (href.empty()) href = g.attribute("href").value();
            auto it = href.size() > 1 ? ids_.find(href.substr(1)) : ids_.end();
            if (it == ids_.end()) break;
            g = it->second;
        }
        struct Stop {
            double offset;
            ParsedColor c;
        };
        std::vector<Stop> stops;
        double last = 0;
        for (auto n : g.children()) {
            if (LocalName(n) != "stop") continue;
            Declarations d = Declared(n, "stop");
            double offset = ClampOpacity(n.attribute("offset").value(), 0);
            // Offsets may not run backwards: 0.6 followed by 0.3 is read as 0.6 and 0.6, which
            // keeps the interval weights below from going negative.
            offset = std::max(offset, last);
            last = offset;
            auto c = ParseColor(d.count("stop-color") ? d["stop-color"] : "black");
            if (!c) c = ParsedColor{};
            c->alpha *= d.count("stop-opacity") ? ClampOpacity(d["stop-opacity"], 1) : 1;
            stops.push_back({offset, *c});
        }
        if (stops.empty()) {
            Skip(user, "gradient without stops, not painted");
            return std::nullopt;
        }
        // The mean of the piecewise linear colour over 0..1.
        ParsedColor sum{{0, 0, 0}, 0};
        // Weighted by opacity: a stop that hardly shows hardly colours the mean.
        auto add = [&](const ParsedColor& c, double w) {
            sum.rgb.r += c.rgb.r * c.alpha * w, sum.rgb.g += c.rgb.g * c.alpha * w;
            sum.rgb.b += c.rgb.b * c.alpha * w, sum.alpha += c.alpha * w;
        };
        // Before the first stop and after the last the colour is constant, so these stretches
        // count in full; all the weights together add up to 1.
        add(stops.front().c, stops.front().offset);
        add(stops.back().c, 1 - stops.back().offset);
        for (std::size_t i = 1; i < stops.size(); ++i) {
            // A linear stretch averages to the mean of its ends, so each end gets half the width.
            // Opaque red at 0 and opaque blue at 0.5 give red 0.25 and blue 0.25 + 0.5 = 0.75.
            const double w = (stops[i].offset - stops[i - 1].offset) / 2;
            add(stops[i - 1].c, w);
            add(stops[i].c, w);
        }
        // Takes the opacity weighting out of the colour again; when no stop shows at all the
        // division by zero is avoided and alpha stays 0.
        if (sum.alpha > 0)
            sum.rgb = {sum.rgb.r / sum.alpha, sum.rgb.g / sum.alpha, sum.rgb.b / sum.alpha};
        return sum;
    }

    // Resolves a paint to a colour with its final alpha, or to nothing when it is not to be drawn.
    // The alpha multiplies the colour's own, the fill or stroke opacity and the opacity handed
    // down: 1 * 0.5 * 0.5 = 0.25.
    std::optional<ParsedColor> Paint(const std::string& value, double paintOpacity,
                                     const Style& style, const pugi::xml_node& node) {
        std::string v = Trim(value);
        if (v.empty() || v == "none") return std::nullopt;
        std::optional<ParsedColor> c;
        if (v.rfind("url(", 0) == 0) {
            const auto close = v.find(')');
            std::string ref = close == std::string::npos ? "" : Trim(v.substr(4, close - 4));
            // What follows the bracket is the fallback, as in "url(#p) red"; it is used when the
            // reference does not lead to a gradient.
            std::string fallback = close == std::string::npos ? "" : Trim(v.substr(close + 1));
            if (ref.size() > 2 && (ref.front() == '"' || ref.front() == '\''))
                ref = ref.substr(1, ref.size() - 2);
            auto it = ref.size() > 1 && ref[0] == '#' ? ids_.find(ref.substr(1)) : ids_.end();
            const std::string kind = it == ids_.end() ? "" : LocalName(it->second);
            if (kind == "linearGradient" || kind == "radialGradient") {
                // Once per gradient: many shapes may share one with many stops.
                auto [at, added] = gradients_.emplace(it->second.internal_object(), std::nullopt);
                // GradientAverage notes the missing stops for the first user; later users find the
                // empty entry and are noted here.
                if (added)
                    at->second = GradientAverage(it->second, node);
                else if (!at->second)
                    Skip(node, "gradient without stops, not painted");
                c = at->second;
            } else if (!fallback.empty() && fallback != "none") {
                c = ParseColor(fallback);
            } else {
                Skip(node, "paint \"" + v + "\" is not supported, not painted");
                return std::nullopt;
            }
        } else if (v == "currentColor") {
            c = ParseColor(style.color);
        } else {
            c = ParseColor(v);
            if (!c) {
                Skip(node, "unknown colour \"" + v + "\", not painted");
                return std::nullopt;
            }
        }
        if (!c) return std::nullopt;
        const double alpha = c->alpha * paintOpacity * style.opacity;
        if (alpha < kMinAlpha) return std::nullopt;
        return ParsedColor{c->rgb, std::min(alpha, 1.0)};
    }

    void Walk(const pugi::xml_node& node, const Affine& ctm, const Style& parent, int depth) {
        if (node.type() != pugi::node_element) return;
        // Also ends the recursion when a use element leads back to one of its own ancestors.
        if (depth > limits().depth) throw TooDeep(node);
        // Counted per visit, because uses of groups of uses multiply: ten levels that each double
        // give 1024 copies, far more than the file's length suggests.
        if (++visited_ > limits().elements)
            throw ImportError(Describe(node), "the artwork draws more than " +
                                                  std::to_string(limits().elements) +
                                                  " elements (counting each <use> expansion)");
        const std::string name = LocalName(node);
        if (name.empty() || kSilent.count(name)) return;
        const Declarations declared = Declared(node, name);
        // Drops the whole subtree, unlike visibility, which is tested shape by shape.
        if (auto it = declared.find("display"); it != declared.end() && it->second == "none")
            return;
        const Style style = Compute(parent, declared);
        Affine m = ctm * Transform(node);
        for (const char* effect : {"filter", "clip-path", "mask"})
            if (auto it = declared.find(effect); it != declared.end() && it->second != "none")
                Skip(node, std::string(effect) + " ignored");
        if (kContainers.count(name)) {
            if (name == "svg")
                m = m * Affine::Translate(Length(node, "x", viewWidth_, 0),
                                          Length(node, "y", viewHeight_, 0));
            for (auto child : node.children()) Walk(child, m, style, depth + 1);
        } else if (name == "use") {
            std::string href = node.attribute("xlink:href").value();
            if (href.empty()) href = node.attribute("href").value();
            auto it = href.size() > 1 && href[0] == '#' ? ids_.find(href.substr(1)) : ids_.end();
            if (it == ids_.end()) {
                Skip(node, "reference \"" + href + "\" not found");
                return;
            }
            // Multiplied in last, so x and y are measured in the coordinates set up by the
            // element's own transform.
            m = m * Affine::Translate(Length(node, "x", viewWidth_, 0),
                                      Length(node, "y", viewHeight_, 0));
            const pugi::xml_node target = it->second;
            // Walk would pass over a symbol as a silent element, so its children are walked from
            // here, with the symbol's own style merged in.
            if (LocalName(target) == "symbol") {
                const Style symbolStyle = Compute(style, Declared(target, "symbol"));
                for (auto child : target.children()) Walk(child, m, symbolStyle, depth + 1);
            } else {
                // The target takes style and transform from the use element, not from the place
                // where it is defined, so one element can appear in different colours.
                Walk(target, m, style, depth + 1);
            }
        } else if (kShapes.count(name)) {
            if (style.visible) Draw(node, name, m, style);
        } else if (name == "image") {
            Skip(node, "images are not imported");
        } else if (name == "text" || name == "flowRoot") {
            Skip(node, "text is not imported");
        } else {
            Skip(node, "element not supported");
        }
    }

    // Lengths and curves are worked out in the element's own units; Place brings the points to the
    // canvas near the end, once it is certain that something is painted.
    void Draw(const pugi::xml_node& node, const std::string& name, const Affine& m,
              const Style& style) {
        // The floor keeps the next division finite when a transform collapses the shape.
        const double scale = std::max(m.Scale(), 1e-12);
        // The tolerance is meant for the canvas: 0.2 at a scale of 4 becomes 0.05 in the element's
        // units.
        const double tol = options_.tolerance / scale;
        // SVG's reference for percentages that are neither horizontal nor vertical, such as r and
        // stroke-width: a 300 by 400 view gives 500 / 1.414 = 353.6.
        const double diag = std::hypot(viewWidth_, viewHeight_) / std::sqrt(2.0);
        std::vector<SubPath> paths;
        auto len = [&](const char* attr, double ref) { return Length(node, attr, ref, 0); };
        if (name == "path") {
            // An empty path is allowed and draws nothing.
            if (Trim(node.attribute("d").value()).empty()) return;
            std::string error;
            // The budget is the smaller of the limit per shape and what is left in all. The
            // subtraction cannot wrap, because Place throws as soon as points_ exceeds the limit.
            if (!ParsePathData(node.attribute("d").value(), tol, paths, error,
                               std::min(limits().shapePoints, limits().points - points_)))
                throw error == kTooManyPoints ? TooManyPoints(node)
                                              : ImportError(Describe(node), error);
        } else if (name == "rect") {
            const double x = len("x", viewWidth_), y = len("y", viewHeight_);
            const double w = len("width", viewWidth_), h = len("height", viewHeight_);
            if (!(w > 0) || !(h > 0)) return;
            double rx = len("rx", viewWidth_), ry = len("ry", viewHeight_);
            // A radius given alone serves for both; then each is held to half its side, so rx = 30
            // on a width of 40 becomes 20.
            if (!node.attribute("rx")) rx = ry;
            if (!node.attribute("ry")) ry = rx;
            rx = std::clamp(rx, 0.0, w / 2), ry = std::clamp(ry, 0.0, h / 2);
            SubPath p;
            p.closed = true;
            if (rx <= 0 || ry <= 0) {
                p.points = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
            } else {
                // Runs round from the left end of the top edge; each arc starts at the point
                // pushed just before it, so the order of these calls matters.
                auto& q = p.points;
                q.push_back({x + rx, y});
                q.push_back({x + w - rx, y});
                FlattenArc(q, rx, ry, 0, false, true, {x + w, y + ry}, tol);
                q.push_back({x + w, y + h - ry});
                FlattenArc(q, rx, ry, 0, false, true, {x + w - rx, y + h}, tol);
                q.push_back({x + rx, y + h});
                FlattenArc(q, rx, ry, 0, false, true, {x, y + h - ry}, tol);
                q.push_back({x, y + ry});
                FlattenArc(q, rx, ry, 0, false, true, {x + rx, y}, tol);
                q.pop_back();  // the start again
            }
            paths.push_back(std::move(p));
        } else if (name == "circle" || name == "ellipse") {
            const double cx = len("cx", viewWidth_), cy = len("cy", viewHeight_);
            const double rx = name == "circle" ? len("r", diag) : len("rx", viewWidth_);
            const double ry = name == "circle" ? rx : len("ry", viewHeight_);
            if (!(rx > 0) || !(ry > 0)) return;
            paths.push_back(EllipsePath(cx, cy, rx, ry, tol));
        } else if (name == "line") {
            paths.push_back({{{len("x1", viewWidth_), len("y1", viewHeight_)},
                              {len("x2", viewWidth_), len("y2", viewHeight_)}},
                             false});
        } else {  // polyline, polygon
            const auto n = Numbers(node.attribute("points").value());
            if (n.size() % 2 != 0 ||
                std::any_of(n.begin(), n.end(), [](double v) { return !std::isfinite(v); }))
                throw ImportError(Describe(node), "bad points list");
            if (n.size() / 2 > std::min(limits().shapePoints, limits().points - points_))
                throw TooManyPoints(node);
            SubPath p;
            p.closed = name == "polygon";
            for (std::size_t i = 0; i + 1 < n.size(); i += 2) p.points.push_back({n[i], n[i + 1]});
            if (p.points.size() < 2) return;
            paths.push_back(std::move(p));
        }
        Shape shape;
        shape.element = Describe(node);
        shape.fillRule = style.fillRule;
        if (auto fill = Paint(style.fill, style.fillOpacity, style, node))
            shape.fill = fill->rgb, shape.fillAlpha = fill->alpha;
        if (auto stroke = Paint(style.stroke, style.strokeOpacity, style, node))
            shape.stroke = stroke->rgb, shape.strokeAlpha = stroke->alpha;
        // Brought to canvas units as the points are: a width of 2 under a scale of 3 becomes 6.
        shape.strokeWidth = LengthText(node, "stroke-width", style.strokeWidth, diag) * scale;
        // The negated test drops the stroke for zero, negative and NaN widths alike; a fill
        // remains.
        if (!(shape.strokeWidth > 0)) shape.stroke.reset();
        shape.join = style.join;
        shape.cap = style.cap;
        shape.miterLimit = style.miterLimit;
        // Stands before Place, so that shapes without paint do not use up the point budget or the
        // shape and colour limits.
        if (!shape.fill && !shape.stroke) return;
        Place(node, m, paths);
        if (shape.stroke && !(shape.strokeWidth <= limits().coordinate))
            throw ImportError(Describe(node), "stroke width " + Number(shape.strokeWidth) +
                                                  " is outside the range of " +
                                                  Number(limits().coordinate) + " canvas units");
        if (art_.shapes.size() >= limits().shapes) throw Over(node, limits().shapes, "shapes");
        // insert reports only a new colour, so the limit is tested when the count of distinct
        // colours grows; fills and strokes share it.
        for (const auto& paint : {shape.fill, shape.stroke})
            if (paint && paints_.insert(Key(*paint)).second && paints_.size() > limits().colours)
                throw Over(node, limits().colours, "colours");
        shape.paths = std::move(paths);
        art_.shapes.push_back(std::move(shape));
    }

    static std::string Number(double v) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", v);
        return text;
    }
    // Colours are told apart at 8 bits per channel: 0.5 and 0.501 both round to 128 and count as
    // one.
    static std::tuple<long, long, long> Key(Rgb c) {
        return {std::lround(c.r * 255), std::lround(c.g * 255), std::lround(c.b * 255)};
    }

    ImportError TooManyPoints(const pugi::xml_node& node) const {
        return ImportError(Describe(node), "more than " + std::to_string(limits().shapePoints) +
                                               " outline points in one shape or " +
                                               std::to_string(limits().points) + " in all");
    }
    // Into canvas coordinates. Every point must stay finite and within the stated range, and
    // all shapes together within the point budget, or the geometry stages would overflow
    // their integers or run for hours.
    void Place(const pugi::xml_node& node, const Affine& m, std::vector<SubPath>& paths) {
        std::size_t own = 0;
        for (auto& p : paths) own += p.points.size();
        points_ += own;
        if (own > limits().shapePoints || points_ > limits().points) throw TooManyPoints(node);
        for (auto& p : paths) {
            for (auto& pt : p.points) {
                pt = m.Apply(pt);
                // Negated so that a NaN, which fails every such comparison, is refused together
                // with coordinates that are too large.
                if (!(std::fabs(pt.x) <= limits().coordinate) ||
                    !(std::fabs(pt.y) <= limits().coordinate))
                    throw ImportError(Describe(node),
                                      "a point at (" + Number(pt.x) + ", " + Number(pt.y) +
                                          ") is outside the range of " +
                                          Number(limits().coordinate) + " canvas units");
            }
        }
    }

    // Owns the nodes that ids_ refers to, and must live as long as it does.
    pugi::xml_document doc_;
    std::string_view text_;
    ReadOptions options_;
    Artwork art_;
    std::map<std::string, pugi::xml_node> ids_;
    CssRules css_;
    // The view's size in SVG units, before canvas scaling; percentages of x, y, width and height
    // refer to it.
    double viewWidth_ = 0, viewHeight_ = 0;
    Affine rootTransform_;
    mutable std::vector<std::size_t> lineStarts_;
    std::size_t visited_ = 0, points_ = 0;
    std::set<std::tuple<long, long, long>> paints_;
    // Keyed by the gradient's node address; an empty value records a gradient without stops.
    std::map<const void*, std::optional<ParsedColor>> gradients_;
};

}  // namespace

Artwork ReadSvg(std::string_view text, const ReadOptions& options) {
    return Reader(text, options).Run();
}

Artwork ReadSvgFile(const std::filesystem::path& file, const ReadOptions& options) {
    // Before reading it all.
    std::error_code ec;
    // A failed size query is no error here; the read below goes ahead, and the text's length is
    // checked again in Run.
    if (const auto size = std::filesystem::file_size(file, ec);
        !ec && size > options.limits.fileBytes)
        throw ImportError("", file.string() + " has more than " +
                                  std::to_string(options.limits.fileBytes) + " bytes");
    // The temporary text lives until ReadSvg has returned, as the Reader's view of it requires.
    return ReadSvg(ReadSourceFile(file), options);
}

}  // namespace picture_import
