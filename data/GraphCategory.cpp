/*
 * Maps catalogue categories to their names and back through one table, built on first use and then
 * only read. The list of all categories, the name lookup and the parser share that table, so a new
 * value has to be added there; otherwise it is absent from the list and its name comes out as a
 * number.
 */
#include "data/GraphCategory.h"

#include "framework/StringHelper.h"

#include <utility>

namespace {
const std::vector<std::pair<GraphCategory, const char*>>& Names() {
    static const std::vector<std::pair<GraphCategory, const char*>> names = {
        {GraphCategory::None, "None"},
        {GraphCategory::New, "New"},
        {GraphCategory::animals, "animals"},
        {GraphCategory::birds, "birds"},
        {GraphCategory::butterfiles, "butterfiles"},
        {GraphCategory::marine, "marine"},
        {GraphCategory::landscapes, "landscapes"},
        {GraphCategory::flowers, "flowers"},
        {GraphCategory::life, "life"},
        {GraphCategory::food, "food"},
        {GraphCategory::vehicles, "vehicles"},
        {GraphCategory::children, "children"},
        {GraphCategory::travel, "travel"},
        {GraphCategory::colorful, "colorful"},
        {GraphCategory::c3, "c3"},
        {GraphCategory::c4, "c4"},
        {GraphCategory::c5, "c5"},
        {GraphCategory::bonus, "bonus"},
        {GraphCategory::Processing, "Processing"},
    };
    return names;
}
}  // namespace

const std::vector<GraphCategory>& AllGraphCategories() {
    static const std::vector<GraphCategory> all = [] {
        std::vector<GraphCategory> v;
        for (auto& [c, n] : Names()) v.push_back(c);
        return v;
    }();
    return all;
}

std::string GraphCategoryName(GraphCategory category) {
    for (auto& [c, n] : Names())
        if (c == category) return n;
    return std::to_string(static_cast<int>(category));
}

std::optional<GraphCategory> ParseGraphCategory(const std::string& text) {
    // Names match exactly, capitals included.
    for (auto& [c, n] : Names())
        if (text == n) return c;
    // Numbers are not checked against the table: 3 gives butterfiles, and 42 a value without a
    // name, which GraphCategoryName turns back into 42. An enum class can hold it, as its
    // underlying type is int.
    if (auto value = Torvesk::StringHelper::TryParseInt(text))
        return static_cast<GraphCategory>(*value);
    return std::nullopt;
}
