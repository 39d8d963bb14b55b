#pragma once
// The view that holds the picture on the painting screen: a scroll view that also zooms. It
// fits the picture between the top safe area and the bottom bars, zooms by pinch or wheel
// about the fingers or the pointer, eases the scale towards the target zoom every frame, pans
// with one finger, shows the labels by zoom, and turns a release that was no drag into a tap.
#include <functional>
#include <string>
#include <vector>

#include "data/CGraphData.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/ScrollRect.h"
#include "painting/ZoomMath.h"

namespace engine {
class Camera;
class Canvas;
class GraphicRaycaster;
}  // namespace engine

namespace Calderwyn {

class CWSVGManager;

class ScorllZoom : public engine::ScrollRect,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler {
  public:
    // The screens' measures, in canvas units; unset reads as 0 (no banner, no notch).
    static inline std::function<float()> BannerHeight;
    static inline std::function<float()> SafeAreaTopHeight;
    // The UI root's tablet layout (its canvas scale above 0); unset: no UI root.
    static inline std::function<bool()> TabletLayout;
    // The catalogue record of a picture (the content client), or none.
    static inline std::function<CGraphDataPtr(const std::string& id)> GetCGraphData;

    float ShowNumberMinScale = 0.3f;
    float _zoomLerpSpeed = 20;
    float _minZoom = 0.1f;
    float _maxZoom = 10;
    float _currentZoom = 1;
    float _mouseWheelSensitivity = 2;
    // Zoom change per unit of a touchpad pinch's spread (a fraction of the pad).
    float TouchpadPinchSensitivity = 4;
    float Graph_Interval_Scroll = 100;
    float HUD_Interval_Graph = 20;
    bool NumberScale = false;

    engine::Ref<engine::RectTransform> ContextImage;
    engine::Ref<engine::RectTransform> TargetRoot;
    engine::Ref<engine::GameObject> ZoomButton;
    // The controller whose labels and tap this view drives; none: the shared instance.
    engine::Ref<CWSVGManager> Manager;

    float targetPosy = 0;
    engine::Canvas* UICanvas = nullptr;
    engine::Camera* RectTransformUtilityCamera = nullptr;
    engine::Ref<engine::GraphicRaycaster> m_Raycaster;
    bool _isPinching = false;
    // A wheel or touchpad zoom came in the last frame: the first of a run is the desktop's
    // pinch start.
    bool _isWheelZooming = false;
    bool blockPan = false;
    float _startPinchDist = 0;
    float _startPinchZoom = 1;
    engine::Vector2 _startPinchCenterPosition, _startPinchScreenPosition;
    bool flag_Drag = false;
    std::vector<int> ListDragFinger;
    float _Width = 2048;
    engine::SequencePtr ZoomSequence;
    bool flag_InitZoom = false;
    bool flag_InitSize = false;
    // Taps handed to the controller so far (for tests and diagnostics).
    int TapCount = 0;

    // Puts the controller's object inside a zoom view stretched over `parent`: the view, its
    // content, and the tap target "Puzzle" under the picture's layers.
    static ScorllZoom* Build(engine::GameObject* parent, CWSVGManager& manager);
    // Takes the controller's picture rectangle as `TargetRoot` (once it exists) and puts the
    // tap target over it.
    void AttachTarget();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    ZoomMath::Bands Bands() const;
    engine::Vector2 ViewSize() const;

    void InitSize(float Width);
    void ResetContextImageSize();
    void AdjustTargetAnchoredPosition(float Width);
    void InitZoom(float Width, engine::Vector3 pos, float movetime, bool enabledAfter, bool Win,
                  std::function<void()> callBack);
    void OnClickZoom();
    void ZoomBack(std::function<void()> callBack);
    void ToolZoom(float movetime, std::function<void()> callBack);
    void ShowAllNumber();
    void TakePhotoZoom(const std::string& id);
    void setPositionScale(engine::GameObject* Target, engine::Vector2 blockpos,
                          engine::RectTransform* SVG);
    void UpdateNumber();
    static void SetPivot(engine::RectTransform* rectTransform, engine::Vector2 pivot);
    float Distance(engine::Vector2 pos1, engine::Vector2 pos2) const;
    void TouchPoint(engine::Vector2 screen);

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    // The wheel zooms; it does not scroll.
    void OnScroll(engine::PointerEventData&) override {}

  protected:
    void SetContentAnchoredPosition(engine::Vector2 position) override;

  private:
    struct LabelState {
        float parentScale = -1, zoom = 0, minZoom = 0, maxZoom = 0;
        size_t active = 0;
        bool operator==(const LabelState&) const = default;
    };
    CWSVGManager* Controller() const;
    void PinchStart();
    // Tells the tutorial that the player zoomed, while it runs.
    static void PostZoomGuide();
    void PinchStep();
    void PivotToScreenPoint(engine::Vector2 screen);
    void Publish();

    LabelState labelState_;
};

}  // namespace Calderwyn
