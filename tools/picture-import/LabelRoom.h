#pragma once
// Whether the painting screen can place a number label on each piece of a region's mesh (the
// triangles joined through shared vertices, as painting finds regions). A piece the label
// search finds no room in would show a number nobody can read.
#include <vector>

#include "tools/picture-import/Tessellator.h"

namespace picture_import {

// The smallest label radius, in canvas units, that a numbered piece must offer.
constexpr float kMinLabelRadius = 0.25f;

// Per vertex of `mesh`: true when its piece has no room for a label.
std::vector<bool> PiecesWithoutLabelRoom(const Mesh& mesh);

}  // namespace picture_import
