#pragma once
// The command line both authoring tools share: one drawing, --out DIR, --force, and options
// that take one value each.
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace svg_authoring {

struct ToolArguments {
    std::filesystem::path drawing, out;
    bool force = false;
    std::map<std::string, std::string> values;  // option -> value
};

// Nothing, with the reason in `error`, for a command line that cannot be run. `valued` names
// the tool's own options that take a value.
std::optional<ToolArguments> ParseToolArguments(const std::vector<std::string>& args,
                                                const std::set<std::string>& valued,
                                                std::string& error);

}  // namespace svg_authoring
