#pragma once
// A list object on a headless canvas: a scroll rect whose own rect is the viewport and whose
// content is anchored at its top-left corner, and a registered cell template.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Templates.h"

namespace listtest {

struct ListScene {
    engine::test::Harness harness;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* list = nullptr;
    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;

    // The list object is `width` x `height`; components are added by the caller after this.
    ListScene(float width, float height) {
        canvas = engine::CreateUIObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        list = engine::CreateUIObject("List", canvas);
        engine::RectOf(list)->SetSizeDelta({width, height});
        auto* c = engine::CreateUIObject("Content", list);
        content = engine::RectOf(c);
        content->SetAnchors({0, 1}, {0, 1});
        content->SetPivot({0, 1});
        content->SetSizeDelta({width, 0});
        content->SetAnchoredPosition({0, 0});
        scroll = list->AddComponent<engine::ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
    }
    // Registers a cell template carrying the component C.
    template <class C>
    static void RegisterCell(const std::string& path) {
        engine::Templates::Get().Register(path, [](engine::GameObject* parent) {
            auto* cell = engine::CreateUIObject("Cell", parent);
            cell->AddComponent<C>();
            return cell;
        });
    }
};

}  // namespace listtest
