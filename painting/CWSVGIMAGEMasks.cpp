// The layer's side of the overlay masks: the fill start, folding finished reveals, and the
// highlight and merged masks of the selected colour.
#include <algorithm>

#include "engine/log/Log.h"
#include "painting/CWSVGIMAGE.h"
#include "painting/CWSVGMask.h"
#include "painting/SVGLayer.h"

namespace Calderwyn {

using engine::Vector2;

namespace {
// An unset hook counts as off, and groups are then matched by colour alone, whatever their layer.
bool PerLayer() {
    return CWSVGIMAGE::NumberPerLayer && CWSVGIMAGE::NumberPerLayer();
}
}  // namespace

void CWSVGIMAGE::addMask(CWSVGMask& mask) {
    ListMask.push_back(&mask);
    mask.TargetImage = this;
}

// With direct fills or no mask to use, the region is filled before this returns. Otherwise it is
// only marked as running, and the callback given to the mask marks it filled.
void CWSVGIMAGE::ExpandFillCircle(SVGColorBlock& block, Vector2 position, bool quickfill,
                                  bool updateButton) {
    if (block.TextObject) block.TextObject->SetActive(false);
    auto filled = [&block] {
        block.Flag_Color = true;
        block.Flag_Coloring = false;
    };
    if (ColorDirect && ColorDirect()) {
        filled();
        LeaveHighLightMask(block);
        if (UpdateButtonColor) UpdateButtonColor();
        Reflash(block);
        return;
    }
    CWSVGMask* mask = nullptr;
    // An inactive game object marks a pooled mask as free. CompleteMask returns masks to the pool
    // this way when it folds them.
    for (CWSVGMask* m : ListMask)
        if (!m->gameObject()->activeSelf()) {
            mask = m;
            break;
        }
    if (!mask && Layer) {
        mask = Layer->CreateMask();
        mask->ResetAll(*this);
    }
    if (!mask) {
        // A layer without an overlay shows the fill through its own mesh at once.
        filled();
        LeaveHighLightMask(block);
        if (updateButton && UpdateButtonColor) UpdateButtonColor();
        Reflash(block);
        return;
    }
    // Set before the highlight is rebuilt, because the rebuild leaves out regions that are running
    // or filled.
    block.Flag_Coloring = true;
    LeaveHighLightMask(block);
    if (block.ArrayTrianglesMask.empty()) CalcBlockToMask(block);
    if (block.ArrayTrianglesMask.empty()) {
        engine::Log::Info(std::to_string(block.BlockID) + " triangle is null");
        return;
    }
    mask->CreateMask(block.ArrayVectorMask, block.ArrayTrianglesMask, false);
    // The distance stays squared: a tap at (0, 0) and an outline corner at (30, 40) give 2500, not
    // 50. Outline corners are enough, since no point inside the region lies farther from the tap
    // than the farthest corner.
    float maxDistance = 0;
    for (const SVGVerticesPair& e : block.ListPair)
        for (const SVGVertices* v : {e.v1, e.v2}) {
            const float dx = v->vector.x - position.x, dy = v->vector.y - position.y;
            maxDistance = std::max(maxDistance, dx * dx + dy * dy);
        }
    // The callback keeps this raw pointer until the reveal ends, so the model that owns the region
    // must live at least that long.
    SVGColorBlock* region = &block;
    mask->FillColorWithBlock(
        block, maxDistance, position,
        [region, updateButton] {
            region->Flag_Color = true;
            region->Flag_Coloring = false;
            if (updateButton && UpdateButtonColor) UpdateButtonColor();
        },
        quickfill);
    // Over a background picture the region counts as filled while its reveal still plays; the
    // callback sets the same flags again at the end.
    if (HasBackground()) {
        filled();
        SetVerticesDirty();
    }
}

// Collects only reveals in the selected colour. With no selection, another colour or, when
// numbering per layer, a group of another layer, the mask is left as it is.
void CWSVGIMAGE::CompleteMask(CWSVGMask& mask) {
    if (!CurrentGroup) return;
    if (PerLayer() && CurrentGroup->LayerID != layerID) return;
    if (!ColorEqual(mask.FillColor, CurrentGroup->c)) return;
    ListCompletMask.push_back(&mask);
    // The first nine finished reveals wait here with their masks still up, and the tenth triggers
    // the fold.
    if (ListCompletMask.size() < kFoldCount) return;
    // The merged mask is built before the single ones are switched off. It is gathered anew from
    // the regions' flags, not from the ten masks, so it also covers regions folded earlier.
    ShowFillColorMask(mask.FillColor);
    for (CWSVGMask* m : ListCompletMask) m->gameObject()->SetActive(false);
    ListCompletMask.clear();
}

void CWSVGIMAGE::ShowHighLightMask(bool animation) {
    if (!HighLightMask) return;
    // When numbering per layer, a selected group of another layer switches the highlight off here,
    // even if this layer has the same colour.
    if (!CurrentGroup || (PerLayer() && CurrentGroup->LayerID != layerID)) {
        HighLightMask->gameObject()->SetActive(false);
        return;
    }
    HighLightMask->gameObject()->SetActive(true);
    BuildHighLightMask();
    HighLightMask->SetBgMaskActive(true);
    if (animation)
        HighLightMask->FadeInBgMask();
    else
        HighLightMask->SetBgMaskColor({1, 1, 1, 1});
    HighLightMask->Reflash();
}

// Callers must have checked HighLightMask and CurrentGroup, as both are used here without a test.
// Every group of the selected colour goes into one combined mesh.
void CWSVGIMAGE::BuildHighLightMask() {
    std::vector<Vector2> verts;
    std::vector<std::uint32_t> tris;
    for (const GroupPtr& g : model_->ListGroup) {
        if (!ColorEqual(g->c, CurrentGroup->c)) continue;
        for (const BlockPtr& b : g->ListBlock)
            if (!b->IsDone()) AddBlockToMask(*b, verts, tris);
    }
    HighLightMask->CreateMask(std::move(verts), std::move(tris), true);
}

void CWSVGIMAGE::LeaveHighLightMask(const SVGColorBlock& block) {
    // The highlight is drawn over open regions only: left over a fill it would dim its colour.
    if (!HighLightMask || !HighLightMask->gameObject()->activeSelf() || !CurrentGroup) return;
    // Only a region of the selected colour can be part of the highlight, so other fills skip the
    // rebuild.
    if (!block.group || !ColorEqual(block.group->c, CurrentGroup->c)) return;
    BuildHighLightMask();
}

// The regions are chosen by the selected group's colour; the argument only tints the result.
void CWSVGIMAGE::ShowFillColorMask(Color c) {
    if (!FillColorMask) return;
    std::vector<Vector2> verts;
    std::vector<std::uint32_t> tris;
    if (CurrentGroup && !(PerLayer() && CurrentGroup->LayerID != layerID))
        for (const GroupPtr& g : model_->ListGroup) {
            if (!ColorEqual(g->c, CurrentGroup->c)) continue;
            for (const BlockPtr& b : g->ListBlock)
                if (b->Flag_ColorMask) AddBlockToMask(*b, verts, tris);
        }
    // With nothing to merge the mask is switched off, so geometry from an earlier selection does
    // not stay on screen.
    if (verts.empty()) {
        FillColorMask->gameObject()->SetActive(false);
        return;
    }
    FillColorMask->gameObject()->SetActive(true);
    FillColorMask->CreateMask(std::move(verts), std::move(tris), true);
    // The merged regions draw in the colour themselves: no pattern over finished fills.
    FillColorMask->SetBgMaskColor(c);
    FillColorMask->defaultAlpha = HasBackground() ? 0.1f : 1;
}

void CWSVGIMAGE::HideAllMask() {
    for (CWSVGMask* m : ListMask) m->HideMask();
    // Forgetting the waiting masks makes the next fold count from zero again.
    ListCompletMask.clear();
}

}  // namespace Calderwyn
