/*
 * Turns touch, wheel and touchpad input into a target zoom and moves the content towards it. Input
 * handlers change only _currentZoom and the content's pivot; Update then eases the content's scale
 * and publishes the zoom values to the controller. InitZoom, ToolZoom, TakePhotoZoom and
 * setPositionScale instead place the content themselves, at once or by tween. InitSize supplies
 * the fitted _minZoom that the content size, zoom limits and label visibility depend on, so it has
 * to run before they mean anything for a picture. Drag events are filtered so that pinching does
 * not pan and a drag's release is not a tap.
 */
#include "painting/ScorllZoom.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "data/DataManager.h"
#include "data/GameRecords.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"
#include "painting/CWSVGManager.h"
#include "painting/NumberLabel.h"

namespace Calderwyn {

using engine::RectTransform;
using engine::Vector2;

// Remembers the target's initial height for Start to restore. If TargetRoot is not set yet,
// targetPosy keeps the value it had.
void ScorllZoom::Awake() {
    if (TargetRoot) targetPosy = TargetRoot->anchoredPosition().y;
}

void ScorllZoom::Start() {
    AttachTarget();
    ContextImage = content;
    UICanvas = gameObject()->GetComponentInParent<engine::Canvas>();
    // The camera stays null for an overlay canvas. Other modes use the canvas's own camera, or the
    // main one if it has none.
    RectTransformUtilityCamera = nullptr;
    if (UICanvas && UICanvas->renderMode != engine::RenderMode::ScreenSpaceOverlay)
        RectTransformUtilityCamera =
            UICanvas->worldCamera ? UICanvas->worldCamera.Get() : engine::Camera::main();
    if (TabletLayout) {
        if (TabletLayout()) targetPosy = -100;
        if (TargetRoot) TargetRoot->SetAnchoredPosition({0, targetPosy});
    }
}

void ScorllZoom::OnEnable() {
    ScrollRect::OnEnable();
    m_Raycaster = gameObject()->GetComponentInParent<engine::GraphicRaycaster>();
}

// Dropping flag_InitSize makes the next InitSize measure again, as the bars or the picture may
// have changed while the view was disabled.
void ScorllZoom::OnDisable() {
    ScrollRect::OnDisable();
    flag_InitSize = false;
}

// An explicitly set Manager wins over the shared instance. The result can be null, so callers test
// it.
CWSVGManager* ScorllZoom::Controller() const {
    return Manager ? Manager.Get() : CWSVGManager::ShareInstance.Get();
}

// With a banner of 100, a safe area of 40 and the default interval of 20, bottom is 100 + 160 + 20
// = 280 and top is 40 + 20 = 60.
ZoomMath::Bands ScorllZoom::Bands() const {
    ZoomMath::Bands b;
    b.bottom = (BannerHeight ? BannerHeight() : 0) + 160 + HUD_Interval_Graph;
    b.top = (SafeAreaTopHeight ? SafeAreaTopHeight() : 0) + HUD_Interval_Graph;
    return b;
}

Vector2 ScorllZoom::ViewSize() const {
    const engine::Rect r = engine::RectOf(this)->rect();
    return {r.width, r.height};
}

// Fits once until the view is next disabled; later calls return early, even with another Width.
// Without TargetRoot the flag stays false, so a later call can still do the fit.
void ScorllZoom::InitSize(float Width) {
    if (flag_InitSize || !TargetRoot) return;
    _minZoom =
        ZoomMath::Fit(ViewSize(), Width, TargetRoot->rect().height, Graph_Interval_Scroll, Bands());
    flag_InitSize = true;
}

void ScorllZoom::ResetContextImageSize() {
    if (!content) return;
    const engine::Rect v = viewRect()->rect();
    // Sized so that the content just fills the view at the fitted zoom: a view 1000 wide at
    // _minZoom 0.5 gives a content 2000 wide. _minZoom must therefore be up to date and not zero.
    content->SetSizeDelta({v.width / _minZoom, v.height / _minZoom});
}

// Moves the target rectangle but leaves the content's scale alone; Update eases that to the new
// _currentZoom.
void ScorllZoom::AdjustTargetAnchoredPosition(float Width) {
    InitSize(Width);
    _currentZoom = _minZoom;
    ResetContextImageSize();
    if (TargetRoot)
        TargetRoot->SetAnchoredPosition(
            ZoomMath::FitTargetPosition(viewRect()->rect().height, Bands(), _minZoom));
    Publish();
}

void ScorllZoom::InitZoom(float Width, engine::Vector3 pos, float movetime, bool enabledAfter,
                          bool Win, std::function<void()> callBack) {
    SetEnabled(true);
    SetEnabled(false);  // clears the fit, so the banner height is read again
    // While this is set, Update neither reads zoom input nor eases the scale, so it cannot fight
    // the tween started below.
    flag_InitZoom = true;
    _Width = Width;
    float w = ViewSize().x;
    const bool tablet = TabletLayout && TabletLayout();
    // Only the placement uses this narrower width, for example 700 of 1000; the fit itself still
    // measures the full view.
    if (Win && tablet) w *= 0.7f;
    InitSize(Width);
    const float z = _currentZoom = _minZoom;
    ResetContextImageSize();
    Publish();
    if (!content) {
        flag_InitZoom = false;
        SetEnabled(enabledAfter);
        return;
    }
    const Vector2 s = content->sizeDelta();
    if (movetime <= 0) {
        // The pivot goes to the top left corner first, because the position on the next line is
        // worked out for that pivot.
        content->SetPivot({0, 1});
        content->SetAnchoredPosition(ZoomMath::FitContentPosition(w, s, z));
        content->SetLocalScale({z, z, z});
        flag_InitZoom = false;
        if (callBack) callBack();
    } else {
        Vector2 target = ZoomMath::FitAnimatedPosition(w, s, content->pivot(), z);
        if (Win && tablet) target.x += viewRect()->rect().width * 0.5f - s.x * z * 0.5f;
        // A given pos replaces the computed target unless it is practically zero (length under
        // 0.00001). Its z counts in this test but is not used for the position.
        if (pos.x * pos.x + pos.y * pos.y + pos.z * pos.z >= 1e-10f) target = {pos.x, pos.y};
        StopMovement();
        engine::UITweens::AnchorPos(content.Get(), target, movetime)
            ->SetEase(engine::Ease::OutSine);
        // An earlier zoom still running is stopped first, so two scale tweens do not drive the
        // same content.
        if (ZoomSequence) ZoomSequence->Kill();
        engine::Ref<ScorllZoom> self(this);
        ZoomSequence = engine::Sequence::Create();
        ZoomSequence->Append(
            engine::UITweens::Scale(content.Get(), z, movetime)->SetEase(engine::Ease::OutSine));
        ZoomSequence->AppendCallback([self, callBack] {
            // The callback runs while flag_InitZoom is still set. The view is checked only
            // afterwards, since it may be gone by the time the tween ends.
            if (callBack) callBack();
            if (self) self->flag_InitZoom = false;
        });
        ZoomSequence->SetTarget(this);
    }
    SetEnabled(enabledAfter);
}

void ScorllZoom::OnClickZoom() {
    // A tap during a running zoom is ignored rather than restarting it. The width reused below is
    // the one from the last InitZoom, or 2048 if there was none.
    if (ZoomSequence && ZoomSequence->IsActive()) return;
    InitZoom(_Width, {}, 0.25f, true, false, nullptr);
}

void ScorllZoom::ZoomBack(std::function<void()> callBack) {
    if (ZoomSequence && ZoomSequence->IsActive()) return;
    InitZoom(_Width, {}, 0.25f, true, false, std::move(callBack));
}

// Zooms to leave room for the bars without changing _minZoom or the content's size. With nothing
// to move, the callback still runs, at once, so a caller waiting on it goes on.
void ScorllZoom::ToolZoom(float movetime, std::function<void()> callBack) {
    if (!content || !TargetRoot) {
        if (callBack) callBack();
        return;
    }
    const Vector2 view = ViewSize();
    const engine::Rect t = TargetRoot->rect();
    const float z = _currentZoom = ZoomMath::ToolZoom(view, {t.width, t.height}, Bands());
    Publish();
    if (ZoomSequence) ZoomSequence->Kill();
    StopMovement();
    const Vector2 target = ZoomMath::ToolZoomPosition(
        view, Bands(), z, content->sizeDelta(), content->pivot(), TargetRoot->anchoredPosition().y);
    engine::UITweens::AnchorPos(content.Get(), target, movetime)->SetEase(engine::Ease::OutSine);
    ZoomSequence = engine::Sequence::Create();
    ZoomSequence->Append(
        engine::UITweens::Scale(content.Get(), z, movetime)->SetEase(engine::Ease::OutSine));
    ZoomSequence->AppendCallback([callBack] {
        if (callBack) callBack();
    });
    ZoomSequence->SetTarget(this);
}

namespace {
// Multiplies the x scales from the object itself up to the root: 0.5 under a parent of 0.8 gives
// 0.4. Objects without a RectTransform count as 1.
float WorldScaleX(const engine::GameObject* go) {
    float s = 1;
    for (; go; go = go->Parent())
        if (const RectTransform* rt = go->GetComponent<RectTransform>()) s *= rt->localScale().x;
    return s;
}
}  // namespace

void ScorllZoom::UpdateNumber() {
    CWSVGManager* m = Controller();
    if (!m || !m->NumberParent || !m->NumberParent->activeSelf()) return;
    // Thousands of labels: walk them only when the zoom or the set of labels has changed.
    const float parentScale = WorldScaleX(m->NumberParent);
    // The number of active labels is part of the compared state, so showing or hiding a label
    // forces a new walk even when the zoom is unchanged.
    size_t active = 0;
    for (const engine::GameObject* label : m->ListNumber) active += label->activeSelf();
    const LabelState state{parentScale, _currentZoom, _minZoom, _maxZoom, active};
    if (state == labelState_) return;
    labelState_ = state;
    const bool zoomedIn = _currentZoom > _minZoom;
    for (engine::GameObject* label : m->ListNumber) {
        if (!label->activeSelf()) continue;
        const float scale = parentScale * engine::RectOf(label)->localScale().x;
        // At the fit or below it all labels are hidden, and at the maximum zoom all are shown. In
        // between, size decides: with the default limit of 0.3, a label of scale 0.4 under a
        // parent scale of 0.8 gives 0.32 and shows, while under 0.5 it gives 0.2 and does not.
        const bool show = zoomedIn && (_currentZoom >= _maxZoom || scale >= ShowNumberMinScale);
        if (auto* n = label->GetComponent<NumberLabel>()) n->SetAlpha(show ? 1.0f : 0.0f);
    }
}

// Applies the same test as UpdateNumber at once, without the state check, but only ever makes
// labels visible; it hides none.
void ScorllZoom::ShowAllNumber() {
    CWSVGManager* m = Controller();
    if (!m || !m->NumberParent || !m->NumberParent->activeSelf()) return;
    const float parentScale = WorldScaleX(m->NumberParent);
    const bool zoomedIn = _currentZoom > _minZoom;
    for (engine::GameObject* label : m->ListNumber)
        if (label->activeSelf() && zoomedIn &&
            (_currentZoom >= _maxZoom ||
             parentScale * engine::RectOf(label)->localScale().x >= ShowNumberMinScale))
            if (auto* n = label->GetComponent<NumberLabel>()) n->SetAlpha(1);
}

void ScorllZoom::TakePhotoZoom(const std::string& id) {
    CGraphDataPtr data = GetCGraphData ? GetCGraphData(id) : nullptr;
    // The open picture's own record serves when the catalogue service is not there.
    if (!data)
        if (CWSVGManager* m = Controller(); m && m->cGraphData && m->cGraphData->GraphID == id)
            data = m->cGraphData;
    if (!data || !content) return;
    SetEnabled(false);
    const float z = ZoomMath::TakePhotoZoom(data->SvgWidth, data->SvgHeight);
    // _minZoom takes the photo zoom as well, because ResetContextImageSize divides the view by it
    // and the content must fill the view at this scale.
    _currentZoom = _minZoom = z;
    ResetContextImageSize();
    Publish();
    content->SetPivot({0, 1});
    content->SetAnchoredPosition(
        ZoomMath::FitContentPosition(ViewSize().x, content->sizeDelta(), z));
    content->SetLocalScale({z, z, z});
}

// Jumps to a label, or to a point of the SVG rectangle when there is no label. With neither, the
// zoom changes but the content is not moved.
void ScorllZoom::setPositionScale(engine::GameObject* Target, Vector2 blockpos,
                                  RectTransform* SVG) {
    if (!content) return;
    RectTransform* view = viewRect();
    const RectTransform* label = Target ? engine::RectOf(Target) : nullptr;
    const float z = ZoomMath::FocusZoom(label != nullptr, label ? label->localScale().x : 0);
    _currentZoom = z;
    // The scale has to be applied before the world position is read below, since scaling the
    // content moves what lies inside it.
    content->SetLocalScale({z, z, z});
    Publish();
    engine::Vector3 world;
    if (label)
        world = label->position();
    else if (SVG)
        world = SVG->TransformPoint({blockpos.x, blockpos.y, 0});
    else
        return;
    const engine::Vector3 local = view->InverseTransformPoint(world);
    const Vector2 v = ViewSize();
    const engine::Vector3 scale = content->localScale();
    content->SetAnchoredPosition(
        ZoomMath::FocusPosition(content->anchoredPosition(), {local.x, local.y}, v,
                                content->sizeDelta(), {scale.x, scale.y}, content->pivot()));
}

// Changing the pivot alone would make the rectangle jump, so the anchored position is shifted to
// make up for it. One scale, x, serves both axes, which relies on uniform scaling as this class
// sets it.
void ScorllZoom::SetPivot(RectTransform* rectTransform, Vector2 pivot) {
    if (!rectTransform) return;
    const Vector2 old = rectTransform->pivot();
    const Vector2 shift =
        ZoomMath::PivotShift(old, pivot, rectTransform->sizeDelta(), rectTransform->localScale().x);
    rectTransform->SetPivot(pivot);
    rectTransform->SetAnchoredPosition(rectTransform->anchoredPosition() + shift);
}

// Measures in the content's local units, so the result shrinks as the content is scaled up; the
// pinch code multiplies by the scale to undo this. Without content the distance is in screen
// units.
float ScorllZoom::Distance(Vector2 pos1, Vector2 pos2) const {
    Vector2 a = pos1, b = pos2;
    if (content) {
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            content.Get(), pos1, RectTransformUtilityCamera, a);
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            content.Get(), pos2, RectTransformUtilityCamera, b);
    }
    return (a - b).Magnitude();
}

