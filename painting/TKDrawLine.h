#pragma once
// The brush tool's drawing surface, laid over the picture while the brush overlay is open. One
// stroke per opening: it is drawn as a trail of pooled dots, smoothed, measured against an
// ink allowance shown by a draining progress image, and when the finger (or the held mouse
// button) lifts or the ink runs out, the grid cells it covers are handed to the painting
// controller half a second later.
#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"

namespace engine {
class Camera;
}

namespace Calderwyn {

class TKDrawLine : public engine::Behaviour,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
  public:
    // The UI root's finger animation and completion particle, used when none is set here.
    static inline std::function<engine::GameObject*()> DefaultFingerAnimation;
    static inline std::function<engine::GameObject*()> DefaultCompleteParticle;
    // Where the covered cells go; the painting controller's brush fill when unset.
    static inline std::function<void(int Row, int Col, const std::vector<engine::Vector2>&,
                                     float DotSize)>
        BrushPointHook;

    int InitPoolCount = 100;
    float DotSize = 40;
    float GridSize = 16;
    int MaxPoint = 300;

    // The canvas camera for screen conversions; the panel's own canvas camera when unset
    // (none for an overlay canvas).
    engine::Ref<engine::Camera> CavansCamere;
    // The dot and debug cell templates: each makes one object under the parent it is given.
    std::function<engine::GameObject*(engine::GameObject* parent)> DotTemplate;
    std::function<engine::GameObject*(engine::GameObject* parent)> GridTemplate;
    engine::Ref<engine::GameObject> DotParent, GridParent;
    engine::Ref<engine::Image> ImageProgress;
    engine::Ref<engine::GameObject> FingerAnimation, CompleteParticle;
    engine::Ref<engine::Selectable> BtnBack;

    std::vector<engine::Vector2> ListPathPosition;
    engine::Vector2 fromPoint, perviousPoint;
    bool flag_init = false, flag_BeginTouch = false, flag_Switch = false;
    engine::Vector2 TouchRectMin, TouchRectMax;  // screen-space bounds of the stroke
    // Weak, so a dot parent destroyed elsewhere leaves no dangling dot.
    std::vector<engine::Ref<engine::GameObject>> ListPool, ListUse;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void Init();
    void Reset();
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    // One pointer position in screen pixels.
    void addPointWithTouches(engine::Vector2 position);
    // Hands the cells on 0.5 s later, once per opening.
    void Brush(int Row, int Col, std::vector<engine::Vector2> ListGrid, float dotSize);
    engine::GameObject* CreateDot();
    engine::GameObject* GetDot();
    void CreateDot(engine::Vector2 position);
    // Debug view of the covered cells (nothing calls it in play).
    void ShowGrid(const std::vector<engine::Vector2>& ListGrid, float gridSize);

  private:
    void FinishStroke();
    engine::Camera* ConversionCamera() const;
    engine::Ref<engine::GameObject> Resolve(engine::Ref<engine::GameObject>& field,
                                            const std::function<engine::GameObject*()>& fallback);
};

}  // namespace Calderwyn
