#pragma once
// Reads a binary object stream (the .NET remoting binary format) into a generic object graph.
// The reader never creates anything by a type name taken from the stream: it only builds the
// graph, and code that knows its own records maps it by the member names it expects. Every
// length, count, nesting level and reference is checked against the input and the limits, so
// a damaged or hostile stream gives an error message, never a crash or unbounded memory.
// References are resolved once the whole stream has been read. Member names of
// auto-properties ("<Name>k__BackingField") read as the property name.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/serialization/NrbfGraph.h"

namespace engine::nrbf {

struct Limits {
    int maxDepth = 64;                              // nested inline records
    int maxRank = 32;                               // array dimensions
    std::size_t maxObjects = 1u << 20;              // records with an object id
    std::size_t maxElements = 1u << 21;             // array elements, all arrays together
    std::size_t maxMemory = std::size_t{64} << 20;  // rough bytes of the graph built
};

struct ReadResult {
    Graph graph;        // graph.root is set on success
    std::string error;  // empty on success
    bool ok() const { return error.empty(); }
};

ReadResult Read(std::string_view bytes, const Limits& limits = {});

// The text of a stream that holds a single string; nullopt (and the reason) otherwise.
std::optional<std::string> ReadStringStream(std::string_view bytes, std::string* error = nullptr);

}  // namespace engine::nrbf
