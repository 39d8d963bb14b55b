#pragma once
// Many short one-line labels drawn by one graphic. Each label is a BatchedLabel on a child
// object of the batch: it holds its text and colour (alpha included) and sits where its
// object's transform puts it, its text centred on its rect in the batch's font and size. The
// batch draws every label as one quad from the text layer's pictures of whole strings (one
// per string and size, cropped to the ink), all in one mesh.
//
// Labels with no alpha, and labels outside the view being drawn, are left out before anything
// is batched, so a thousand hidden labels cost nothing to draw. The mesh is kept while the
// labels, the size steps and the part of the view it covers hold; the renderer does not walk
// the batch's children, so nothing else under a label object is drawn. Inside a cached
// subtree the batch is drawn over the subtree's picture every frame rather than into it, so
// labels shown and hidden one by one during a zoom never draw the picture again.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Affine2D.h"
#include "engine/ui/Graphic.h"

namespace engine {

class LabelBatch;
class TextMeshBuilder;
class Texture;

class BatchedLabel : public Behaviour {
  public:
    BatchedLabel() = default;
    explicit BatchedLabel(Color c) : color_(c) {}
    const std::string& text() const { return text_; }
    void SetText(std::string text);
    Color color() const { return color_; }
    void SetColor(Color c);
    float alpha() const { return color_.a; }
    void SetAlpha(float a) { SetColor({color_.r, color_.g, color_.b, a}); }

    void OnEnable() override;
    void OnDisable() override;

  protected:
    void OnTransformParentChanged() override;

  private:
    void Changed();
    std::string text_;
    Color color_{0, 0, 0, 1};
    Ref<LabelBatch> batch_;  // the one it last told, so that leaving it tells it too
};

class LabelBatch : public MaskableGraphic {
  public:
    // The part of the view (each side, a fraction of its size) laid into the mesh beyond what
    // shows, so that small pans do not build it again.
    float margin = 0.25f;

    const std::string& font() const { return font_; }
    void SetFont(std::string font);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);

    // Some label's text, colour, place or presence changed.
    void MarkLabelsChanged();

    // For the renderer: brings the mesh up to date for drawing `view` (the batch's local
    // space) at `pixelsPerUnit` screen pixels per local unit. True when it was built anew.
    bool Prepare(Rect view, float pixelsPerUnit, TextMeshBuilder& builder);
    const MeshData& labelMesh() const { return mesh_; }
    Texture* labelTexture() const { return texture_; }
    // Bumps whenever the mesh is built again.
    std::uint64_t meshVersion() const { return meshVersion_; }
    // The local box of the batch's rect and every label that shows, as last built.
    Rect LocalBounds() const;
    // Of the last build: labels in the mesh, and labels that show but lay outside the view.
    int labelsDrawn() const { return drawn_; }
    int labelsCulled() const { return culled_; }

    void Awake() override;

  protected:
    // The batch draws nothing of its own.
    void OnPopulateMesh(VertexHelper& vh) override;

  private:
    struct Shown {
        const RectTransform* rect;
        Affine2D local;
    };
    bool Moved() const;
    void Build(Rect view, float step, TextMeshBuilder& builder);

    std::string font_ = "Arial";
    int fontSize_ = 14;
    long version_ = 0, builtVersion_ = -1, builtEpoch_ = -1;
    float builtStep_ = -1;
    Rect region_;  // the view grown by the margin, as last built
    bool culledAny_ = false;
    std::vector<Shown> shown_;
    Rect shownBounds_;
    bool anyShown_ = false;
    MeshData mesh_;
    Texture* texture_ = nullptr;
    std::uint64_t meshVersion_ = 0;
    int drawn_ = 0, culled_ = 0;
};

}  // namespace engine
