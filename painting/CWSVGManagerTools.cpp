// The four tools: the hint brings an open region into view, the bucket fills the current
// colour, the area fill and the brush fill every labelled region their probes reach. Each use
// costs one unit of its counter; with none left the shop opens at the tool's section.
#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "data/DataManager.h"
#include "data/GConfigure.h"
#include "engine/log/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "framework/ParticleHelper.h"
#include "painting/CWSVGHelper.h"
#include "painting/CWSVGManager.h"
#include "painting/JobWork.h"
#include "painting/PaintingHooks.h"
#include "painting/ScorllZoom.h"

namespace Calderwyn {

using engine::Vector2;

namespace {
// The tags go to ShowShopWithTag as its first argument and open the shop at the section of the
// tool that has run out, so each must stay paired with its tool.
constexpr int kShopHint = 2, kShopBucket = 3, kShopDropper = 4, kShopBrush = 5;
constexpr double kPi = 3.14159265358979323846;

// True sends the area fill and the brush through JobWork and an instant fill. False, which is also
// the answer when there is no GConfigure, keeps them on their own loops with a reveal for each
// region.
bool UseJobs() {
    GConfigure* config = GConfigure::ShareInstance.Get();
    return config && config->UseJobs;
}

// Takes one unit without testing the counter. FindColor and FillCurrentColor test it on entry, the
// panel tools in OnClickDropper and OnClickBrush.
void UseTool(ToolType tool) {
    DataManager::ChangeToolCount(tool, -1);
    DataManager::RecordToolUse(tool);
}

void OpenShop(int tag, float t) {
    if (PaintingHooks::ShowShopWithTag) PaintingHooks::ShowShopWithTag(tag, t);
}

void HintBucketTips() {
    if (PaintingHooks::ShowHintBucketTips) PaintingHooks::ShowHintBucketTips();
}

// Left squared, so callers compare it with a squared radius and need no square root.
float SqrDistance(Vector2 a, Vector2 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}
}  // namespace

void CWSVGManager::FindColor() {
    if (DataManager::GetToolCount(ToolType::Hint) <= 0) {
        OpenShop(kShopHint, 0.75f);
        return;
    }
    SVGColorGroup* current = GetCurrentSVGColorGroup();
    if (!current) {
        HintBucketTips();
        return;
    }
    // The first open region in list order is chosen, so repeated hints lead to the same region
    // until it is filled.
    SVGColorBlock* block = nullptr;
    for (const BlockPtr& b : current->ListBlock)
        if (!b->IsDone()) {
            block = b.get();
            break;
        }
    // Nothing left to show costs nothing.
    if (!block) return;
    // A corner of the region's first triangle goes along with the label, so that a region without
    // a label still gives the zoom view a place.
    Vector2 point;
    if (!block->ListPoint.empty() && block->ListPoint[0].ListTriangle[0])
        point = block->ListPoint[0].ListTriangle[0]->vector;
    if (!block->TextObject) {
        engine::Log::Info("没有对应的文字 有多少个点" + std::to_string(block->ListPoint.size()));
        if (!block->ListPoint.empty()) {
            std::ostringstream line;
            for (const SVGVertices* v : block->ListPoint[0].ListTriangle)
                if (v) line << v->vector.x << "," << v->vector.y << " ";
            std::string text = line.str();
            if (!text.empty()) text.pop_back();
            engine::Log::Info(text);
        }
    }
    if (ScorllZoom && !ListSVG.empty())
        ScorllZoom->setPositionScale(block->TextObject.Get(), point, ListSVG[0]->rectTransform());
    UseTool(ToolType::Hint);
    if (PaintingHooks::EventHint && cGraphData) PaintingHooks::EventHint(cGraphData->GraphID);
}

// Marks the region as filled with no reveal and records its ID, but leaves the drawn layer and the
// percentage stale. The caller must Reflash the region's layer and call SetCompletePercent
// afterwards, and graphData must not be null.
void CWSVGManager::FillAtOnce(SVGColorBlock& block) {
    block.Flag_Color = true;
    block.Flag_Coloring = false;
    if (block.TextObject) block.TextObject->SetActive(false);
    graphData->AddBlockID(block.BlockID);
}

void CWSVGManager::FillCurrentColor() {
    if (DataManager::GetToolCount(ToolType::Bucket) <= 0) {
        OpenShop(kShopBucket, 0.75f);
        return;
    }
    SVGColorGroup* current = GetCurrentSVGColorGroup();
    if (!current) {
        HintBucketTips();
        return;
    }
    if (!graphData) return;
    UseTool(ToolType::Bucket);
    // Sent only for a use that is charged, so the event counts real uses.
    if (PaintingHooks::EventToolColorFill && cGraphData)
        PaintingHooks::EventToolColorFill(cGraphData->GraphID);
    // Each layer is noted once and redrawn once after the loop: 40 regions on two layers cost two
    // Reflash calls, not 40.
    std::vector<CWSVGIMAGE*> layers;
    for (const GroupPtr& g : ListSVGColorGroup) {
        // With flag_LayerColor set, the same colour on another layer counts as a different one and
        // stays open.
        if (flag_LayerColor && g->LayerID != current->LayerID) continue;
        if (!ColorEqual(g->c, current->c)) continue;
        for (const BlockPtr& b : g->ListBlock) {
            if (b->IsDone()) continue;
            FillAtOnce(*b);
            if (b->Image && std::find(layers.begin(), layers.end(), b->Image) == layers.end())
                layers.push_back(b->Image);
        }
    }
    for (CWSVGIMAGE* image : layers) image->Reflash();
    // The percentage must be current before the palette is refreshed, because UpdateButtonColor
    // reads CompletePercent to decide whether to start the completion.
    SetCompletePercent();
    UpdateButtonColor(false);
    // Made at the first use and kept for the later ones.
    if (!BucketCompleteParticle && DefaultBucketCompleteParticle)
        BucketCompleteParticle = DefaultBucketCompleteParticle();
    ParticleHelper::Play(BucketCompleteParticle.Get());
    if (PaintingHooks::PlaySound) PaintingHooks::PlaySound("reward");
}

void CWSVGManager::OnClickDropper() {
    if (DataManager::GetToolCount(ToolType::Dropper) <= 0) {
        OpenShop(kShopDropper, 0.75f);
        return;
    }
    ShowToolPanel(ToolType::Dropper);
}

void CWSVGManager::OnClickBrush() {
    if (DataManager::GetToolCount(ToolType::Brush) <= 0) {
        OpenShop(kShopBrush, 0.8f);
        return;
    }
    ShowToolPanel(ToolType::Brush);
}

void CWSVGManager::OnBrush() {
    ShowToolPanel(ToolType::Brush);
}

// The panel tools fill regions of whatever colour, so the selected colour is dropped first.
void CWSVGManager::ShowToolPanel(ToolType tool) {
    ChooseColor(nullptr, false, false);
    if (PaintingHooks::HideBanner) PaintingHooks::HideBanner();
    ToolPanel* target = nullptr;
    for (const engine::Ref<ToolPanel>& panel : ListToolPanel) {
        if (!panel) continue;
        if (panel->Tool == tool) {
            panel->Show();
            target = panel.Get();
        } else {
            panel->Hide();
        }
    }
    if (UseToolPanel) UseToolPanel->SetActive(true);
    if (!target) {
        engine::Log::Warning(ToolTypeName(tool) + "  Panel is not found");
        return;
    }
    // The zoom view stays disabled while the panel is open; HideToolPanel and OnClickHideToolPanel
    // enable it again.
    if (ScorllZoom) {
        ScorllZoom->SetEnabled(false);
        ScorllZoom->ShowAllNumber();
    }
    HideHUD(0.75f);
    engine::Ref<CWSVGManager> self(this);
    engine::Ref<ToolPanel> panel(target);
    // Runs when ToolZoom calls back, by which time the manager or the panel may be gone, hence the
    // Ref captures and the tests.
    auto framed = [self, panel] {
        if (!self || !panel) return;
        if (self->ScorllZoom) self->ScorllZoom->SetEnabled(false);
        engine::GameObject* zoom = panel->PaintZoom.Get();
        engine::RectTransform* root = engine::RectOf(self->TargetRoot);
        if (!zoom || !root) return;
        engine::RectTransform* rt = engine::RectOf(zoom);
        rt->SetPosition(root->position());
        // The frame covers the picture as it shows: the zoom may scale any ancestor of the
        // picture's rectangle, not only its parent, so the scales are compared in the world.
        float scale = root->lossyScale().x;
        // Dividing by the parent's world scale turns the picture's world scale into a size for the
        // frame; a parent scale of zero is left out of the division. A picture 400 wide at world
        // scale 3, with a frame parent at 1.5, gives a factor of 2 and a frame 800 wide.
        if (engine::GameObject* parent = zoom->Parent())
            if (const float own = engine::RectOf(parent)->lossyScale().x; own != 0) scale /= own;
        const Vector2 size = root->sizeDelta() * scale;
        auto seq = engine::Sequence::Create();
        seq->Append(engine::UITweens::SizeDelta(rt, size, 0.5f)->SetEase(engine::Ease::InOutSine));
        // The size above was worked out for a frame at scale 1, so the scale is brought there over
        // the same half second.
        seq->Join(engine::UITweens::Scale(rt, 1, 0.5f)->SetEase(engine::Ease::InOutSine));
        seq->SetTarget(rt);
    };
    if (ScorllZoom)
        ScorllZoom->ToolZoom(0.5f, framed);
    else
        framed();
}

// Unlike TouchLayerPoint, which keeps to the selected colour, this takes open regions of every
// colour, but only labelled ones. The list holds plain pointers to the groups' regions and is
// shared with the tap path, so it has to be rebuilt for each use.
void CWSVGManager::ToolCandidates() {
    ListTempBlock.clear();
    for (CWSVGIMAGE* image : ListSVG) {
        if (image->flag_Line) continue;
        for (const GroupPtr& g : image->ListGroup())
            for (const BlockPtr& b : g->ListBlock)
                if (!b->IsDone() && b->TextObject) ListTempBlock.push_back(b.get());
    }
}

// Puts the tap first, then evenly spaced rings around it, the outermost at Tool_Bomb_Radius.
// Radius 90 with three rings and eight angles gives 1 + 3 * 8 = 25 points, at distances 30, 60 and
// 90, every 45 degrees. With no rings or no angles only the tap remains.
void CWSVGManager::BuildBombProbes(Vector2 tap) {
    ListDetectPos.clear();
    ListDetectPos.push_back(tap);
    if (Tool_Bomb_Segment <= 0 || Tool_Bomb_AngleCount <= 0) return;
    // Whole degrees: seven angles give a step of 51, so the last ray stands at 306 and the closing
    // gap is 54.
    const int angleStep = 360 / Tool_Bomb_AngleCount;
    for (int i = 1; i <= Tool_Bomb_Segment; ++i) {
        const float d =
            Tool_Bomb_Radius / static_cast<float>(Tool_Bomb_Segment) * static_cast<float>(i);
        for (int j = 0; j < Tool_Bomb_AngleCount; ++j) {
            const double a = j * angleStep * kPi / 180.0;
            ListDetectPos.push_back({tap.x + d * static_cast<float>(std::cos(a)),
                                     tap.y + d * static_cast<float>(std::sin(a))});
        }
    }
}

// Both panel tools come here when UseJobs is on. The screen is told once for the whole batch, not
// once for each region.
void CWSVGManager::FillFoundAtOnce(const std::vector<SVGColorBlock*>& found, bool tellScreen) {
    std::vector<CWSVGIMAGE*> layers;
    for (SVGColorBlock* b : found) {
        FillAtOnce(*b);
        if (b->Image && std::find(layers.begin(), layers.end(), b->Image) == layers.end())
            layers.push_back(b->Image);
    }
    for (CWSVGIMAGE* image : layers) image->Reflash();
    UpdateButtonColor(false);
    SetCompletePercent();
    if (tellScreen && GamePanelTouchColor) GamePanelTouchColor();
}

// The unit is taken here and not when the panel opens, so leaving through OnClickHideToolPanel
// costs nothing.
void CWSVGManager::Tool_Dropper_TouchPosition(float x, float y) {
    HideToolPanel();
    Vector2 tap;
    if (!ListSVG.empty())
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            ListSVG[0]->rectTransform(), {x, y}, nullptr, tap);
    UseTool(ToolType::Dropper);
    if (graphData) {
        BuildBombProbes(tap);
        ToolCandidates();
        if (UseJobs()) {
            FillFoundAtOnce(JobWork::JobToolPainting(ListTempBlock, ListDetectPos), true);
        } else {
            const float r2 = Tool_Bomb_Radius * Tool_Bomb_Radius;
            for (SVGColorBlock* block : ListTempBlock) {
                // A region is hit when its label point lies within the radius or a probe falls
                // inside its outline. With radius 50, a label 30 across and 40 up gives 900 + 1600
                // = 2500, just a hit, and the polygon tests are skipped.
                bool hit = SqrDistance(block->dotPos(), tap) <= r2;
                for (size_t i = 0; !hit && i < ListDetectPos.size(); ++i)
                    hit = CWSVGHelper::PolygonIsContainPoint(ListDetectPos[i], block->ListPair);
                if (!hit) continue;
                // The ID goes in before SetCompletePercent, which counts the recorded IDs.
                graphData->AddBlockID(block->BlockID);
                SetCompletePercent();
                if (block->Image) block->Image->ExpandFillCircle(*block, tap, false, false);
                if (GamePanelTouchColor) GamePanelTouchColor();
            }
        }
    }
    ScheduleToolEndStep();
}

