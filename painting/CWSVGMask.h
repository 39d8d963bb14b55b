#pragma once
// An overlay mask over a paintable layer: a mesh graphic whose geometry is one region's or one
// colour group's triangles. A fill runs its circular reveal on a pooled mask; once finished the
// mask keeps showing the region in its colour, so the large layer mesh is not rebuilt for it.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/ui/Graphic.h"
#include "painting/SVGColorBlock.h"

namespace Calderwyn {

class CWSVGIMAGE;

class CWSVGMask : public engine::MaskableGraphic {
  public:
    static constexpr float kRevealSeconds = 0.4f, kFadeSeconds = 0.2f, kCircleSize = 512;
    // Whether finished masks stay on screen (the painting controller's switch).
    static inline std::function<bool()> MoreMaskForever;
    // The open picture's id, for geometry error lines.
    static inline std::function<std::string()> GraphID;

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

    // The rectangle behind the reveal and the visible surface of merged masks.
    bool BgMaskActive = false;
    Color BgMaskColor{1, 1, 1, 1};
    // The reveal circle, in the layer's (and the mask's) local frame.
    bool CircleActive = false;
    engine::Vector2 CirclePosition;
    float CircleScale = 0, CircleAlpha = 0;

    void ResetAll(CWSVGIMAGE& image);
    void CreateMask(std::vector<engine::Vector2> srcvertices,
                    std::vector<std::uint32_t> srctriangles, bool setDirty);
    // Reveals the region from `position` (layer coordinates); `MaxDistance` is the largest
    // squared distance from there to the outline. A quick fill completes before returning.
    void FillColorWithBlock(SVGColorBlock& block, float MaxDistance, engine::Vector2 position,
                            std::function<void()> callBackFunction, bool quickfill);
    void HideMask();
    void CloseCompleteMask() { HideMask(); }
    // Fades the rectangle in over 0.25 s (the highlight of a selected colour).
    void FadeInBgMask();
    void Reflash() { SetVerticesDirty(); }
    // The colour the mask's geometry is drawn in now.
    Color DrawnColor() const;

    static float TargetScale(float maxDistance) {
        return std::sqrt(std::max(0.0f, maxDistance)) * 2.0f / kCircleSize + 0.15f;
    }

  protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;

  private:
    engine::Routine Reveal(float target, std::function<void()> done);
    engine::Routine Fade();
    void EndReveal(const std::function<void()>& done);
    engine::RoutineHandle reveal_, fade_;
    engine::Vector2 shift_;
};

}  // namespace Calderwyn
