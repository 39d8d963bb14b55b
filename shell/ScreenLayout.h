#pragma once
// What the shell's own screens share when they lay themselves out: the brand colour and a
// centred placement.
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace shell_layout {

inline const engine::Color kBrand{38 / 255.0f, 70 / 255.0f, 140 / 255.0f, 1};

// Anchors `o` at its parent's centre with the given size, `at` away from the centre.
inline engine::RectTransform* Centered(engine::GameObject* o, engine::Vector2 size,
                                       engine::Vector2 at = {}) {
    auto* rt = engine::RectOf(o);
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return rt;
}

}  // namespace shell_layout
