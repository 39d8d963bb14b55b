#pragma once
// Writes an object graph as a binary object stream, laid out the way the .NET binary
// formatter lays out the same graph: the root first, then every shared (reference-type)
// object it reaches in the order first met, each referred to by id; strings inline at their
// first use and by reference after; value types (structs, enumerations) inline where used; a
// class's member layout written once and named by id for its later instances; libraries
// declared just before their first use; runs of null array elements folded.
#include <string>
#include <string_view>

#include "engine/serialization/NrbfGraph.h"

namespace engine::nrbf {

struct WriteResult {
    std::string bytes;
    std::string error;  // empty on success
    bool ok() const { return error.empty(); }
};

WriteResult Write(const Object& root);

// A stream holding one string and nothing else: the header, the string, the end marker.
std::string WriteStringStream(std::string_view text);

}  // namespace engine::nrbf
