#pragma once
// Marks a UI object whose subtree is drawn from a picture of itself: the renderer draws the
// subtree once into a target at its current scale, then draws that target as one quad while
// the object only moves. It draws the subtree again when anything in it changes (meshes,
// colours, children's transforms, activity, sibling order, alphas), when its scale or rotation
// has changed and then held for a frame (a zoom settles; during the zoom the old picture is
// scaled), or when it is panned past the part of it that was drawn. A change inside redraws
// only the part of the picture where what the subtree draws differs from what it drew (a
// recoloured region, a label switched off); a change that reaches over most of the picture,
// past its drawn part or into what the renderer cannot compare (texture pixels, a new font
// atlas, a moved or scaled picture, Invalidate) redraws it whole. The picture covers the
// subtree's bounds within the view grown by `margin` (a fraction of the view's size) on every
// side. A canvas group fading above it fades the picture as one layer (overlapping parts
// inside do not show through each other as they would drawn one by one).
//
// Changes are told, not searched for: the UI components report each change of what they draw
// with NoteChange, which bumps the version of every cached subtree above, so a picture whose
// subtree did not change costs its one quad and no walk of the subtree.
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class CachedSubtree : public Behaviour {
  public:
    ~CachedSubtree() override;
    float margin = 0.5f;
    // Targets larger than this (pixels, each side) are drawn at a lower resolution.
    int maxTextureSize = 4096;
    // Asks for a new picture at the next frame, for changes the renderer cannot see (a render
    // texture shown inside that was drawn into again).
    void Invalidate() {
        ++version_;
        ++wholeVersion_;
    }
    long version() const { return version_; }
    // Bumps only with Invalidate: the next picture is drawn whole.
    long wholeVersion() const { return wholeVersion_; }
    // Pictures drawn so far, and those of them that redrew only a part, for tests and
    // diagnostics.
    long renders() const { return renders_; }
    long partialRenders() const { return partialRenders_; }
    void CountRender(bool partial) {
        ++renders_;
        partialRenders_ += partial;
    }

    // What `object` (and so every subtree holding it) draws has changed. Null is ignored.
    static void NoteChange(const GameObject* object);

  protected:
    void OnAttached() override;

  private:
    static std::vector<CachedSubtree*>& All();
    long version_ = 0, wholeVersion_ = 0;
    long renders_ = 0, partialRenders_ = 0;
};

}  // namespace engine