// Each entry of ListGrid carries its row in x and its column in y.
void CWSVGManager::BrushPoint(int Row, int Col, const std::vector<Vector2>& ListGrid,
                              float GridSize) {
    HideToolPanel();
    UseTool(ToolType::Brush);
    ListDetectPos.clear();
    const Vector2 size = engine::RectOf(TargetRoot)->sizeDelta();
    if (Row > 0 && Col > 0) {
        const float cw = size.x / static_cast<float>(Col), ch = size.y / static_cast<float>(Row);
        for (const Vector2& cell : ListGrid) {
            // Turns a cell into its centre, measured from the middle of the picture. At 800 by 600
            // with 3 rows and 4 columns a cell is 200 square, so cell (0, 0) becomes (-300, -200).
            const float row = std::trunc(cell.x), col = std::trunc(cell.y);
            ListDetectPos.push_back(
                {col * cw + cw / 2 - size.x / 2, row * ch + ch / 2 - size.y / 2});
        }
    } else if (!ListGrid.empty()) {
        engine::Log::Warning("BrushPoint: a grid of " + std::to_string(Row) + " x " +
                             std::to_string(Col) + " has no cells");
    }
    if (graphData && !ListDetectPos.empty()) {
        ToolCandidates();
        if (UseJobs()) {
            FillFoundAtOnce(JobWork::JobToolPainting(ListTempBlock, ListDetectPos), true);
        } else {
            // The square of half a cell: GridSize 40 gives 400, so a label within 20 of a cell's
            // centre is reached.
            const float r2 = GridSize * GridSize * 0.25f;
            for (SVGColorBlock* block : ListTempBlock)
                for (auto it = ListDetectPos.rbegin(); it != ListDetectPos.rend(); ++it) {
                    if (SqrDistance(block->dotPos(), *it) > r2 &&
                        !CWSVGHelper::PolygonIsContainPoint(*it, block->ListPair))
                        continue;
                    graphData->AddBlockID(block->BlockID);
                    SetCompletePercent();
                    if (block->Image) block->Image->ExpandFillCircle(*block, *it, false, false);
                    // One region may lie under several cells. Stopping at the first that reaches
                    // it, counted from the end of the list, keeps it from being recorded and
                    // revealed again.
                    break;
                }
        }
    }
    ScheduleToolEndStep();
}

