#include "data/RecordReader.h"

#include <fmt/format.h>

#include "data/LocalStore.h"

namespace {
// Stored text may be anything: what a log line shows of it is bounded.
std::string Excerpt(const engine::Json& value) {
    std::string text = LocalStore::Dump(value);
    if (text.size() > 80) text = text.substr(0, 80) + "...";
    return text;
}
}  // namespace

void RecordReader::Replaced(const std::string& key, const engine::Json& value,
                            const std::string& def) {
    replaced_.push_back(fmt::format("\"{}\" ({}) takes its default {}", key, Excerpt(value), def));
}

void RecordReader::LeftOut(const std::string& list, size_t index, const engine::Json& value) {
    replaced_.push_back(fmt::format("\"{}\"[{}] ({}) is left out", list, index, Excerpt(value)));
}
