// The road of one tap: probe points around the tap, the candidates of the selected colour, the
// first hit filled, and what one fill records.
#include <cmath>
#include <limits>

#include "data/AutoSaveManager.h"
#include "engine/ui/RectTransform.h"
#include "painting/CWSVGHelper.h"
#include "painting/CWSVGManager.h"

namespace Calderwyn {

using engine::Vector2;

bool CWSVGManager::TouchPosition(Vector2 p, TapSource source) {
    // The zoom view and the release watcher both see a release; only one of them may fill, and
    // never twice in one frame.
    if (source != ActiveTapSource || ListSVG.empty()) return false;
    const long frame = engine::Time::frameCount();
    if (frame == lastTapFrame_) return false;
    Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            ListSVG[0]->rectTransform(), p, nullptr, local))
        return false;
    // The frame is claimed only once the point is converted, so a failed conversion leaves it free
    // for another try, while a tap that hits nothing still uses it up.
    lastTapFrame_ = frame;
    return TouchLayerPoint(local);
}

// Falls evenly from TouchSensitive_MaxRadius at minZoom to TouchSensitive_MinRadius at maxZoom.
// Radii 10 and 30 with zooms 1 to 5 give 10 + 2 * 20 / 4 = 20 at zoom 3. An empty zoom range takes
// the smallest radius and so never reaches the division.
float CWSVGManager::ProbeRadius() const {
    if (currentZoom >= maxZoom ||
        std::fabs(currentZoom - maxZoom) <= std::numeric_limits<float>::epsilon() ||
        maxZoom <= minZoom)
        return TouchSensitive_MinRadius;
    return TouchSensitive_MinRadius + (maxZoom - currentZoom) *
                                          (TouchSensitive_MaxRadius - TouchSensitive_MinRadius) /
                                          (maxZoom - minZoom);
}

void CWSVGManager::BuildProbes(Vector2 tap) {
    ListDetectPos.clear();
    ListDetectPos.push_back(tap);
    const float r = ProbeRadius();
    // A wider reach gets more rings: radius 20 over a minimum of 10, with two segments, makes four
    // rings at 5, 10, 15 and 20. A minimum of zero leaves the tap alone.
    const int n = TouchSensitive_MinRadius > 0
                      ? TouchSensitive_Sengment * static_cast<int>(r / TouchSensitive_MinRadius)
                      : 0;
    if (n <= 0 || TouchSensitive_angleCount <= 0) return;
    const int angleStep = 360 / TouchSensitive_angleCount;
    for (int k = 1; k <= n; ++k) {
        const float d = r * static_cast<float>(k) / static_cast<float>(n);
        for (int j = 0; j < TouchSensitive_angleCount; ++j) {
            const double a = j * angleStep * 3.14159265358979323846 / 180.0;
            ListDetectPos.push_back({tap.x + d * static_cast<float>(std::cos(a)),
                                     tap.y + d * static_cast<float>(std::sin(a))});
        }
    }
}

bool CWSVGManager::TouchLayerPoint(Vector2 tap) {
    BuildProbes(tap);
    ListTempBlock.clear();
    for (CWSVGIMAGE* image : ListSVG) {
        if (image->flag_Line) continue;
        SVGColorGroup* selected = image->CurrentGroup;
        if (!selected) return false;
        if (flag_LayerColor && image->layerID != selected->LayerID) continue;
        for (const GroupPtr& g : image->ListGroup()) {
            if (!ColorEqual(g->c, selected->c)) continue;
            for (const BlockPtr& b : g->ListBlock)
                if (!b->IsDone()) ListTempBlock.push_back(b.get());
            break;
        }
    }
    for (SVGColorBlock* block : ListTempBlock) {
        const bool labelled = static_cast<bool>(block->TextObject);
        const Vector2 label = block->dotPos();
        // Probes run from the outermost ring inwards, with the tap itself last. The first region
        // in list order that contains one is filled, and the search ends.
        for (auto it = ListDetectPos.rbegin(); it != ListDetectPos.rend(); ++it) {
            if (labelled) {
                const float dx = it->x - label.x, dy = it->y - label.y;
                // MaxCircle is measured against a squared distance, so it has to be a squared
                // value too. The test spares the polygon check for distant probes; a region with
                // no label skips it.
                if (dx * dx + dy * dy > block->MaxCircle) continue;
            }
            if (CWSVGHelper::PolygonIsContainPoint(*it, block->ListPair)) {
                FillRegion(*block, tap);
                return true;
            }
        }
    }
    return false;
}

// Needs graphData, with the new IDs already added: 30 recorded of 120 gives 0.25. The stored
// percentage is capped at 1, the returned fraction is not, and a picture with no regions counts as
// complete.
float CWSVGManager::SetCompletePercent() {
    const float fraction =
        BlockCount > 0 ? static_cast<float>(graphData->ListBlock.size()) / BlockCount : 1;
    graphData->CompletePercent = std::min(1.0f, fraction);
    if (AutoSaveManager* saver = AutoSaveManager::Instance.Get()) saver->MarkDirty();
    SetProgressText();
    return fraction;
}

void CWSVGManager::FillRegion(SVGColorBlock& block, Vector2 tap) {
    graphData->AddBlockID(block.BlockID);
    const float fraction = SetCompletePercent();
    if (block.Image) block.Image->ExpandFillCircle(block, tap, false, true);
    if (GamePanelTouchColor) GamePanelTouchColor();
    // Told last, when the ID is recorded, the percentage is current and the reveal has been asked
    // for.
    if (OnRegionFilled) OnRegionFilled(block, fraction);
}

}  // namespace Calderwyn
