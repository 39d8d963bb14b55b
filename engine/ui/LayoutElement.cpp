/*
 * Passes size changes to the layout rebuilder, once the element has an object.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutElement::SetDirty() {
    if (gameObject()) LayoutRebuilder::MarkLayoutForRebuild(RectOf(this));
}

}  // namespace engine
