#pragma once
// Reader of the comma-separated tables that ship as built-in text resources. Rows end at CR or
// CR LF only (a bare LF is cell text); cells are never trimmed; callers skip the header row.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Torvesk {

class UtilityFile {
  public:
    using Row = std::vector<std::string>;
    using Rows = std::vector<Row>;

    // The rows of the built-in text resource at `path` (no extension); none when it is missing.
    static std::optional<Rows> DecodeByTextAsset(const std::string& path);
    // None for no text, an empty list for an empty text. Never fails.
    static std::optional<Rows> Decode(std::optional<std::string_view> text);

    UtilityFile() = delete;
};

}  // namespace Torvesk
