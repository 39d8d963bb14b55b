#include "screens/painting/ToolOverlays.h"

#include <string>

#include "data/DataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "painting/CWSVGManager.h"
#include "painting/TKDrawLine.h"
#include "painting/ToolPanel.h"

using engine::GameObject;

namespace {

const engine::Color kBar{0.15f, 0.27f, 0.55f, 1};

engine::RectTransform* Place(GameObject* o, engine::Vector2 anchor, engine::Vector2 size,
                             engine::Vector2 at) {
    auto* rt = engine::RectOf(o);
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return rt;
}

void BuildBrushOverlay(GameObject* holder, Calderwyn::CWSVGManager* manager) {
    GameObject* o = engine::CreateStretchedUIObject("BrushPanel", holder);
    // Takes every touch off the picture while the overlay is open.
    o->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.15f});
    auto* panel = o->AddComponent<ToolPanel>();
    panel->Tool = ToolType::Brush;

    // The frame the controller lays over the picture once the zoom has fitted it.
    GameObject* zoom = engine::CreateUIObject("PaintZoom", o);
    zoom->AddComponent<engine::Image>()->SetRendererAlpha(0);
    panel->PaintZoom = zoom;

    GameObject* ink = engine::CreateUIObject("Ink", o);
    Place(ink, {0.5f, 1}, {600, 40}, {0, -60});
    ink->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0.35f});
    GameObject* left = engine::CreateStretchedUIObject("InkLeft", ink);
    auto* progress = left->AddComponent<engine::Image>();
    progress->SetColor(kBar);
    progress->raycastTarget = false;
    progress->SetType(engine::Image::Type::Filled);
    progress->SetFillMethod(engine::Image::FillMethod::Horizontal);

    GameObject* back = engine::CreateUIObject("Back", o);
    Place(back, {0, 1}, {240, 120}, {20, -20});
    back->AddComponent<engine::Image>()->SetColor(kBar);
    auto* button = back->AddComponent<engine::Button>();
    engine::Ref<Calderwyn::CWSVGManager> managerRef(manager);
    button->onClick.AddListener([managerRef] {
        if (managerRef) managerRef->OnClickHideToolPanel();
    });
    engine::AddLabel(engine::CreateStretchedUIObject("Label", back), "< Back", 52);

    auto* line = zoom->AddComponent<Calderwyn::TKDrawLine>();
    line->ImageProgress = progress;
    line->BtnBack = button;
    manager->ListToolPanel.push_back(panel);
}

}  // namespace

void BrushButton::LateUpdate() {
    const int count = DataManager::GetToolCount(ToolType::Brush);
    if (count == shown_ || !Label) return;
    shown_ = count;
    Label->SetText("Brush " + std::to_string(count));
}

void BuildToolOverlays(GameObject* panel, Calderwyn::CWSVGManager* manager, float paletteHeight) {
    engine::Ref<Calderwyn::CWSVGManager> managerRef(manager);
    GameObject* brush = engine::CreateUIObject("BtnBrush", panel);
    Place(brush, {1, 0}, {260, 110}, {-20, paletteHeight + 20});
    brush->AddComponent<engine::Image>()->SetColor(kBar);
    brush->AddComponent<engine::Button>()->onClick.AddListener([managerRef] {
        if (managerRef) managerRef->OnClickBrush();
    });
    brush->AddComponent<BrushButton>()->Label =
        engine::AddLabel(engine::CreateStretchedUIObject("Label", brush), "Brush", 48);

    GameObject* holder = engine::CreateStretchedUIObject("UseToolPanel", panel);
    BuildBrushOverlay(holder, manager);
    manager->UseToolPanel = holder;
    holder->SetActive(false);
}
