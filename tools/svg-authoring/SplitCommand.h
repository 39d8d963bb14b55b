#pragma once
// svg-split DRAWING.svg --out DIR [--prefix NAME] [--force]
// Writes DIR/<NAME><i>.svg for every part of the drawing (i from 0, in document order) and
// prints one line per file with its part's id. NAME defaults to the drawing's root id. Exit
// status 0 on success, 1 when the drawing cannot be split or written (nothing is written
// then), 2 for a bad command line.
#include <iosfwd>
#include <string>
#include <vector>

namespace svg_authoring {

int RunSplit(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace svg_authoring
