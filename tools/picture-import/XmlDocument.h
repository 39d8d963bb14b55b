#pragma once
// Loading a drawing's XML, shared by the importer and the authoring tools so that they accept
// and refuse the same documents with the same messages.
#include <filesystem>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace picture_import {

// Parses `text` (comments dropped) into `doc`; ImportError "not an XML document: <why> on line
// N" when it is not well-formed. pugixml parses in place from its own copy, so `text` may go.
void LoadXmlDocument(std::string_view text, pugi::xml_document& doc);
// The 1-based line of byte `offset` in `text`.
std::size_t LineOfOffset(std::string_view text, std::ptrdiff_t offset);
// The whole file; ImportError "cannot read <file>" when it cannot be read.
std::string ReadSourceFile(const std::filesystem::path& file);

}  // namespace picture_import
