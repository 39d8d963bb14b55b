#pragma once
// One pooled picture layer object: the paintable layer, its pool of overlay masks, and the
// highlight and merged fill-colour masks. The children are made by Make and live as long as
// this object, so the pointers to them stay valid.
#include <vector>

#include "engine/core/Engine.h"
#include "painting/CWSVGIMAGE.h"
#include "painting/CWSVGMask.h"

namespace Calderwyn {

class SVGLayer : public engine::Behaviour {
  public:
    CWSVGIMAGE* sVGImage = nullptr;
    engine::GameObject* MaskRoot = nullptr;
    CWSVGMask* HighLightMask = nullptr;
    CWSVGMask* FillColorMask = nullptr;
    std::vector<CWSVGMask*> ListMask;

    // The layer template: an inactive layer object under `parent`, its pool of `maskCount`
    // masks made.
    static SVGLayer* Make(engine::GameObject* parent, const std::string& name, int maskCount);

    void CreateLayer(int Index, engine::SpritePtr sprite, int MaskCount, float svgWidth,
                     float svgHeight);
    // One more pooled mask, inactive; the caller resets it for the layer.
    CWSVGMask* CreateMask();
    void CloseCompleteMask();
    void HideHightLightMask();

  private:
    CWSVGMask* NewMask(const std::string& name, engine::GameObject* parent);
};

}  // namespace Calderwyn
