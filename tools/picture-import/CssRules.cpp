/*
 * Reads CSS text by plain searching for braces, semicolons and colons, after removing comments,
 * and answers which declarations an element gets. Parse cuts a sheet into blocks, stores one rule
 * per selector of a comma list and sorts what it holds into cascade order. Apply relies on that
 * sort: it walks the rules from weakest to strongest and lets each matching one overwrite the map,
 * so no precedence is worked out at lookup.
 */
#include "tools/picture-import/CssRules.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace picture_import {
namespace {

std::string Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return std::string(s);
}

std::string StripComments(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        if (s.compare(i, 2, "/*") == 0) {
            const auto end = s.find("*/", i + 2);
            // An unclosed comment swallows the rest of the text.
            if (end == std::string_view::npos) break;
            i = end + 2;
        } else {
            out += s[i++];
        }
    }
    return out;
}

bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
}

}  // namespace

// Adds to what `into` already holds and overwrites equal names, which lets a caller layer one
// source over another. Pieces without a colon are skipped. Names are lowercased, values keep their
// case.
void ParseDeclarations(std::string_view text, Declarations& into) {
    const std::string clean = StripComments(text);
    std::string_view rest = clean;
    while (!rest.empty()) {
        const auto semi = rest.find(';');
        const std::string_view one = rest.substr(0, semi);
        const auto colon = one.find(':');
        if (colon != std::string_view::npos) {
            // Only the first colon splits, so a value may hold colons of its own.
            std::string name = Trim(one.substr(0, colon));
            std::string value = Trim(one.substr(colon + 1));
            // "!important" changes nothing among the few sources an import sees.
            if (auto bang = value.find("!important"); bang != std::string::npos)
                value = Trim(std::string_view(value).substr(0, bang));
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return std::tolower(c); });
            if (!name.empty()) into[name] = value;
        }
        if (semi == std::string_view::npos) break;
        rest.remove_prefix(semi + 1);
    }
}

void CssRules::Parse(std::string_view sheet, std::vector<std::string>& unsupported) {
    const std::string clean = StripComments(sheet);
    std::string_view rest = clean;
    while (true) {
        const auto open = rest.find('{');
        if (open == std::string_view::npos) break;
        const auto close = rest.find('}', open);
        if (close == std::string_view::npos) break;
        const std::string selectors = Trim(rest.substr(0, open));
        Declarations declarations;
        ParseDeclarations(rest.substr(open + 1, close - open - 1), declarations);
        rest.remove_prefix(close + 1);
        if (selectors.empty() || selectors.front() == '@') {
            if (!selectors.empty()) unsupported.push_back(selectors);
            continue;
        }
        std::stringstream list(selectors);
        std::string one;
        while (std::getline(list, one, ',')) {
            one = Trim(one);
            Rule rule;
            bool ok = !one.empty();
            // Takes one part per turn: "path.leaf#a" gives tag "path" at 0, class "leaf" at 4 and
            // id "a" at 9. A space, ":" or "[" yields an empty name, which rejects descendants,
            // pseudo classes and attributes.
            for (std::size_t i = 0; ok && i < one.size();) {
                const char kind = one[i];
                std::size_t j = (kind == '.' || kind == '#') ? i + 1 : i;
                const std::size_t nameStart = j;
                while (j < one.size() && IsNameChar(one[j])) ++j;
                const std::string name = one.substr(nameStart, j - nameStart);
                // A leading "*" sets no tag, so only the selector's other parts restrict the
                // match.
                if (kind == '*' && i == 0) {
                    j = i + 1;
                } else if (name.empty()) {
                    ok = false;
                    break;
                } else if (kind == '.') {
                    rule.classes.push_back(name);
                } else if (kind == '#') {
                    rule.id = name;
                } else if (i == 0) {
                    rule.tag = name;
                } else {
                    // Reached by a name straight after "*", as in "*a".
                    ok = false;
                }
                i = j;
            }
            if (!ok) {
                unsupported.push_back(one);
                continue;
            }
            // One id, one class and a tag give 10000 + 100 + 1 = 10101; an id outweighs up to 99
            // classes.
            rule.specificity = (rule.id.empty() ? 0 : 10000) +
                               100 * static_cast<int>(rule.classes.size()) +
                               (rule.tag.empty() ? 0 : 1);
            rule.declarations = declarations;
            // The count only grows, so rules of a later sheet get higher numbers than those
            // already sorted.
            rule.order = static_cast<int>(rules_.size());
            rules_.push_back(std::move(rule));
        }
    }
    std::stable_sort(rules_.begin(), rules_.end(), [](const Rule& a, const Rule& b) {
        return a.specificity != b.specificity ? a.specificity < b.specificity : a.order < b.order;
    });
}

void CssRules::Apply(std::string_view tag, std::string_view id, std::string_view classAttr,
                     Declarations& into) const {
    std::vector<std::string> classes;
    std::stringstream words{std::string(classAttr)};
    for (std::string w; words >> w;) classes.push_back(w);
    for (const Rule& rule : rules_) {
        // An empty tag or id in the rule sets no condition.
        if (!rule.tag.empty() && rule.tag != tag) continue;
        if (!rule.id.empty() && rule.id != id) continue;
        bool all = true;
        for (auto& c : rule.classes)
            if (std::find(classes.begin(), classes.end(), c) == classes.end()) all = false;
        if (!all) continue;
        for (auto& [k, v] : rule.declarations) into[k] = v;
    }
}

}  // namespace picture_import