// Callers must make sure that content exists. If the point cannot be converted, the pivot stays
// where it was.
void ScorllZoom::PivotToScreenPoint(Vector2 screen) {
    Vector2 c;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            content.Get(), screen, RectTransformUtilityCamera, c))
        return;
    SetPivot(content.Get(), ZoomMath::PivotAt(content->pivot(), content->sizeDelta(), c));
}

void ScorllZoom::PinchStart() {
    const engine::Input& input = engine::Input::Get();
    const Vector2 p0 = input.GetTouch(0).position, p1 = input.GetTouch(1).position;
    // Multiplying by the scale keeps the distance independent of the easing that goes on during
    // the pinch: 400 local units at scale 0.5 count as 200, and so do 200 units at scale 1.
    _startPinchDist = Distance(p0, p1) * content->localScale().x;
    _startPinchZoom = _currentZoom;
    _startPinchScreenPosition = (p0 + p1) * 0.5f;
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        content.Get(), _startPinchScreenPosition, RectTransformUtilityCamera,
        _startPinchCenterPosition);
    // Later scaling happens around the pivot, so placing it between the fingers keeps that spot of
    // the picture under them.
    PivotToScreenPoint(_startPinchScreenPosition);
    blockPan = true;
    StopMovement();
}

void ScorllZoom::PostZoomGuide() {
    if (DataManager::IsCompleteGameGuide()) return;
    Torvesk::CWNotificationDelegateCenter::dispatchEvent(
        MsgEvent::Msg_Guide,
        Torvesk::MakeNotificationData(
            {{"GuideIndex", static_cast<int>(UserGuideIndex::Guide_PinchToZoom)}}));
}

