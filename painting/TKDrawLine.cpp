/*
 * Turns one drag into a list of path points and, once per opening, into the grid cells those
 * points cover. Each pointer event goes through addPointWithTouches, which adds points and pooled
 * dots up to halfway to the pointer; FinishStroke measures the points against the grid and Brush
 * schedules the hand-over. flag_Switch is the gate: OnEnable opens it, Brush shuts it, and while
 * it is shut further points and hand-overs are dropped. Dots move between ListPool and ListUse,
 * and Reset takes them back when the panel opens or closes.
 */
#include "painting/TKDrawLine.h"

#include <algorithm>
#include <limits>

#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "framework/ParticleHelper.h"
#include "painting/CWSVGManager.h"
#include "painting/PaintingHooks.h"
#include "painting/TKDrawLineHelper.h"

namespace Calderwyn {

using engine::GameObject;
using engine::Vector2;

namespace {
constexpr float kMax = std::numeric_limits<float>::max();

GameObject* PlainDot(GameObject* parent) {
    GameObject* go = engine::CreateUIObject("Dot", parent);
    // A dot lies under the finger, so as a raycast target it could take the pointer events meant
    // for the panel.
    go->AddComponent<engine::Image>()->raycastTarget = false;
    return go;
}
}  // namespace

void TKDrawLine::Start() {
    Init();
}

// The fallback's object is stored in the field, so the fallback is asked again only when the field
// is empty.
engine::Ref<GameObject> TKDrawLine::Resolve(engine::Ref<GameObject>& field,
                                            const std::function<GameObject*()>& fallback) {
    if (!field && fallback) field = fallback();
    return field;
}

void TKDrawLine::OnEnable() {
    Resolve(FingerAnimation, DefaultFingerAnimation);
    Resolve(CompleteParticle, DefaultCompleteParticle);
    flag_Switch = true;
    if (ImageProgress) {
        // A drain tween left from the last stroke would pull the refilled bar down again.
        engine::Tween::KillTarget(ImageProgress.Get());
        ImageProgress->SetFillAmount(1);
    }
    if (FingerAnimation) FingerAnimation->SetActive(true);
    if (CompleteParticle) CompleteParticle->SetActive(false);
    Init();
    ListPathPosition.clear();
    // Inverted bounds, so that the first point sets both corners through min and max.
    TouchRectMin = {kMax, kMax};
    TouchRectMax = {-kMax, -kMax};
    Reset();
}

void TKDrawLine::OnDisable() {
    Reset();
    if (FingerAnimation) FingerAnimation->SetActive(false);
}

// Reached from both OnEnable and Start; the flag keeps the pool from being filled twice.
void TKDrawLine::Init() {
    if (flag_init) return;
    flag_init = true;
    for (int i = 0; i < InitPoolCount; ++i) ListPool.push_back(CreateDot());
}

void TKDrawLine::Reset() {
    for (const engine::Ref<GameObject>& dot : ListUse) {
        // A dot destroyed along with its parent is dropped here instead of going back to the pool.
        if (!dot) continue;
        dot->SetActive(false);
        ListPool.push_back(dot);
    }
    ListUse.clear();
    flag_BeginTouch = false;
    if (BtnBack) BtnBack->SetInteractable(true);
}

void TKDrawLine::OnBeginDrag(engine::PointerEventData& e) {
    if (BtnBack) BtnBack->SetInteractable(false);
    if (FingerAnimation) FingerAnimation->SetActive(false);
    addPointWithTouches(e.position);
}

void TKDrawLine::OnDrag(engine::PointerEventData& e) {
    addPointWithTouches(e.position);
}

void TKDrawLine::OnEndDrag(engine::PointerEventData& e) {
    addPointWithTouches(e.position);
    // The release point is added first, while the stroke is still open, so it joins the same path.
    // If the ink ran out earlier, the gate in Brush discards this second finish.
    flag_BeginTouch = false;
    FinishStroke();
}

engine::Camera* TKDrawLine::ConversionCamera() const {
    if (CavansCamere) return CavansCamere.Get();
    engine::Canvas* canvas = gameObject()->GetComponentInParent<engine::Canvas>();
    return canvas ? canvas->EventCamera() : nullptr;
}

void TKDrawLine::addPointWithTouches(Vector2 position) {
    if (!flag_Switch) return;
    Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            engine::RectOf(this), position, ConversionCamera(), local)) {
        engine::Log::Info("在范围外面");
        return;
    }
    // The bounds stay in screen pixels, unlike the path, which is in the panel's local space;
    // Brush converts their centre later.
    TouchRectMin = {std::min(TouchRectMin.x, position.x), std::min(TouchRectMin.y, position.y)};
    TouchRectMax = {std::max(TouchRectMax.x, position.x), std::max(TouchRectMax.y, position.y)};
    if (!flag_BeginTouch) {
        flag_BeginTouch = true;
        // The first point opens the path but gets no dot, as there is no piece to draw yet.
        fromPoint = perviousPoint = local;
        ListPathPosition.push_back(local);
        return;
    }
    const float dx = local.x - fromPoint.x, dy = local.y - fromPoint.y;
    // Only a squared distance of zero is below the smallest denormal, so this skips just a pointer
    // that sits on the end of the trail.
    if (dx * dx + dy * dy < std::numeric_limits<float>::denorm_min()) return;
    // The trail stops halfway to the pointer: from 0 with the pointer at 100 it ends at 50, and
    // another event at 100 takes it to 75.
    const Vector2 middle = TKDrawLineHelper::MiddlePoint(local, perviousPoint);
    const auto piece =
        TKDrawLineHelper::GetPointsWithPath(fromPoint, middle, perviousPoint, DotSize / 2);
    // Starts at 1 because piece[0] is the end of the previous piece, which is already in the path.
    for (size_t i = 1; i < piece.size(); ++i) {
        CreateDot(piece[i]);
        ListPathPosition.push_back(piece[i]);
    }
    // The allowance counts path points, not distance: 150 points of 300 leave 0.5. With a 40 unit
    // dot the points lie about 4 units apart, so 300 of them make a stroke of roughly 1200 units.
    // The last piece is added whole, so the count can pass MaxPoint, hence the clamp to 0 for the
    // bar.
    const float ink =
        1 - static_cast<float>(ListPathPosition.size()) / static_cast<float>(std::max(MaxPoint, 1));
    if (ImageProgress) {
        engine::Tween::KillTarget(ImageProgress.Get());
        engine::UITweens::FillAmount(ImageProgress.Get(), std::max(ink, 0.0f), 0.1f);
    }
    if (ink <= 0) {
        FinishStroke();
        return;
    }
    // Both points move to the end of the piece, so the next piece starts where this one stopped.
    fromPoint = perviousPoint = middle;
}

