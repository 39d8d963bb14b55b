#pragma once
// An overlay mask over a paintable layer: a mesh graphic whose geometry is one region's or one
// colour group's triangles, and whose children (the rectangle behind, the unpainted-area
// pattern, the reveal disc) show only inside that geometry. A fill runs its circular reveal on
// a pooled mask; once finished the mask keeps showing the region in its colour, so the large
// layer mesh is not rebuilt for it.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "framework/Notification.h"
#include "painting/FillReveal.h"
#include "painting/MskPattern.h"
#include "painting/SVGColorBlock.h"

namespace Calderwyn {

class CWSVGIMAGE;

class CWSVGMask : public engine::MaskableGraphic {
  public:
    // Whether finished masks stay on screen (the painting controller's switch).
    static inline std::function<bool()> MoreMaskForever;
    // The open picture's id, for geometry error lines.
    static inline std::function<std::string()> GraphID;
    // Makes the reveal disc under a mask (the painting screen sets it). Without one a fill
    // shows its colour at once.
    static inline std::function<FillReveal*(engine::GameObject* mask)> MakeFillMask;
    // The sprite of an unpainted-area pattern id, or none (the built-in pattern table).
    static inline std::function<engine::SpritePtr(int MskID)> GetMskSprite;

    // What the mask shows: one region's reveal, the highlight of the selected colour's open
    // regions, or the merged finished regions of the selected colour.
    enum class Kind { Fill, Highlight, Merged };
    Kind kind = Kind::Fill;
    // The highlight's tint over open regions (the template's unpainted-area look).
    static inline const Color kHighlightTint{0.25f, 0.25f, 0.25f, 0.35f};

    CWSVGIMAGE* TargetImage = nullptr;
    bool flag_Complete = true;
    float defaultAlpha = 1;
    Color FillColor;
    SVGColorBlock* FillBlock = nullptr;
    std::vector<engine::Vector2> vertices;  // mask coordinates: layer + half the design size
    std::vector<std::uint32_t> triangles;

    // The rectangle over the whole layer: behind a running reveal and the surface of the
    // highlight, with the pattern on it.
    engine::Ref<engine::GameObject> BgMask;
    engine::Ref<MskPattern> MskImage;
    Color BgMaskColor{1, 1, 1, 1};
    // The reveal disc, made at the first fill.
    engine::Ref<FillReveal> fillMask;

    // The mask's children; the layer object's template calls it once.
    void Compose();
    void ResetAll(CWSVGIMAGE& image);
    void CreateMask(std::vector<engine::Vector2> srcvertices,
                    std::vector<std::uint32_t> srctriangles, bool setDirty);
    // Reveals the region from `position` (layer coordinates); `MaxDistance` is the largest
    // squared distance from there to the outline. A quick fill completes before returning.
    void FillColorWithBlock(SVGColorBlock& block, float MaxDistance, engine::Vector2 position,
                            std::function<void()> callBackFunction, bool quickfill);
    void HideMask();
    void CloseCompleteMask() { HideMask(); }
    void SetBgMaskActive(bool on);
    // The rectangle's colour; the highlight's pattern fades with it.
    void SetBgMaskColor(Color c);
    bool BgMaskActive() const { return BgMask && BgMask->activeSelf(); }
    // Fades the rectangle in over 0.25 s (the highlight of a selected colour).
    void FadeInBgMask();
    void Reflash() { SetVerticesDirty(); }
    // Shows the chosen unpainted-area pattern (the listener of its change on the bus).
    void doEventReflashMsk(const Torvesk::Notification& notification);
    // The colour the mask's geometry is drawn in now.
    Color DrawnColor() const;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

  protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;

  private:
    engine::Routine Fade();
    FillReveal* EnsureFillMask();
    // The end of one region's reveal; `block` is the region it revealed.
    void EndReveal(SVGColorBlock* block);
    // Ends a reveal still running here, so that its region counts as filled.
    void FinishRunningReveal();
    // Children show only inside the geometry; without visible children no clip is drawn.
    void UpdateClip();
    void ReflashMsk();
    void Listen();
    // The geometry's bounds in the mask's local space, and the rectangle put over an area.
    engine::Rect GeometryBounds() const;
    void PlaceBgMask(engine::Rect area);
    engine::RoutineHandle fade_;
    engine::Vector2 shift_;
    bool listening_ = false;
    bool overBg_ = false;  // the running or last reveal is over a background picture
    engine::Ref<engine::Mask> clip_;
    engine::Ref<engine::Image> bgImage_;
    engine::SpritePtr pattern_;
};

}  // namespace Calderwyn
