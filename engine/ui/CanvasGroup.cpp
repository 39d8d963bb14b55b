/*
 * Combines the settings of nested groups by climbing from an object to its ancestors each time it
 * is asked, with no stored result to go stale. Alpha changes and switching a group on or off are
 * reported to the cached subtrees above, whose pictures have the alpha drawn in.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/CachedSubtree.h"

namespace engine {

// Compared after clamping, so going from 1.2 to 1.5 is no change and redraws no picture.
void CanvasGroup::SetAlpha(float a) {
    a = Mathf::Clamp01(a);
    if (a == alpha_) return;
    alpha_ = a;
    CachedSubtree::NoteChange(gameObject());
}

void CanvasGroup::OnEnable() {
    CachedSubtree::NoteChange(gameObject());
}
void CanvasGroup::OnDisable() {
    CachedSubtree::NoteChange(gameObject());
}

namespace {
// A group that ignores its parents stops the climb only after the other groups on the same object
// have been visited.
template <class F>
void WalkGroups(const GameObject* object, F&& visit) {
    for (const GameObject* o = object; o; o = o->Parent()) {
        bool stop = false;
        for (auto* g : o->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            visit(*g);
            if (g->ignoreParentGroups) stop = true;
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::GroupAlpha(const GameObject* object) {
    float a = 1;
    WalkGroups(object, [&](const CanvasGroup& g) { a *= g.alpha(); });
    return a;
}

bool CanvasGroup::GroupsAllowInteraction(const GameObject* object) {
    bool ok = true;
    WalkGroups(object, [&](const CanvasGroup& g) { ok = ok && g.interactable; });
    return ok;
}

bool CanvasGroup::GroupsBlockRaycasts(const GameObject* object) {
    bool ok = true;
    WalkGroups(object, [&](const CanvasGroup& g) { ok = ok && g.blocksRaycasts; });
    return ok;
}

}  // namespace engine
