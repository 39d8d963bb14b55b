/*
 * Builds one picture layer with its overlay masks and reloads it for each picture without making
 * new objects. Make wires the parts together once. CreateLayer then loads a sprite and its regions
 * into the paintable image and returns the masks to a hidden, reset state. The image and this
 * object share the masks, so hiding finished reveals also empties the image's list of completed
 * masks.
 */
#include "painting/SVGLayer.h"

#include "engine/ui/RectTransform.h"

namespace Calderwyn {

SVGLayer* SVGLayer::Make(engine::GameObject* parent, const std::string& name, int maskCount) {
    engine::GameObject* go = engine::CreateStretchedUIObject(name, parent);
    go->SetActive(false);
    auto* layer = go->AddComponent<SVGLayer>();
    // The image and MaskRoot must exist before the loop below, because CreateMask registers each
    // mask with the image and parents it under MaskRoot.
    layer->sVGImage = engine::CreateStretchedUIObject("SVGImage", go)->AddComponent<CWSVGIMAGE>();
    // The highlight draws under the fill masks, which must show their colour unchanged.
    layer->HighLightMask = layer->NewMask("HighLightMask", go);
    layer->HighLightMask->kind = CWSVGMask::Kind::Highlight;
    layer->MaskRoot = engine::CreateStretchedUIObject("MaskRoot", go);
    layer->FillColorMask = layer->NewMask("FillColorMask", go);
    layer->FillColorMask->kind = CWSVGMask::Kind::Merged;
    for (int i = 0; i < maskCount; ++i) layer->CreateMask();
    layer->sVGImage->Layer = layer;
    layer->sVGImage->HighLightMask = layer->HighLightMask;
    layer->sVGImage->FillColorMask = layer->FillColorMask;
    return layer;
}

CWSVGMask* SVGLayer::NewMask(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* go = engine::CreateStretchedUIObject(name, parent);
    auto* mask = go->AddComponent<CWSVGMask>();
    mask->raycastTarget = false;
    mask->Compose();
    go->SetActive(false);
    return mask;
}

CWSVGMask* SVGLayer::CreateMask() {
    // The name takes the pool size before the push, so the first mask is "Mask0" and the next
    // "Mask1".
    CWSVGMask* mask = NewMask("Mask" + std::to_string(ListMask.size()), MaskRoot);
    sVGImage->addMask(*mask);
    ListMask.push_back(mask);
    return mask;
}

void SVGLayer::CreateLayer(int Index, engine::SpritePtr sprite, int MaskCount, float svgWidth,
                           float svgHeight) {
    sVGImage->SetSprite(std::move(sprite));
    // The new data is read before the masks are reset, since ResetAll takes this image as its
    // argument.
    sVGImage->ReadData(Index, MaskCount, true, svgWidth, svgHeight, false);
    // A reveal of the last picture still running is dropped with its regions.
    for (CWSVGMask* mask : ListMask) {
        mask->gameObject()->SetActive(false);
        mask->ResetAll(*sVGImage);
    }
    sVGImage->ListCompletMask.clear();
    for (CWSVGMask* mask : {HighLightMask, FillColorMask}) {
        mask->gameObject()->SetActive(false);
        mask->ResetAll(*sVGImage);
    }
}

void SVGLayer::CloseCompleteMask() {
    for (CWSVGMask* mask : ListMask)
        if (mask->gameObject()->activeSelf() && mask->flag_Complete) mask->CloseCompleteMask();
    // A closed mask no longer shows its fill, so it must not be folded later.
    sVGImage->ListCompletMask.clear();
}

void SVGLayer::HideHightLightMask() {
    HighLightMask->gameObject()->SetActive(false);
    CloseCompleteMask();
    FillColorMask->gameObject()->SetActive(false);
    // The redraw comes last, after the masks are hidden, and is skipped when the image is not
    // active in the hierarchy.
    if (sVGImage->gameObject()->activeInHierarchy()) sVGImage->Reflash();
}

}  // namespace Calderwyn
