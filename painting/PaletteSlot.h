#pragma once
// One colour of the palette in palette order, as the painting controller keeps it. The palette
// bar shows slots as buttons; a slot scrolled out of view has none.
#include "painting/SVGColorGroup.h"

namespace Calderwyn {

struct PaletteSlot {
    SVGColorGroup* Group = nullptr;
    int Number = 0;
    bool hasButton = false;

    // Every region of the group filled or being revealed (false without regions).
    bool Complete() const {
        return Group && !Group->ListBlock.empty() && Group->IsCompleteColorGroup();
    }
};

}  // namespace Calderwyn
