#include "framework/UtilityFile.h"

#include "engine/storage/Paths.h"

namespace Torvesk {

std::optional<UtilityFile::Rows> UtilityFile::DecodeByTextAsset(const std::string& path) {
    auto text = engine::Resources::LoadText(path);
    if (!text) return std::nullopt;
    return Decode(*text);
}

// Works on bytes: every character the grammar cares about is ASCII, and no byte of a multi-byte
// UTF-8 sequence is, so the cells come out exactly as with 16-bit characters.
std::optional<UtilityFile::Rows> UtilityFile::Decode(std::optional<std::string_view> text) {
    if (!text) return std::nullopt;
    const std::string_view s = *text;
    Rows rows;
    Row row;
    std::string cell;
    bool atStart = true;
    bool inQuotes = false;

    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (inQuotes) {
            if (c != '"') {
                cell += c;
            } else if (i + 1 < s.size() && s[i + 1] == '"') {
                cell += '"';
                ++i;
            } else {
                // The cell keeps its at-start flag, so an empty quoted cell still counts.
                inQuotes = false;
            }
            continue;
        }
        if (c == '\r') {
            if (!cell.empty() || atStart) row.push_back(cell);
            rows.push_back(std::move(row));
            row.clear();
            cell.clear();
            if (i + 1 < s.size() && s[i + 1] == '\n') ++i;
            atStart = true;
        } else if (c == '"' && atStart) {
            inQuotes = true;
        } else if (c == ',') {
            row.push_back(cell);
            cell.clear();
            atStart = true;
        } else {
            cell += c;
            atStart = false;
        }
    }
    // A line end after the last row leaves nothing pending, so it adds no row.
    if (!cell.empty() || (atStart && !row.empty())) row.push_back(cell);
    if (!row.empty()) rows.push_back(std::move(row));
    return rows;
}

}  // namespace Torvesk
