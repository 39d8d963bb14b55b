#pragma once
// Typed attribute values of the table protocol, kept in its own JSON form ({"S": "text"},
// {"N": "12"}, {"B": "<base64>"}, {"BOOL": true}, {"L": [...]}, {"M": {...}}). An item is a JSON
// object from attribute name to value. Readers accept the forms earlier writers used as well:
// sets for lists, numbers 0 and 1 for booleans.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/serialization/Json.h"

namespace cloud {

using Item = engine::Json;

namespace Attr {

engine::Json S(const std::string& text);
engine::Json N(std::int64_t number);
engine::Json N(float number);  // the shortest text that reads back as the same float
engine::Json BOOL(bool value);
engine::Json B(const std::string& bytes);
engine::Json L(engine::Json values);  // an array of attribute values
engine::Json M(engine::Json item);    // an object of attribute values
engine::Json StringList(const std::vector<std::string>& list);
engine::Json IntList(const std::vector<int>& list);
engine::Json IntMap(const std::map<std::string, int>& map);

// Readers of one attribute of an item; none when it is missing or of another kind.
const engine::Json* Find(const Item& item, const char* name);
std::optional<std::string> String(const Item& item, const char* name);
std::optional<double> Number(const Item& item, const char* name);
std::optional<int> Int(const Item& item, const char* name);
std::optional<bool> Bool(const Item& item, const char* name);
std::optional<std::string> Bytes(const Item& item, const char* name);
std::optional<std::vector<std::string>> StringList(const Item& item, const char* name);
std::optional<std::vector<int>> IntList(const Item& item, const char* name);
std::optional<std::map<std::string, int>> IntMap(const Item& item, const char* name);
// Every nested item of a list of maps.
std::vector<Item> ItemList(const Item& item, const char* name);

// One value read as a number (the text of an "N"), none when it is not one.
std::optional<double> NumberOf(const engine::Json& value);

}  // namespace Attr

// The stored size of an item by the table service's rules: every attribute's name plus its
// value (text as UTF-8, binary as raw bytes, numbers by their digits, lists and maps with their
// overhead). The service refuses items above `kMaxItemBytes`.
constexpr size_t kMaxItemBytes = 400 * 1024;
size_t ItemSize(const Item& item);

}  // namespace cloud