void ScorllZoom::PinchStep() {
    const engine::Input& input = engine::Input::Get();
    const engine::Touch &t0 = input.GetTouch(0), &t1 = input.GetTouch(1);
    if (t0.fingerId == t1.fingerId) return;
    // Computed from the values stored at the start of the pinch, not from the last frame, so
    // rounding does not build up. It sets only the target; Update eases the scale.
    _currentZoom = ZoomMath::PinchZoom(_startPinchZoom, _startPinchDist,
                                       Distance(t0.position, t1.position) * content->localScale().x,
                                       _minZoom, _maxZoom);
}

void ScorllZoom::Update() {
    if (!content) return;
    const engine::Input& input = engine::Input::Get();
    if (!flag_InitZoom) {
        if (input.touchCount() >= 2) {
            // The start values are taken only on the frame when the second finger appears; taking
            // them again would restart the pinch on each frame.
            if (!_isPinching) {
                _isPinching = true;
                PinchStart();
                PostZoomGuide();
            }
            PinchStep();
        } else {
            _isPinching = false;
            // Panning stays blocked until the last finger lifts. Otherwise the finger left over
            // from a pinch would drag the picture.
            if (input.touchCount() == 0) blockPan = false;
        }
        const float a = input.GetAxis("Mouse ScrollWheel");
        if (a != 0) {
            _currentZoom =
                ZoomMath::WheelZoom(_currentZoom, a, _mouseWheelSensitivity, _minZoom, _maxZoom);
            PivotToScreenPoint(input.mousePosition());
            // The zoom against the fit, which window tests wait for: notches merged into one
            // frame zoom once, by 1 + their summed turn times the sensitivity.
            engine::Log::Info(fmt::format("ScorllZoom: zoom {:.2f}, {:.3f} times the fit",
                                          _currentZoom, _currentZoom / _minZoom));
        }
        // A touchpad pinch zooms about the pointer as the wheel does.
        const float pinch = input.pinchDelta();
        if (pinch != 0) {
            _currentZoom = ZoomMath::WheelZoom(_currentZoom, pinch, TouchpadPinchSensitivity,
                                               _minZoom, _maxZoom);
            PivotToScreenPoint(input.mousePosition());
        }
        // A mouse cannot pinch: the first notch of a wheel or touchpad zoom stands for it.
        const bool wheeling = a != 0 || pinch != 0;
        if (wheeling && !_isWheelZooming) PostZoomGuide();
        _isWheelZooming = wheeling;
        const float scale = content->localScale().x;
        // Differences up to 0.001 are left as they are, which ends the easing instead of setting
        // the scale on every frame.
        if (std::fabs(scale - _currentZoom) > 0.001f) {
            const float s =
                ZoomMath::EaseScale(scale, _currentZoom, _zoomLerpSpeed, engine::Time::deltaTime());
            content->SetLocalScale({s, s, s});
        }
    }
    // Runs during an InitZoom tween too, so the button disappears once the scale comes within
    // 0.001 of the fit.
    if (ZoomButton) ZoomButton->SetActive(std::fabs(content->localScale().x - _minZoom) > 0.001f);
    if (NumberScale) UpdateNumber();
    Publish();
}

