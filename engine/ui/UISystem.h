#pragma once
// The UI's per-engine bookkeeping: canvases, and graphics that are enabled, and the
// layout roots waiting for a rebuild. Once a frame (FrameStage::Layout) it fits the root
// canvases to the screen, rebuilds marked layouts and then rebuilds every dirty graphic's
// mesh, headless or not.
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Engine;
class Canvas;
class Graphic;
class RectTransform;
class LayoutGroup;

class UISystem {
  public:
    explicit UISystem(Engine& engine);
    ~UISystem();
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;
    static UISystem& Get();

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    void Register(Graphic* graphic);
    void Unregister(Graphic* graphic);
    void Register(LayoutGroup* group);
    void Unregister(LayoutGroup* group);
    const std::vector<Ref<Canvas>>& Canvases() const { return canvases_; }
    // Enabled graphics in order of registration; may hold empty slots.
    const std::vector<Ref<Graphic>>& Graphics() const { return graphics_; }

    void MarkLayoutRoot(RectTransform* root);
    // Canvas fit, layout and graphic rebuild now (what the frame pass does).
    void UpdateCanvases();
    // Graphic mesh rebuilds done so far, for diagnostics.
    long GraphicRebuilds() const { return graphicRebuilds_; }

  private:
    void RunLayout();
    void RunGraphics();
    void CompactGraphics();
    template <class T>
    static void Add(std::vector<Ref<T>>& list, T* item);
    template <class T>
    static void Remove(std::vector<Ref<T>>& list, T* item);

    Engine& engine_;
    int hook_ = 0;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<Graphic>> graphics_;
    std::unordered_map<const Graphic*, size_t> graphicAt_;
    size_t graphicHoles_ = 0;
    std::vector<Ref<LayoutGroup>> groups_;
    std::vector<Ref<RectTransform>> layoutRoots_;
    long graphicRebuilds_ = 0;
    bool updating_ = false;
};

}  // namespace engine