// Called when the drag ends and when the ink runs out. The row and column counts come from the
// same GridCount that GetInnerGrid uses, so its cell indices fit them.
void TKDrawLine::FinishStroke() {
    const engine::Rect r = engine::RectOf(this)->rect();
    auto grid =
        TKDrawLineHelper::GetInnerGrid(r.width, r.height, GridSize, ListPathPosition, DotSize);
    Brush(TKDrawLineHelper::GridCount(r.height, GridSize),
          TKDrawLineHelper::GridCount(r.width, GridSize), std::move(grid), DotSize);
}

void TKDrawLine::Brush(int Row, int Col, std::vector<Vector2> ListGrid, float dotSize) {
    if (!flag_Switch) return;
    // Shut before the delay starts, so that a release during the half second cannot schedule a
    // second fill.
    flag_Switch = false;
    engine::Ref<TKDrawLine> self(this);
    Invoke(
        [self, Row, Col, grid = std::move(ListGrid), dotSize] {
            // The component may have been destroyed during the delay.
            if (!self) return;
            if (BrushPointHook)
                BrushPointHook(Row, Col, grid, dotSize);
            else if (CWSVGManager* manager = CWSVGManager::ShareInstance.Get())
                manager->BrushPoint(Row, Col, grid, dotSize);
            if (self->CompleteParticle) {
                // Bounds from (100, 200) to (300, 600) put the particle at screen point (200,
                // 400).
                const Vector2 centre{(self->TouchRectMin.x + self->TouchRectMax.x) / 2,
                                     (self->TouchRectMin.y + self->TouchRectMax.y) / 2};
                engine::Vector3 world;
                if (engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(
                        engine::RectOf(self.Get()), centre, self->ConversionCamera(), world))
                    engine::RectOf(self->CompleteParticle.Get())
                        ->SetPosition({world.x, world.y, 0});
                ParticleHelper::Play(self->CompleteParticle.Get());
            }
            if (PaintingHooks::PlaySound) PaintingHooks::PlaySound("reward");
        },
        0.5);
}

