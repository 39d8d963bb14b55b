/*
 * Builds tagged values, reads them back and works out an item's stored size, keeping no state
 * between calls. The readers chain small steps: `Find` fetches the attribute, `Member` opens its
 * tag, and `ParseNumber` and `ToInt` check numbers, with null or none carried through. An unfit
 * attribute therefore yields none, while unfit elements inside a list or map are skipped.
 */
#include "services/cloud/AttributeValue.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

#include "services/cloud/Crypto.h"

namespace cloud {

using engine::Json;

namespace Attr {

Json S(const std::string& text) {
    return Json{{"S", text}};
}
Json N(std::int64_t number) {
    return Json{{"N", std::to_string(number)}};
}
Json N(float number) {
    // Infinity and NaN have no number text in the protocol, so they are stored as 0.
    if (!std::isfinite(number)) number = 0;
    return Json{{"N", fmt::format("{}", number)}};
}
Json BOOL(bool value) {
    return Json{{"BOOL", value}};
}
Json B(const std::string& bytes) {
    return Json{{"B", Crypto::Base64Encode(bytes)}};
}
Json L(Json values) {
    // Anything but an array becomes an empty list, so the result keeps a valid form.
    return Json{{"L", values.is_array() ? std::move(values) : Json::array()}};
}
Json M(Json item) {
    return Json{{"M", item.is_object() ? std::move(item) : Json::object()}};
}
Json StringList(const std::vector<std::string>& list) {
    Json values = Json::array();
    for (auto& s : list) values.push_back(S(s));
    return L(std::move(values));
}
Json IntList(const std::vector<int>& list) {
    Json values = Json::array();
    for (int n : list) values.push_back(N(static_cast<std::int64_t>(n)));
    return L(std::move(values));
}
Json IntMap(const std::map<std::string, int>& map) {
    Json item = Json::object();
    for (auto& [k, v] : map) item[k] = N(static_cast<std::int64_t>(v));
    return M(std::move(item));
}

const Json* Find(const Item& item, const char* name) {
    if (!item.is_object()) return nullptr;
    auto it = item.find(name);
    return it == item.end() || !it->is_object() ? nullptr : &*it;
}

namespace {

const Json* Member(const Json* value, const char* kind) {
    if (!value) return nullptr;
    // On a value that is not an object `find` gives `end()`, so an odd list element reads as null.
    auto it = value->find(kind);
    return it == value->end() ? nullptr : &*it;
}

std::optional<double> ParseNumber(const Json& text) {
    if (!text.is_string()) return std::nullopt;
    const std::string& s = text.get_ref<const std::string&>();
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    double d = std::strtod(s.c_str(), &end);
    // The whole text must be a number: "12" gives 12, while "12x" stops early and gives none.
    // "1e999" overflows to infinity and gives none too.
    if (end != s.c_str() + s.size() || !std::isfinite(d)) return std::nullopt;
    return d;
}

std::optional<int> ToInt(std::optional<double> d) {
    // The range is checked before the cast, because casting a double that does not fit an int is
    // undefined. Fractions are cut toward zero: 12.7 becomes 12.
    if (!d || *d < -2147483648.0 || *d > 2147483647.0) return std::nullopt;
    return static_cast<int>(*d);
}

}  // namespace

std::optional<double> NumberOf(const Json& value) {
    if (auto* n = Member(&value, "N")) return ParseNumber(*n);
    return std::nullopt;
}

std::optional<std::string> String(const Item& item, const char* name) {
    auto* s = Member(Find(item, name), "S");
    if (!s || !s->is_string()) return std::nullopt;
    return s->get<std::string>();
}

std::optional<double> Number(const Item& item, const char* name) {
    auto* v = Find(item, name);
    return v ? NumberOf(*v) : std::nullopt;
}

std::optional<int> Int(const Item& item, const char* name) {
    return ToInt(Number(item, name));
}

std::optional<bool> Bool(const Item& item, const char* name) {
    auto* v = Find(item, name);
    // A "BOOL" wins; otherwise {"N": "0"} reads as false and any other valid number as true.
    if (auto* b = Member(v, "BOOL"); b && b->is_boolean()) return b->get<bool>();
    if (auto n = v ? NumberOf(*v) : std::nullopt) return *n != 0;
    return std::nullopt;
}

std::optional<std::string> Bytes(const Item& item, const char* name) {
    auto* b = Member(Find(item, name), "B");
    if (!b || !b->is_string()) return std::nullopt;
    return Crypto::Base64Decode(b->get_ref<const std::string&>());
}

std::optional<std::vector<std::string>> StringList(const Item& item, const char* name) {
    auto* v = Find(item, name);
    std::vector<std::string> out;
    if (auto* l = Member(v, "L"); l && l->is_array()) {
        for (auto& e : *l)
            if (auto* s = Member(&e, "S"); s && s->is_string())
                out.push_back(s->get<std::string>());
        // Returned even when empty, so a stored empty list differs from a missing attribute.
        return out;
    }
    if (auto* ss = Member(v, "SS"); ss && ss->is_array()) {
        for (auto& e : *ss)
            if (e.is_string()) out.push_back(e.get<std::string>());
        return out;
    }
    return std::nullopt;
}

std::optional<std::vector<int>> IntList(const Item& item, const char* name) {
    auto* v = Find(item, name);
    std::vector<int> out;
    if (auto* l = Member(v, "L"); l && l->is_array()) {
        for (auto& e : *l)
            if (auto n = ToInt(NumberOf(e))) out.push_back(*n);
        return out;
    }
    if (auto* ns = Member(v, "NS"); ns && ns->is_array()) {
        // Set elements are bare strings, not tagged values, so they go straight to `ParseNumber`.
        for (auto& e : *ns)
            if (auto n = ToInt(ParseNumber(e))) out.push_back(*n);
        return out;
    }
    return std::nullopt;
}

std::optional<std::map<std::string, int>> IntMap(const Item& item, const char* name) {
    auto* m = Member(Find(item, name), "M");
    if (!m || !m->is_object()) return std::nullopt;
    std::map<std::string, int> out;
    for (auto& [k, v] : m->items())
        if (auto n = ToInt(NumberOf(v))) out[k] = *n;
    return out;
}

// Unlike the optional readers, this gives an empty vector both for a missing attribute and for an
// empty list.
std::vector<Item> ItemList(const Item& item, const char* name) {
    std::vector<Item> out;
    auto* l = Member(Find(item, name), "L");
    if (!l || !l->is_array()) return out;
    for (auto& e : *l)
        if (auto* m = Member(&e, "M"); m && m->is_object()) out.push_back(*m);
    return out;
}

}  // namespace Attr

namespace {

// Only digits count, not sign or point: "-12.5" has three, so the size is 3 / 2 + 2 = 3.
size_t NumberSize(const std::string& text) {
    size_t digits = 0;
    for (char c : text)
        if (c >= '0' && c <= '9') ++digits;
    return digits / 2 + 2;  // two digits a byte, plus sign and exponent
}

size_t ValueSize(const Json& value) {
    if (!value.is_object() || value.empty()) return 0;
    // A value carries one tag, so the first key is its kind.
    auto first = value.begin();
    const std::string& kind = first.key();
    const Json& v = first.value();
    if (kind == "S" && v.is_string()) return v.get_ref<const std::string&>().size();
    if (kind == "N" && v.is_string()) return NumberSize(v.get_ref<const std::string&>());
    // Four base64 characters hold three bytes, so the size follows without decoding; padding is
    // counted as data.
    if (kind == "B" && v.is_string()) return v.get_ref<const std::string&>().size() / 4 * 3;
    if (kind == "BOOL" || kind == "NULL") return 1;
    size_t size = 0;
    if ((kind == "L" || kind == "M") && (v.is_array() || v.is_object())) {
        // Containers cost 3 bytes plus 1 for each element: {"M": {"a": {"N": "5"}}} gives 3 + 1 +
        // 2 + 1 = 7, the last 1 being the key.
        size = 3;
        if (v.is_array())
            for (auto& e : v) size += 1 + ValueSize(e);
        else
            for (auto it = v.begin(); it != v.end(); ++it)
                size += 1 + ValueSize(it.value()) + it.key().size();
        return size;
    }
    if (v.is_array())  // SS, NS, BS
        for (auto& e : v) {
            if (!e.is_string()) continue;
            auto& s = e.get_ref<const std::string&>();
            size += kind == "NS" ? NumberSize(s) : kind == "BS" ? s.size() / 4 * 3 : s.size();
        }
    return size;
}

}  // namespace

size_t ItemSize(const Item& item) {
    size_t size = 0;
    if (!item.is_object()) return 0;
    // An attribute "id" holding {"S": "abc"} adds 2 + 3 = 5.
    for (auto& [name, value] : item.items()) size += name.size() + ValueSize(value);
    return size;
}

}  // namespace cloud
