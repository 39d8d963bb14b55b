/*
 * Finds which part of the UI tree a change affects and runs the layout passes over it. Marking
 * climbs through the parent groups and hands the topmost one to the UI system. Rebuilding walks
 * down from a root four times, and the height passes rely on the widths already being set. A
 * shared counter keeps marks from being recorded while a rebuild runs.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/Engine.h"
#include "engine/ui/ComponentQuery.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {
// A count and not a flag, so that a rebuild nested in another does not end the outer one's
// protection when it finishes.
int gRebuilding = 0;

bool HasGroup(const GameObject* o) {
    return ComponentWith<ILayoutGroup>(o) != nullptr;
}
bool HasController(const GameObject* o) {
    return ComponentWith<ILayoutController>(o) != nullptr;
}

template <class F>
void Calculate(RectTransform* rect, F&& action) {
    if (!rect || !rect->gameObject()->activeInHierarchy()) return;
    GameObject* o = rect->gameObject();
    auto elements = ComponentsWith<ILayoutElement>(o);
    // Below an object that is neither element nor group, layout is another root's business.
    if (elements.empty() && !HasGroup(o)) return;
    // Children go first, so a group can add up sizes its children have just computed.
    for (int i = 0; i < o->ChildCount(); ++i) Calculate(RectOf(o->Child(i)), action);
    for (auto* e : elements) action(*e);
}

template <class F>
void Control(RectTransform* rect, F&& action) {
    if (!rect || !rect->gameObject()->activeInHierarchy()) return;
    GameObject* o = rect->gameObject();
    auto controllers = ComponentsWith<ILayoutController>(o);
    if (controllers.empty()) return;
    // Controllers of the object's own rect run before those that place children, so children are
    // arranged in the final size.
    for (auto* c : controllers)
        if (dynamic_cast<ILayoutSelfController*>(c)) action(*c);
    for (auto* c : controllers)
        if (!dynamic_cast<ILayoutSelfController*>(c)) action(*c);
    // The recursion comes last because a child's controllers need the rect given from above.
    for (int i = 0; i < o->ChildCount(); ++i) Control(RectOf(o->Child(i)), action);
}
}  // namespace

bool LayoutRebuilder::Rebuilding() {
    return gRebuilding > 0;
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect || gRebuilding > 0 || !Engine::Current()) return;
    RectTransform* root = rect;
    // Stops at the first parent without a group: a text in a row in a column marks the column.
    for (RectTransform* p = rect->parent(); p && HasGroup(p->gameObject()); p = p->parent())
        root = p;
    // With no group above and no controller of its own, nothing would react to the change.
    if (root == rect && !HasController(rect->gameObject())) return;
    UISystem::Get().MarkLayoutRoot(root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root) return;
    // A throwing layout callback must not leave layout switched off for good.
    struct RebuildingScope {
        RebuildingScope() { ++gRebuilding; }
        ~RebuildingScope() { --gRebuilding; }
        RebuildingScope(const RebuildingScope&) = delete;
        RebuildingScope& operator=(const RebuildingScope&) = delete;
    } scope;
    Calculate(root, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    Control(root, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    Calculate(root, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    Control(root, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

}  // namespace engine
