/*
 * Builds the tool buttons and the area-fill and brush overlays from code and wires them to the
 * painting controller. A button calls a controller method directly, while each overlay is a
 * ToolPanel registered in the controller's list, with its touch surface on the PaintZoom frame.
 * Taps on the area-fill surface travel up to the ToolPanel that contains it. The button labels
 * poll the tool count and the language in LateUpdate instead of waiting for an event.
 */
#include "screens/painting/ToolOverlays.h"

#include <string>

#include "data/DataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/Localization.h"
#include "painting/CWSVGManager.h"
#include "painting/TKDrawLine.h"
#include "painting/ToolPanel.h"

using engine::GameObject;

namespace {

const engine::Color kBar{0.15f, 0.27f, 0.55f, 1};

// Anchor and pivot are the same point, so `at` is measured from that corner or edge of the parent:
// anchor {1, 0} at {-20, 30} puts the bottom-right corner 20 in from the right and 30 up.
engine::RectTransform* Place(GameObject* o, engine::Vector2 anchor, engine::Vector2 size,
                             engine::Vector2 at) {
    auto* rt = engine::RectOf(o);
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return rt;
}

// An overlay of `tool` with the picture frame the controller lays over the picture once the
// zoom has fitted it, and a back button that closes it.
ToolPanel* BuildOverlay(GameObject* holder, Calderwyn::CWSVGManager* manager, ToolType tool,
                        const char* name) {
    GameObject* o = engine::CreateStretchedUIObject(name, holder);
    // Takes every touch off the picture while the overlay is open.
    o->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.15f});
    auto* panel = o->AddComponent<ToolPanel>();
    panel->Tool = tool;
    GameObject* zoom = engine::CreateUIObject("PaintZoom", o);
    // Invisible, but the object matters: the callers add the tap surface or the stroke line to it.
    zoom->AddComponent<engine::Image>()->SetRendererAlpha(0);
    panel->PaintZoom = zoom;

    GameObject* back = engine::CreateUIObject("Back", o);
    Place(back, {0, 1}, {240, 120}, {20, -20});
    back->AddComponent<engine::Image>()->SetColor(kBar);
    // The listener holds a Ref and tests it, because the button may still be tapped after the
    // controller is gone.
    engine::Ref<Calderwyn::CWSVGManager> managerRef(manager);
    back->AddComponent<engine::Button>()->onClick.AddListener([managerRef] {
        if (managerRef) managerRef->OnClickHideToolPanel();
    });
    GameObject* label = engine::CreateStretchedUIObject("Label", back);
    engine::AddLabel(label, "", 52);
    label->AddComponent<Localize>()->SetTerm("btn_back");
    manager->ListToolPanel.push_back(panel);
    return panel;
}

void BuildDropperOverlay(GameObject* holder, Calderwyn::CWSVGManager* manager) {
    ToolPanel* panel = BuildOverlay(holder, manager, ToolType::Dropper, "DropperPanel");
    panel->PaintZoom->AddComponent<DropperTapSurface>();
}

void BuildBrushOverlay(GameObject* holder, Calderwyn::CWSVGManager* manager) {
    ToolPanel* panel = BuildOverlay(holder, manager, ToolType::Brush, "BrushPanel");
    GameObject* o = panel->gameObject();
    GameObject* ink = engine::CreateUIObject("Ink", o);
    Place(ink, {0.5f, 1}, {600, 40}, {0, -60});
    ink->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0.35f});
    GameObject* left = engine::CreateStretchedUIObject("InkLeft", ink);
    auto* progress = left->AddComponent<engine::Image>();
    progress->SetColor(kBar);
    progress->raycastTarget = false;
    progress->SetType(engine::Image::Type::Filled);
    progress->SetFillMethod(engine::Image::FillMethod::Horizontal);

    auto* line = panel->PaintZoom->AddComponent<Calderwyn::TKDrawLine>();
    line->ImageProgress = progress;
    // Finds the button by the name BuildOverlay gave it; the two must be renamed together.
    line->BtnBack = o->Find("Back")->GetComponent<engine::Button>();
}

}  // namespace

void ToolButton::LateUpdate() {
    const int count = DataManager::GetToolCount(Tool);
    // The tool's name follows the language, which may change while the screen shows.
    std::string name = Name;
    if (!Term.empty())
        if (auto translation = LocalizationManager::GetTranslation(Term)) name = *translation;
    // Runs each frame, so the text is rebuilt just when the count or the name differs. shown_
    // starts at -1, which makes a first count of 0 count as a change. While Label is missing
    // nothing is remembered, so the text is written as soon as there is one.
    if ((count == shown_ && name == shownName_) || !Label) return;
    shown_ = count;
    shownName_ = name;
    Label->SetText(name + " " + std::to_string(count));
}

void DropperTapSurface::OnPointerClick(engine::PointerEventData& e) {
    // A click that ends a drag is not a tap and must not use up the fill.
    if (e.dragging) return;
    if (auto* panel = gameObject()->GetComponentInParent<ToolPanel>()) panel->OnTap(e.position);
}

void BuildToolOverlays(GameObject* panel, Calderwyn::CWSVGManager* manager, float paletteHeight) {
    engine::Ref<Calderwyn::CWSVGManager> managerRef(manager);
    struct Entry {
        ToolType tool;
        const char* name;
        const char* term;
        void (Calderwyn::CWSVGManager::*click)();
    };
    const Entry tools[] = {
        {ToolType::Hint, "Hint", "tool_hint", &Calderwyn::CWSVGManager::FindColor},
        {ToolType::Bucket, "Bucket", "tool_bucket", &Calderwyn::CWSVGManager::FillCurrentColor},
        {ToolType::Dropper, "Area", "tool_dropper", &Calderwyn::CWSVGManager::OnClickDropper},
        {ToolType::Brush, "Brush", "tool_brush", &Calderwyn::CWSVGManager::OnClickBrush}};
    const float width = 230, gap = 16;
    float right = -20;
    // Laid out from the right edge, so the table is walked backwards to read left to right on
    // screen. With a step of 246 the right edges fall at -20, -266, -512 and -758.
    for (auto it = std::rbegin(tools); it != std::rend(tools); ++it) {
        GameObject* button = engine::CreateUIObject(std::string("Btn") + it->name, panel);
        Place(button, {1, 0}, {width, 110}, {right, paletteHeight + 20});
        right -= width + gap;
        button->AddComponent<engine::Image>()->SetColor(kBar);
        // Copied because the table is local to this function, while the listener runs long after
        // it returns.
        auto click = it->click;
        button->AddComponent<engine::Button>()->onClick.AddListener([managerRef, click] {
            if (auto* m = managerRef.Get()) (m->*click)();
        });
        auto* label = button->AddComponent<ToolButton>();
        label->Tool = it->tool;
        label->Name = it->name;
        label->Term = it->term;
        label->Label =
            engine::AddLabel(engine::CreateStretchedUIObject("Label", button), it->name, 44);
    }

    GameObject* holder = engine::CreateStretchedUIObject("UseToolPanel", panel);
    BuildDropperOverlay(holder, manager);
    BuildBrushOverlay(holder, manager);
    manager->UseToolPanel = holder;
    // Switched off after both overlays are complete, so the screen opens without either of them.
    holder->SetActive(false);
}
