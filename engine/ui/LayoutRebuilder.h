#pragma once
// Runs layout: sizes are gathered bottom-up, then controllers set rects top-down, first for
// widths and then for heights (a wrapped text's height depends on its width).
//
// A change marks the topmost layout group above it as the root to rebuild; the UI pass
// rebuilds the marked roots every frame (FrameStage::Layout).
namespace engine {

class RectTransform;

class LayoutRebuilder {
  public:
    static void MarkLayoutForRebuild(RectTransform* rect);
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    // True while controllers are setting rects (their own changes mark nothing).
    static bool Rebuilding();
};

}  // namespace engine
