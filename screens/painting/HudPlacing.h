#pragma once
// Placing the painting screen's template objects.
#include "engine/ui/RectTransform.h"

// `o` centred on its parent's middle with `size`, `at` from the middle.
inline engine::RectTransform* CentredIn(engine::GameObject* o, engine::Vector2 size,
                                        engine::Vector2 at = {0, 0}) {
    auto* rt = engine::RectOf(o);
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return rt;
}
