#pragma once
// The catalogue as a binary object stream: the object graph the game's original serializer
// made of MainGraphData (its entry list, the grouping dictionary, the entries shared between
// them), so that catalogue files of earlier installs stay readable.
#include <optional>
#include <string>
#include <string_view>

#include "data/CGraphData.h"
#include "engine/serialization/NrbfGraph.h"

namespace CatalogueStream {

// The game's own library, as the stream names it.
extern const char* const kAssembly;

std::string Encode(const MainGraphData& data);
// Null (and the reason in `error`) when the stream is damaged or holds no catalogue. Entries
// keep their sharing: a record referred to from several lists is one CGraphData.
std::optional<MainGraphData> Decode(std::string_view bytes, std::string* error = nullptr);
// The same from a graph already read.
std::optional<MainGraphData> FromGraph(const engine::nrbf::Object& root,
                                       std::string* error = nullptr);

}  // namespace CatalogueStream
