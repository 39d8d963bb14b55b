#pragma once
// Placing the painting screen's template objects.
#include "engine/ui/RectTransform.h"

// `o` centred on its parent's middle with `size`, `at` from the middle.
inline engine::RectTransform* CentredIn(engine::GameObject* o, engine::Vector2 size,
                                        engine::Vector2 at = {0, 0}) {
    return engine::PlaceAt(o, {0.5f, 0.5f}, size, at);
}
