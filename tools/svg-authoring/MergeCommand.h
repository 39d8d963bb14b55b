#pragma once
// svg-merge-colours DRAWING.svg --out DIR [--offset F] [--name FILE.svg] [--force]
// Clusters the drawing's fill colours by the per-channel tolerance F (0..1, one 8-bit step is
// 1/255; default 0) and writes the drawing with each cluster's mean colour to DIR/FILE.svg
// (default: the drawing's own file name). Prints the colour counts before and after. Exit
// status 0 on success, 1 when the drawing cannot be read or written (nothing is written then),
// 2 for a bad command line.
#include <iosfwd>
#include <string>
#include <vector>

namespace svg_authoring {

int RunMerge(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace svg_authoring
