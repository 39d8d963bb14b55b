#include "engine/ui/CachedSubtree.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "painting/CWSVGManager.h"
#include "painting/ScorllZoom.h"

namespace Calderwyn {

ScorllZoom* ScorllZoom::Build(engine::GameObject* parent, CWSVGManager& manager) {
    engine::GameObject* view = engine::CreateStretchedUIObject("ScorllZoom", parent);
    // A hit area that is never drawn, so that drags and releases anywhere in the view reach it.
    view->AddComponent<engine::Image>()->SetRendererAlpha(0);
    engine::GameObject* contentObject = engine::CreateUIObject("Content", view);
    engine::RectTransform* content = engine::RectOf(contentObject);
    content->SetAnchors({0, 1}, {0, 1});
    content->SetPivot({0, 1});
    content->SetAnchoredPosition({0, 0});
    manager.gameObject()->SetParent(contentObject);
    engine::RectTransform* picture = engine::RectOf(manager.gameObject());
    picture->SetAnchors({0, 0}, {1, 1});
    picture->SetSizeDelta({0, 0});
    picture->SetAnchoredPosition({0, 0});
    // The picture moves as one quad while it is panned, and is drawn again when a zoom settles.
    if (!manager.gameObject()->GetComponent<engine::CachedSubtree>())
        manager.gameObject()->AddComponent<engine::CachedSubtree>();
    auto* zoom = view->AddComponent<ScorllZoom>();
    zoom->content = content;
    zoom->viewport = engine::RectOf(view);
    zoom->Manager = &manager;
    // A controller built inactive makes its picture rectangle when it is first switched on.
    zoom->AttachTarget();
    zoom->NumberScale = true;
    zoom->ContextImage = content;
    manager.ScorllZoom = zoom;
    return zoom;
}

void ScorllZoom::AttachTarget() {
    CWSVGManager* manager = Manager.Get();
    if (TargetRoot || !manager || !manager->TargetRoot) return;
    engine::RectTransform* target = engine::RectOf(manager->TargetRoot);
    // The picture's rectangle sits over the bottom of the content, where the fit puts it.
    target->SetAnchors({0.5f, 0}, {0.5f, 0});
    engine::GameObject* puzzle = engine::CreateStretchedUIObject("Puzzle", manager->TargetRoot);
    puzzle->AddComponent<engine::Image>()->SetRendererAlpha(0);
    puzzle->SetAsFirstSibling();
    TargetRoot = target;
    targetPosy = target->anchoredPosition().y;
}

}  // namespace Calderwyn
