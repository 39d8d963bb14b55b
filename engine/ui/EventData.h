/*
 * Carries one pointer's state through a press, move, drag and release, along with the raycast hits
 * it met. Handlers take the event by reference and the event system reads it back, so what a
 * handler writes counts: clearing eligibleForClick while dragging, for instance, stops the click
 * at release.
 */
#pragma once
// What pointer handlers receive, and the handler interfaces the event system looks for on
// the hit object and its ancestors.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Camera;
class GraphicRaycaster;

// One hit of a raycast. A default-built one stands for no hit: its gameObject is null, so isValid
// is false and name and layer come back empty.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<GraphicRaycaster> module;  // reads null once the raycaster is gone (mid-drag, say)
    float distance = 0;
    int index = 0;  // position in the list, front first
    int depth = 0;  // draw order inside its canvas
    int sortingOrder = 0;
    Vector3 worldPosition;
    Vector2 screenPosition;
    bool isValid() const { return static_cast<bool>(gameObject); }
    std::string name() const { return gameObject ? gameObject->name() : std::string(); }
    std::string layer() const { return gameObject ? gameObject->layer : std::string(); }
};

class PointerEventData {
  public:
    enum class InputButton { Left, Right, Middle };

    int pointerId = 0;  // the finger id; the mouse is 0
    InputButton button = InputButton::Left;
    Vector2 position;
    // Movement since the pointer was last processed; zero on the frame of the press.
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    float clickTime = 0;
    int clickCount = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    // Set again at every press before OnInitializePotentialDrag runs, so a handler that wants
    // drags to start at once clears it there.
    bool useDragThreshold = true;
    bool used = false;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    // The object actually hit, while pointerPress is the one that took the press, possibly an
    // ancestor: for a label inside a button, the label here and the button there.
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    Ref<GameObject> pointerClick;

    Camera* enterEventCamera() const;
    Camera* pressEventCamera() const;
    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0; }
    bool IsScrolling() const { return scrollDelta.SqrMagnitude() > 0; }
    void Use() { used = true; }
};

// The handlers inherit this virtually, so a component that implements several of them has a single
// base and converts to it without ambiguity.
class IEventSystemHandler {
  public:
    virtual ~IEventSystemHandler() = default;
};
class IPointerEnterHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IScrollHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnScroll(PointerEventData& e) = 0;
};

}  // namespace engine
