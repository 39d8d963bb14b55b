/*
 * Sets an image's height from its sprite's proportions and the parent's width, leaving its own
 * width alone.
 */
#include "framework/ImageHeightAdjust.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

// A 200 by 100 sprite under a parent 300 wide gets height 150.
void ImageHeightAdjust::SetHeight() {
    auto* image = gameObject()->GetComponent<Image>();
    if (!image || !image->sprite()) return;
    RectTransform* rt = RectOf(this);
    RectTransform* parent = rt->parent();
    const Vector2 bounds = image->sprite()->boundsSize();
    if (!parent || bounds.x <= 0) return;
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                  parent->rect().width * bounds.y / bounds.x);
}
