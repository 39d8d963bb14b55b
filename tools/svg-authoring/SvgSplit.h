#pragma once
// Cutting a source drawing into its parts: every top-level element whose id marks it as a
// colour block ("block" anywhere in the id), line work ("line" anywhere) or the mask (exactly
// "mask") becomes a 2048 x 2048 drawing of its own, over the grey boundary rectangle that the
// paintable layer draws invisible.
#include <string>
#include <string_view>
#include <vector>

namespace svg_authoring {

// Editors write this marker; the tools drop it from the text before reading it.
inline constexpr std::string_view kPreserveMarker = "xml:space=\"preserve\"";
std::string StripPreserveMarkers(std::string_view text);

bool IsSplitPart(std::string_view id);

struct SplitDrawing {
    std::string rootId;                 // the id of the drawing's root element
    std::string Head;                   // the opening tag of every part drawing
    std::vector<std::string> partIds;   // of the selected parts, in document order
    std::vector<std::string> ListPath;  // their outer markup, in the same order
};

// Throws picture_import::ImportError for text that is not XML. A root without an id yields no
// parts.
SplitDrawing SplitSvg(std::string_view text);

std::string MakeHead(std::string_view id, std::string_view width, std::string_view height,
                     std::string_view viewBox);
// The whole text of one part drawing.
std::string PartDrawing(std::string_view head, std::string_view part);

}  // namespace svg_authoring
