#pragma once
// Helpers for records stored as JSON by field name. Fields are written in declaration order
// (ordered_json); reading is tolerant the way plain-record serializers are: a missing field, one
// of another type, or a number outside the field's range keeps the record's default.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

// Parses text into JSON; nullopt (no exception) when it is not JSON.
std::optional<Json> ParseJson(const std::string& text);

// A float as the shortest decimal that reads back as the same float ("0.1", not
// "0.10000000149011612").
double JsonFloat(float value);

// A number as an integer of type I (a float truncated toward zero); nothing when it lies
// outside I's range, where a plain conversion would be undefined or wrap.
template <class I>
std::optional<I> JsonInteger(const Json& v) {
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (!std::in_range<I>(u)) return std::nullopt;
        return static_cast<I>(u);
    }
    if (v.is_number_integer()) {
        const auto n = v.get<std::int64_t>();
        if (!std::in_range<I>(n)) return std::nullopt;
        return static_cast<I>(n);
    }
    if (!v.is_number()) return std::nullopt;
    const double d = v.get<double>();
    // Both bounds are exact in a double (a power of two, or zero): NaN fails them too.
    constexpr double lo = static_cast<double>(std::numeric_limits<I>::min());
    constexpr double hi = static_cast<double>(std::numeric_limits<I>::max() / 2 + 1) * 2.0;
    if (!(d >= lo && d < hi)) return std::nullopt;
    return static_cast<I>(d);
}

template <class T>
bool JsonRead(const Json& object, const char* key, T& out) {
    if (!object.is_object()) return false;
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return false;
    const Json& v = *it;
    if constexpr (std::is_same_v<T, bool>) {
        if (!v.is_boolean()) return false;
        out = v.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        if (!v.is_number_integer()) return false;
        auto n = JsonInteger<std::underlying_type_t<T>>(v);
        if (!n) return false;
        out = static_cast<T>(*n);
    } else if constexpr (std::is_integral_v<T>) {
        auto n = JsonInteger<T>(v);
        if (!n) return false;
        out = *n;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!v.is_number()) return false;
        const double d = v.get<double>();
        // Beyond the field's range the conversion would be undefined.
        if (!(d >= -std::numeric_limits<T>::max() && d <= std::numeric_limits<T>::max()))
            return false;
        out = static_cast<T>(d);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!v.is_string()) return false;
        out = v.get<std::string>();
    } else {
        static_assert(sizeof(T) == 0, "use JsonReadList or a record reader");
    }
    return true;
}

// A list of plain values; elements of another type are skipped.
template <class T>
bool JsonReadList(const Json& object, const char* key, std::vector<T>& out) {
    if (!object.is_object()) return false;
    auto it = object.find(key);
    if (it == object.end() || !it->is_array()) return false;
    out.clear();
    for (const Json& element : *it) {
        Json wrapper = Json::object();
        wrapper["v"] = element;
        T value{};
        if (JsonRead(wrapper, "v", value)) out.push_back(value);
    }
    return true;
}

// Calls `each` with every element of an array field; a missing or non-array field calls nothing.
template <class F>
void JsonForEach(const Json& object, const char* key, F&& each) {
    if (!object.is_object()) return;
    auto it = object.find(key);
    if (it == object.end() || !it->is_array()) return;
    for (const Json& element : *it) each(element);
}

template <class T>
Json JsonList(const std::vector<T>& values) {
    Json array = Json::array();
    for (const T& v : values) {
        if constexpr (std::is_enum_v<T>)
            array.push_back(static_cast<long long>(v));
        else if constexpr (std::is_same_v<T, float>)
            array.push_back(JsonFloat(v));
        else
            array.push_back(v);
    }
    return array;
}

}  // namespace engine
