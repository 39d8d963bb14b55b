#pragma once
// A headless screen-space canvas for UI tests.
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine::test {

struct UIScene {
    Harness harness;
    GameObject* root = nullptr;
    Canvas* canvas = nullptr;
    explicit UIScene(int width = 1080, int height = 1920) {
        Screen::Get().SetSize(width, height);
        root = CreateUIObject("Canvas");
        canvas = root->AddComponent<Canvas>();
    }
    // A child with fixed size at the given anchored position (centre anchors and pivot).
    RectTransform* Box(const std::string& name, GameObject* parent, Vector2 size,
                       Vector2 pos = {}) {
        auto* rt = RectOf(CreateUIObject(name, parent ? parent : root));
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return rt;
    }
};

}  // namespace engine::test
