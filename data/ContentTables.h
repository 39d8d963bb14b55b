#pragma once
// Content tables the state loader reads and keeps but does not interpret yet: each keeps its
// stored JSON whole, so that loading and saving never loses a field.
#include <optional>
#include <string>

#include "data/MonthDailyData.h"
#include "data/ThemeData.h"
#include "engine/serialization/Json.h"

template <class Tag>
class StoredTable {
public:
    engine::Json json = engine::Json::object();

    engine::Json ToJson() const { return json; }
    // Nullopt when the text is not a JSON object.
    static std::optional<StoredTable> FromJson(const std::string& text) {
        auto parsed = engine::ParseJson(text);
        if (!parsed || !parsed->is_object()) return std::nullopt;
        StoredTable table;
        table.json = std::move(*parsed);
        return table;
    }
};

