#pragma once
#include <optional>
#include <string>
#include <vector>

// Catalogue categories; a value's name is also its text term and its sprite id.
enum class GraphCategory {
    None = -1,
    New = 0,
    animals = 1,
    birds = 2,
    butterfiles = 3,
    marine = 4,
    landscapes = 5,
    flowers = 6,
    life = 7,
    food = 8,
    vehicles = 9,
    children = 10,
    travel = 11,
    colorful = 12,
    c3 = 13,
    c4 = 14,
    c5 = 15,
    bonus = 999,
    Processing = 10000,
};

// Every value, in the enumeration's order.
const std::vector<GraphCategory>& AllGraphCategories();
std::string GraphCategoryName(GraphCategory category);
// The value of a name or number text; nothing when it is neither.
std::optional<GraphCategory> ParseGraphCategory(const std::string& text);

enum class GraphLocation { Internet = 0, Local = 1 };
enum class GetGraphType { common = 0, ads = 1 };
enum class OperationType { add = 0, Delete = 1 };
