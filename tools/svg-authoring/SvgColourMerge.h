#pragma once
// Merging near fill colours of a source drawing: the fills of its parts (not of the part "line")
// are clustered by a per-channel tolerance, single-linkage in the order they are met, and every
// fill of a clustered colour is rewritten to its cluster's mean. Fewer near-identical colours
// give a picture fewer palette numbers.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace svg_authoring {

// Fills are 8-bit hex in the drawing, so clusters keep them exactly.
struct ColorMergeGroup {
    std::vector<engine::Color32> ListColors;  // once per element that uses it
    // The mean of the members' r, g and b (repeats count), each rounded half to even; alpha 255.
    engine::Color32 GetResultColor() const;
};

// The first cluster with a member whose r, g and b each lie within `offset` (0..1 scale) of
// `color`; the colour joins it. Null, with nothing added, when none qualifies.
ColorMergeGroup* FindGroup(std::vector<ColorMergeGroup>& groups, float offset,
                           engine::Color32 color);

// "RRGGBB", upper case.
std::string HexRgb(engine::Color32 c);

// Rewrites every "fill:#" + six hex digits whose colour `mapping` holds (keys and values
// upper-case "RRGGBB"; the text's digits match in either case) in one pass, so a replaced
// colour is never replaced again. `count` gets the number of fills rewritten.
std::string ReplaceFills(std::string_view text, const std::map<std::string, std::string>& mapping,
                         int& count);

struct ColourMerge {
    std::vector<engine::Color32> ListSrcColor;  // distinct fills, in order of first use
    std::vector<ColorMergeGroup> ListColorGroup;
    std::map<std::string, std::string> mapping;  // member hex -> mean hex, first cluster wins
    std::vector<std::string> skipped;            // elements without a single fill colour
    std::string text;                            // the rewritten drawing
    int replaced = 0;
};

// Throws picture_import::ImportError for text that is not XML.
ColourMerge MergeSvgColours(std::string_view source, float offset);

}  // namespace svg_authoring
