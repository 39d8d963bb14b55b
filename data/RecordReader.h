#pragma once
// Reads the fields of one stored record by name, noting every value that is there but does not
// read as its field's type (another JSON type, a number outside the field's range): such a
// field keeps the record's default, and the loader names it in its log line.
#include <string>
#include <vector>

#include "engine/serialization/Json.h"

class RecordReader {
  public:
    // `replaced` collects the notes; it may be shared by the readers of nested parts.
    RecordReader(const engine::Json& record, std::vector<std::string>& replaced)
        : record_(record), replaced_(replaced) {}

    const engine::Json& Json() const { return record_; }
    std::vector<std::string>& Notes() { return replaced_; }

    template <class T>
    bool Read(const char* key, T& out) {
        if (engine::JsonRead(record_, key, out)) return true;
        if (record_.is_object() && record_.contains(key)) Replaced(key, record_[key], Shown(out));
        return false;
    }

    // A list of plain values: an element that does not read is left out, and noted.
    template <class T>
    bool ReadList(const char* key, std::vector<T>& out) {
        if (!record_.is_object() || !record_.contains(key)) return false;
        const engine::Json& list = record_[key];
        if (!list.is_array()) {
            Replaced(key, list, Shown(out));
            return false;
        }
        out.clear();
        for (size_t i = 0; i < list.size(); ++i) {
            auto value = Element<T>(list[i]);
            if (value)
                out.push_back(std::move(*value));
            else
                LeftOut(key, i, list[i]);
        }
        return true;
    }

    // One element of a list read as T, or nothing.
    template <class T>
    static std::optional<T> Element(const engine::Json& element) {
        engine::Json wrapper = engine::Json::object();
        wrapper["v"] = element;
        T value{};
        if (!engine::JsonRead(wrapper, "v", value)) return std::nullopt;
        return value;
    }

    void Replaced(const std::string& key, const engine::Json& value, const std::string& def);
    void LeftOut(const std::string& list, size_t index, const engine::Json& value);

  private:
    template <class T>
    static std::string Shown(const T& value) {
        if constexpr (std::is_enum_v<T>)
            return std::to_string(static_cast<long long>(value));
        else if constexpr (std::is_same_v<T, float>)
            return engine::Json(engine::JsonFloat(value)).dump();
        else if constexpr (std::is_same_v<T, std::string> || std::is_arithmetic_v<T>)
            return engine::Json(value).dump();
        else
            return "[]";
    }

    const engine::Json& record_;
    std::vector<std::string>& replaced_;
};
