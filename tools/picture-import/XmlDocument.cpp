/*
 * Reads source files and parses XML text with pugixml, turning a failure of either into an
 * ImportError; parse errors carry a line number worked out from pugixml's offset.
 */
#include "tools/picture-import/XmlDocument.h"

#include <algorithm>

#include "engine/storage/Files.h"
#include "tools/picture-import/ImportError.h"

namespace picture_import {

std::size_t LineOfOffset(std::string_view text, std::ptrdiff_t offset) {
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(
                                        offset, 0, static_cast<std::ptrdiff_t>(text.size()));
    return 1 + std::count(text.begin(), end, '\n');
}

void LoadXmlDocument(std::string_view text, pugi::xml_document& doc) {
    const auto result = doc.load_buffer(text.data(), text.size(), pugi::parse_default);
    if (!result)
        throw ImportError("", std::string("not an XML document: ") + result.description() +
                                  " on line " + std::to_string(LineOfOffset(text, result.offset)));
}

std::string ReadSourceFile(const std::filesystem::path& file) {
    auto text = engine::ReadFile(file);
    if (!text) throw ImportError("", "cannot read " + file.string());
    return std::move(*text);
}

}  // namespace picture_import
