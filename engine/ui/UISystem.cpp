/*
 * Runs the UI's frame pass over the objects registered with it, from a Layout-stage hook or by a
 * direct call to UpdateCanvases. The order of the steps matters: the canvas size feeds the layout,
 * and the rects that the layout sets feed the meshes. The lists hold Refs that can have gone
 * empty, so they are tested before use. The passes walk copies of the lists, because a callback
 * may register or unregister objects while they run.
 */
#include "engine/ui/UISystem.h"

#include "engine/ui/CanvasRenderer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/log/Guard.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

UISystem::UISystem(Engine& engine) : engine_(engine) {
    // Canvases draw wherever a renderer runs.
    engine_.Service<CanvasRenderer>();
    hook_ = engine_.AddFrameHook(FrameStage::Layout, [this] { UpdateCanvases(); });
}

UISystem::~UISystem() {
    // The hook's lambda holds a bare `this`, so it must go before the system does.
    engine_.RemoveFrameHook(hook_);
}

UISystem& UISystem::Get() {
    return Engine::Get().Service<UISystem>();
}

template <class T>
void UISystem::Add(std::vector<Ref<T>>& list, T* item) {
    // Empty refs are dropped on each add, so the list does not grow with dead objects; an item
    // already present is not added twice.
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
    for (auto& r : list)
        if (r.Get() == item) return;
    list.emplace_back(item);
}

template <class T>
void UISystem::Remove(std::vector<Ref<T>>& list, T* item) {
    std::erase_if(list, [item](const Ref<T>& r) { return !r || r.Get() == item; });
}

void UISystem::Register(Canvas* c) {
    Add(canvases_, c);
}
void UISystem::Unregister(Canvas* c) {
    Remove(canvases_, c);
}
// Graphics come and go by the hundred as list cells are recycled: they are found through
// their position, and a removed one leaves a hole (keeping the order) until holes are many.
void UISystem::Register(Graphic* g) {
    if (!g) return;
    auto it = graphicAt_.find(g);
    // An entry counts only if its slot still refers to this graphic. With an emptied slot the
    // entry is stale, and the graphic gets a new slot at the end.
    if (it != graphicAt_.end() && graphics_[it->second].Get() == g) return;
    graphicAt_[g] = graphics_.size();
    graphics_.emplace_back(g);
}
void UISystem::Unregister(Graphic* g) {
    auto it = graphicAt_.find(g);
    if (it == graphicAt_.end()) return;
    if (graphics_[it->second].Get() == g) {
        graphics_[it->second].Reset();
        ++graphicHoles_;
    }
    graphicAt_.erase(it);
    // Compacting costs a full pass, so it waits for more than 64 holes that are also over half the
    // slots: 65 holes in 129 slots compact, 65 in 130 do not.
    if (graphicHoles_ > 64 && graphicHoles_ * 2 > graphics_.size()) CompactGraphics();
}
void UISystem::CompactGraphics() {
    std::erase_if(graphics_, [](const Ref<Graphic>& r) { return !r; });
    graphicAt_.clear();
    // Erasing shifted the slots, so the positions are taken anew; an old one would point
    // Unregister at another graphic's slot.
    for (size_t i = 0; i < graphics_.size(); ++i) graphicAt_[graphics_[i].Get()] = i;
    graphicHoles_ = 0;
}
void UISystem::Register(LayoutGroup* g) {
    Add(groups_, g);
}
void UISystem::Unregister(LayoutGroup* g) {
    Remove(groups_, g);
}

void UISystem::MarkLayoutRoot(RectTransform* root) {
    Add(layoutRoots_, root);
}

void UISystem::UpdateCanvases() {
    if (updating_) return;  // a graphic's rebuild asked for the canvases again
    updating_ = true;
    auto canvases = canvases_;
    for (auto& c : canvases)
        if (Canvas* canvas = c.Get(); canvas && canvas->isRootCanvas())
            Guarded("Canvas", [&] { canvas->FitToScreen(); });
    RunLayout();
    RunGraphics();
    updating_ = false;
}

void UISystem::RunLayout() {
    for (auto& g : std::vector<Ref<LayoutGroup>>(groups_))
        if (LayoutGroup* group = g.Get()) group->CheckChildrenChanged();
    // A rebuild can mark more roots (a text that changed in a callback); a few rounds settle it.
    for (int round = 0; round < 4 && !layoutRoots_.empty(); ++round) {
        // Taken out whole, so that roots marked during this round gather for the next one. Those
        // still marked after the fourth round wait for the next pass.
        auto roots = std::move(layoutRoots_);
        layoutRoots_.clear();
        auto depth = [](const Ref<RectTransform>& r) {
            int d = 0;
            for (const GameObject* o = r->gameObject(); o; o = o->Parent()) ++d;
            return d;
        };
        // Must come before the sort, since `depth` dereferences the ref.
        std::erase_if(roots, [](const Ref<RectTransform>& r) { return !r; });
        // Outer roots go first, as their rebuild can change the rects that inner ones start from.
        // A top-level object has depth 1, its grandchild 3; equal depths keep the order of
        // marking.
        std::stable_sort(roots.begin(), roots.end(),
                         [&](auto& a, auto& b) { return depth(a) < depth(b); });
        for (auto& r : roots)
            if (RectTransform* rect = r.Get(); rect && rect->gameObject()->activeInHierarchy())
                Guarded("Layout", [&] { LayoutRebuilder::ForceRebuildLayoutImmediate(rect); });
    }
}

void UISystem::RunGraphics() {
    auto graphics = graphics_;
    for (auto& g : graphics) {
        Graphic* graphic = g.Get();
        if (!graphic || !graphic->IsActiveAndEnabled() || !graphic->NeedsRebuild()) continue;
        // Counted before the attempt, so a rebuild that fails inside the guard counts too.
        ++graphicRebuilds_;
        Guarded("Graphic rebuild", [&] { graphic->Rebuild(); });
    }
}

}  // namespace engine