// The new dot is inactive and in neither list; the caller must put it into ListPool or ListUse, or
// Reset will never see it.
GameObject* TKDrawLine::CreateDot() {
    GameObject* parent = DotParent ? DotParent.Get() : gameObject();
    GameObject* dot = DotTemplate ? DotTemplate(parent) : PlainDot(parent);
    engine::RectTransform* rt = engine::RectOf(dot);
    rt->SetLocalScale({1, 1, 1});
    rt->SetAnchoredPosition({0, 0});
    rt->SetSizeDelta({DotSize, DotSize});
    dot->SetActive(false);
    return dot;
}

// Skips pooled dots that have been destroyed and makes a new one when the pool runs dry, so
// InitPoolCount is a starting size and not a limit.
GameObject* TKDrawLine::GetDot() {
    while (!ListPool.empty()) {
        GameObject* dot = ListPool.back().Get();
        ListPool.pop_back();
        if (dot) return dot;
    }
    return CreateDot();
}

void TKDrawLine::CreateDot(Vector2 position) {
    GameObject* dot = GetDot();
    ListUse.push_back(dot);
    engine::RectTransform* rt = engine::RectOf(dot);
    rt->SetLocalScale({1, 1, 1});
    rt->SetAnchoredPosition(position);
    // Size is set again because DotSize may have changed since the dot was made.
    rt->SetSizeDelta({DotSize, DotSize});
    dot->SetActive(true);
}

void TKDrawLine::ShowGrid(const std::vector<Vector2>& ListGrid, float gridSize) {
    engine::Log::Info("最后有多少点在范围内 " + std::to_string(ListGrid.size()));
    const engine::Rect r = engine::RectOf(this)->rect();
    const int rows = TKDrawLineHelper::GridCount(r.height, gridSize);
    const int cols = TKDrawLineHelper::GridCount(r.width, gridSize);
    std::vector<char> marked(static_cast<size_t>(rows) * static_cast<size_t>(std::max(cols, 0)), 0);
    for (const Vector2& cell : ListGrid) {
        // A cell carries its row in x and its column in y, as GetInnerGrid writes them.
        const int row = static_cast<int>(cell.x), col = static_cast<int>(cell.y);
        // The range checks come before the write into marked; one cell out of range ends the call
        // before any object is made.
        if (row < 0 || row >= rows) {
            engine::Log::Info("x :" + std::to_string(row));
            return;
        }
        if (col < 0 || col >= cols) {
            engine::Log::Info("y :" + std::to_string(col));
            return;
        }
        marked[static_cast<size_t>(row) * cols + col] = 1;
    }
    if (rows == 0 || cols == 0) return;
    GameObject* parent = GridParent ? GridParent.Get() : gameObject();
    const float cw = r.width / static_cast<float>(cols), ch = r.height / static_cast<float>(rows);
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            GameObject* cell = GridTemplate ? GridTemplate(parent) : PlainDot(parent);
            engine::RectTransform* rt = engine::RectOf(cell);
            rt->SetSizeDelta({cw, ch});
            // Cell centres are measured from the panel's centre: with a width of 96 and 6 columns,
            // column 0 is at 8 - 48 = -40.
            rt->SetAnchoredPosition({static_cast<float>(col) * cw + cw / 2 - r.width / 2,
                                     static_cast<float>(row) * ch + ch / 2 - r.height / 2});
            if (marked[static_cast<size_t>(row) * cols + col])
                if (auto* g = cell->GetComponent<engine::Graphic>()) g->SetColor({1, 0, 0, 1});
        }
}

}  // namespace Calderwyn
