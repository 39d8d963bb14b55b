/*
 * Wraps the JSON library's parser and converts floats for writing.
 */
#include "engine/serialization/Json.h"

#include <cstdlib>

#include <fmt/format.h>

namespace engine {

std::optional<Json> ParseJson(const std::string& text) {
    Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded()) return std::nullopt;
    return parsed;
}

double JsonFloat(float value) {
    // A direct cast would keep 0.1f's binary error; the text "0.1" does not.
    std::string shortest = fmt::format("{}", value);
    return std::strtod(shortest.c_str(), nullptr);
}

}  // namespace engine