void ScorllZoom::Publish() {
    if (CWSVGManager* m = Controller()) {
        m->currentZoom = _currentZoom;
        m->minZoom = _minZoom;
        m->maxZoom = _maxZoom;
    }
}

// Drops position changes that the base class makes through this call, so scrolling cannot move the
// content while fingers are zooming.
void ScorllZoom::SetContentAnchoredPosition(Vector2 position) {
    if (_isPinching || blockPan) return;
    ScrollRect::SetContentAnchoredPosition(position);
}

void ScorllZoom::OnBeginDrag(engine::PointerEventData& e) {
    // A pointer is listed once, however many drag starts it sends. OnEndDrag takes it out again.
    if (std::find(ListDragFinger.begin(), ListDragFinger.end(), e.pointerId) ==
        ListDragFinger.end())
        ListDragFinger.push_back(e.pointerId);
    flag_Drag = true;
    // Only a single finger starts a scroll. A mouse drag passes too, as it has a touch count of 0.
    if (engine::Input::Get().touchCount() <= 1) ScrollRect::OnBeginDrag(e);
}

void ScorllZoom::OnDrag(engine::PointerEventData& e) {
    if (_isPinching || blockPan) return;
    ScrollRect::OnDrag(e);
}

void ScorllZoom::OnEndDrag(engine::PointerEventData& e) {
    std::erase(ListDragFinger, e.pointerId);
    flag_Drag = false;
    ScrollRect::OnEndDrag(e);
    if (content) {
        const Vector2 at = content->anchoredPosition();
        engine::Log::Info(fmt::format("ScorllZoom: panned to {:.0f} {:.0f}", at.x, at.y));
    }
}

