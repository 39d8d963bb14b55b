#pragma once
// One picture's colour groups and regions, and its label cache file "<GraphID>d": the groups as
// compact JSON, keys in declaration order.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialization/Json.h"
#include "painting/SVGColorGroup.h"

namespace Calderwyn {

class SVGGraphData {
  public:
    std::string ID;
    std::vector<GroupPtr> ListGroup;

    // The first group of colour `c`, and in it the region `BlockID`; later groups of the same
    // colour are not searched.
    SVGColorBlock* FindBlock(Color c, int BlockID) const;

    engine::Json ToJson() const;
    // Null when the JSON is not a picture record.
    static std::shared_ptr<SVGGraphData> FromJson(const engine::Json& j);

    // Written atomically; a failure is logged and painting goes on.
    static bool SaveToBinary(const SVGGraphData& data, const std::filesystem::path& filePath);
    // Null when the file is missing; an unreadable file is logged, set aside and counts as
    // missing.
    static std::shared_ptr<SVGGraphData> LoadFromBinary(const std::filesystem::path& filePath);
    // The cache JSON inside a binary object stream holding one string.
    static std::shared_ptr<SVGGraphData> LoadFromStringArray(std::string_view bytes);
};

}  // namespace Calderwyn