void CWSVGManager::ScheduleToolEndStep() {
    // A picture left within the second keeps its end step to itself.
    engine::Ref<CWSVGManager> self(this);
    const long serial = openSerial_;
    Invoke(
        [self, serial] {
            if (self && self->openSerial_ == serial) self->ToolEndStep();
        },
        1.0);
}

// ShowToolPanel has cleared the selection already and ChooseColor refreshes the buttons only on a
// change, hence the explicit UpdateButtonColor. That refresh can move the selection on to another
// colour, so it is cleared once more.
void CWSVGManager::ToolEndStep() {
    ChooseColor(nullptr, false, false);
    UpdateButtonColor(false);
    ChooseColor(nullptr, false, false);
    if (graphData && graphData->CompletePercent >= 1) WinAnimation(1);
}

// Used when a tool has been applied. ShowHUD shows the banner only after its slide when there is a
// HUD, so the direct call brings it back at once.
void CWSVGManager::HideToolPanel() {
    if (UseToolPanel) UseToolPanel->SetActive(false);
    if (ScorllZoom) ScorllZoom->SetEnabled(true);
    ShowHUD(1);
    if (PaintingHooks::ShowBanner) PaintingHooks::ShowBanner();
}

// Closes the panel without using the tool: no unit is taken, and the HUD starts back after a
// quarter of a second, not a full one.
void CWSVGManager::OnClickHideToolPanel() {
    if (UseToolPanel) UseToolPanel->SetActive(false);
    if (ScorllZoom) ScorllZoom->SetEnabled(true);
    ShowHUD(0.25f);
}

}  // namespace Calderwyn
