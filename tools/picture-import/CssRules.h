#pragma once
// The simple part of CSS that drawing programs write into <style>: rules of type, class and id
// selectors (alone or combined, as "path.leaf"), and the declarations of "style" attributes.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace picture_import {

using Declarations = std::map<std::string, std::string>;

// "fill:red; stroke : blue" -> {fill: red, stroke: blue}; later declarations win.
void ParseDeclarations(std::string_view text, Declarations& into);

class CssRules {
  public:
    // Adds the rules of one style sheet; selectors it cannot match (descendants, attributes,
    // pseudo classes) are listed in `unsupported` and left out.
    void Parse(std::string_view sheet, std::vector<std::string>& unsupported);
    // The declarations for an element, in cascade order (specificity, then sheet order).
    void Apply(std::string_view tag, std::string_view id, std::string_view classAttr,
               Declarations& into) const;
    bool empty() const { return rules_.empty(); }
    std::size_t size() const { return rules_.size(); }

  private:
    struct Rule {
        std::string tag, id;
        std::vector<std::string> classes;
        Declarations declarations;
        int specificity = 0;
        int order = 0;
    };
    std::vector<Rule> rules_;
};

}  // namespace picture_import
