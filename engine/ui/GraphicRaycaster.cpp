/*
 * While enabled, a raycaster is registered with the EventSystem and answers point queries for the
 * canvas on its own object. A query walks the graphics in draw order, drops candidates by cheap
 * flags and geometry first, and asks the filters on the object and its ancestors last. The index
 * in the draw order becomes the hit's depth, which then puts the hits front first. Nothing is
 * cached between queries, so hierarchy changes show up in the next one.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentQuery.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The module is held through a Ref and checked here, so a pointer that is over nothing yields a
// null camera.
Camera* PointerEventData::enterEventCamera() const {
    GraphicRaycaster* m = pointerCurrentRaycast.module.Get();
    return m ? m->eventCamera() : nullptr;
}

Camera* PointerEventData::pressEventCamera() const {
    GraphicRaycaster* m = pointerPressRaycast.module.Get();
    return m ? m->eventCamera() : nullptr;
}

void GraphicRaycaster::OnEnable() {
    EventSystem::Get().Register(this);
}
void GraphicRaycaster::OnDisable() {
    EventSystem::Get().Unregister(this);
}

Canvas* GraphicRaycaster::canvas() const {
    return gameObject()->GetComponent<Canvas>();
}

Camera* GraphicRaycaster::eventCamera() const {
    Canvas* c = canvas();
    return c ? c->EventCamera() : nullptr;
}

int GraphicRaycaster::renderOrderPriority() const {
    Canvas* c = canvas();
    // Overlay canvases get 1 << 20 (1048576) and all other modes 0, so the render mode is told
    // apart before sorting orders are looked at.
    return c && c->EffectiveMode() == RenderMode::ScreenSpaceOverlay ? 1 << 20 : 0;
}

int GraphicRaycaster::sortOrderPriority() const {
    Canvas* c = canvas();
    return c ? c->sortingCanvas()->sortingOrder : 0;
}

std::vector<Graphic*> GraphicRaycaster::DrawOrder() const {
    std::vector<Graphic*> order;
    Canvas* own = canvas();
    if (!own) return order;
    own->gameObject()->VisitSubtree(
        [&](GameObject& o) {
            // Graphics below a nested canvas are visited too, but CanvasOf gives them another
            // owner, so they are left to that canvas's raycaster.
            for (auto* g : o.GetComponents<Graphic>())
                if (g->IsActiveAndEnabled() && CanvasOf(&o) == own) order.push_back(g);
        },
        false);
    return order;
}

namespace {
// The filters on the graphic's object and above it, as far as the first canvas that sorts on
// its own; canvas groups above one that ignores its parents do not count.
bool PassesFilters(const Graphic& graphic, Vector2 screenPoint, const Camera* camera) {
    if (!graphic.IsRaycastLocationValid(screenPoint, camera)) return false;
    bool ignoreParentGroups = false;
    for (const GameObject* o = graphic.gameObject(); o; o = o->Parent()) {
        bool stop = false;
        for (auto& c : o->Components()) {
            if (!c->Alive()) continue;
            // This only marks the end of the climb; the remaining components of this object are
            // still checked before the loop stops.
            if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && canvas->overrideSorting)
                stop = true;
            auto* filter = dynamic_cast<ICanvasRaycastFilter*>(c.get());
            // The hit graphic has already been asked above, and graphics on ancestors have no say
            // in hits on their descendants.
            if (!filter || dynamic_cast<Graphic*>(c.get())) continue;
            if (auto* group = dynamic_cast<CanvasGroup*>(c.get())) {
                if (!group->enabled() || ignoreParentGroups) continue;
                // Set before blocksRaycasts is read, so the group that ignores its parents still
                // counts itself; only groups reached after it are skipped.
                if (group->ignoreParentGroups) ignoreParentGroups = true;
                if (!group->blocksRaycasts) return false;
                continue;
            }
            if (!c->IsActiveAndEnabled()) continue;
            if (!filter->IsRaycastLocationValid(screenPoint, camera)) return false;
        }
        if (stop) break;
    }
    return true;
}
}  // namespace

void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const {
    Canvas* own = canvas();
    if (!own || !IsActiveAndEnabled()) return;
    Camera* camera = eventCamera();
    // Without a camera there is no viewport to test, and the point goes straight on to the rects.
    if (camera && !camera->pixelRect().Contains(screenPoint)) return;
    auto order = DrawOrder();
    std::vector<RaycastResult> hits;
    for (int depth = 0; depth < static_cast<int>(order.size()); ++depth) {
        Graphic* g = order[static_cast<size_t>(depth)];
        // Skipped graphics still use up an index, so depth matches the position in DrawOrder.
        if (!g->raycastTarget) continue;
        RectTransform* rt = g->rectTransform();
        if (!rt) continue;
        // A negative determinant means an odd number of mirrored axes: scale (-1, 1, 1) is
        // skipped, (-1, -1, 1) is not.
        if (ignoreReversedGraphics && rt->LocalToWorld().Determinant() < 0) continue;
        Vector2 local;
        if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screenPoint, camera,
                                                                      local))
            continue;
        Rect r = rt->rect();
        Vector4 p = g->raycastPadding;
        // Padding moves each edge inwards: a rect from 0 to 100 with 10 left and 20 right takes
        // hits from 10 to 80. Negative values enlarge the area.
        r = Rect::MinMax(r.xMin() + p.x, r.yMin() + p.y, r.xMax() - p.z, r.yMax() - p.w);
        if (!r.Contains(local)) continue;
        if (!PassesFilters(*g, screenPoint, camera)) continue;
        RaycastResult hit;
        hit.gameObject = g->gameObject();
        hit.module = const_cast<GraphicRaycaster*>(this);
        hit.depth = depth;
        hit.sortingOrder = g->canvas() ? g->canvas()->sortingCanvas()->sortingOrder : 0;
        hit.screenPosition = screenPoint;
        Vector3 world;
        RectTransformUtility::ScreenPointToWorldPointInRectangle(rt, screenPoint, camera, world);
        hit.worldPosition = world;
        hit.distance = camera ? world.z - camera->position.z : 0;
        hits.push_back(hit);
    }
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
        return a.depth > b.depth;
    });
    // Only this canvas's hits were sorted; entries that the caller already had keep their places,
    // and ordering between canvases is left to the caller.
    results.insert(results.end(), hits.begin(), hits.end());
}

}  // namespace engine
