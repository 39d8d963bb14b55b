/*
 * Answers what size a rect asks for by polling the layout elements on its object. The three public
 * functions differ in which getter they pass to one shared search, and axis 0 means width,
 * anything else height. Results are computed anew on each call.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <functional>

#include "engine/ui/ComponentQuery.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine::LayoutUtility {
namespace {
float Property(const RectTransform* rect, const std::function<float(const ILayoutElement&)>& get,
               float fallback) {
    if (!rect) return 0;
    float best = fallback;
    // Low enough that the first element with an opinion replaces the fallback.
    int bestPriority = -1 << 30;
    for (auto* e : ComponentsWith<ILayoutElement>(rect->gameObject())) {
        float v = get(*e);
        // Skipped before its priority is looked at, so an element without an opinion cannot hide a
        // lower one that has one.
        if (v < 0) continue;
        int p = e->layoutPriority();
        // Priority beats size: 50 and 80 at priority 0 with 30 at priority 1 give 30.
        if (p > bestPriority) {
            best = v;
            bestPriority = p;
        } else if (p == bestPriority && v > best) {
            best = v;
        }
    }
    return best;
}
}  // namespace

float GetMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? Property(
                           rect, [](auto& e) { return e.minWidth(); }, 0)
                     : Property(
                           rect, [](auto& e) { return e.minHeight(); }, 0);
}

float GetPreferredSize(const RectTransform* rect, int axis) {
    float pref = axis == 0 ? Property(
                                 rect, [](auto& e) { return e.preferredWidth(); }, 0)
                           : Property(
                                 rect, [](auto& e) { return e.preferredHeight(); }, 0);
    // Preferred is never below the minimum: minimum 100 and preferred 60 give 100.
    return std::max(GetMinSize(rect, axis), pref);
}

float GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? Property(
                           rect, [](auto& e) { return e.flexibleWidth(); }, 0)
                     : Property(
                           rect, [](auto& e) { return e.flexibleHeight(); }, 0);
}

}  // namespace engine::LayoutUtility