void ScorllZoom::OnPointerDown(engine::PointerEventData&) {}

void ScorllZoom::OnPointerUp(engine::PointerEventData& e) {
    // A release is a tap only if no drag is running and this pointer is not listed as dragging.
    // This needs the release to arrive before OnEndDrag, which clears both.
    if (flag_Drag) return;
    if (std::find(ListDragFinger.begin(), ListDragFinger.end(), e.pointerId) !=
        ListDragFinger.end())
        return;
    TouchPoint(e.position);
}

void ScorllZoom::TouchPoint(Vector2 screen) {
    if (!m_Raycaster) return;
    std::vector<engine::RaycastResult> hits;
    m_Raycaster->Raycast(screen, hits);
    bool seen = false;
    Vector2 at;
    for (const engine::RaycastResult& hit : hits) {
        // An object on the "Ignore" layer cancels the tap wherever it is in the hit list, even
        // after a "Puzzle" hit was found.
        if (hit.layer() == "Ignore") return;
        if (hit.name() == "Puzzle") {
            seen = true;
            // With several "Puzzle" hits the last one's position is used, and the controller still
            // gets a single tap.
            at = hit.screenPosition;
        }
    }
    if (!seen) return;
    ++TapCount;
    if (CWSVGManager* m = Controller()) m->TouchPosition(at, TapSource::Zoom);
}

}  // namespace Calderwyn
