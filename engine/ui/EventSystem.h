#pragma once
// Turns touches (the mouse is finger 0) into pointer events on the objects under them, at
// the start of every frame (FrameStage::Input, right after Input has been read). Handlers
// are found on the hit object or its nearest ancestor that has one, and run inside the
// exception boundary. A pointer becomes a drag once it has moved pixelDragThreshold pixels
// from where it was pressed; a release on the pressed object without a drag is a click.
#include <map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/log/Guard.h"
#include "engine/ui/ComponentQuery.h"
#include "engine/ui/EventData.h"

namespace engine {

class Engine;
class GraphicRaycaster;

class EventSystem {
  public:
    explicit EventSystem(Engine& engine);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;
    static EventSystem& Get();

    bool enabled = true;
    int pixelDragThreshold = 10;
    // Seconds between two clicks that count as a double click.
    float multiClickTime = 0.3f;

    void Register(GraphicRaycaster* raycaster);
    void Unregister(GraphicRaycaster* raycaster);
    // Every hit at the point over all canvases, front first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    bool IsPointerOverGameObject(int pointerId = 0) const;
    // Pointer data of a finger that is down, or null.
    PointerEventData* GetPointer(int pointerId);

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* object) { selected_ = object; }

    // The frame step: read Input's touches and wheel and send the events.
    void Process();

  private:
    void ProcessPress(PointerEventData& e, bool pressed, bool released);
    void ProcessMove(PointerEventData& e, GameObject* over);
    void ProcessDrag(PointerEventData& e);
    void ProcessScroll();
    void Release(PointerEventData& e, GameObject* over, bool cancelled);

    Engine& engine_;
    int hook_ = 0;
    std::vector<Ref<GraphicRaycaster>> raycasters_;
    std::map<int, PointerEventData> pointers_;
    // A finger's data goes when it lifts; what counts a double click stays per finger id.
    struct LastPress {
        Ref<GameObject> target;
        float time = 0;
        int count = 0;
    };
    std::map<int, LastPress> lastPress_;
    Ref<GameObject> selected_;
    Ref<GameObject> hover_;
};

// Sending one event to an object's handlers.
namespace ExecuteEvents {
// The object at or above `object` with an enabled handler of type H.
template <class H>
GameObject* GetEventHandler(GameObject* object) {
    for (GameObject* o = object; o; o = o->Parent())
        if (ComponentWith<H>(o)) return o;
    return nullptr;
}
// Calls `fn` on every enabled H of `object`; true when there was one.
template <class H, class F>
bool Execute(GameObject* object, F&& fn) {
    if (!object) return false;
    auto handlers = ComponentsWith<H>(object);
    std::vector<Ref<Component>> alive;
    for (auto* h : handlers) alive.emplace_back(dynamic_cast<Component*>(h));
    for (size_t i = 0; i < handlers.size(); ++i)
        if (alive[i]) Guarded("Event handler", [&] { fn(*handlers[i]); });
    return !handlers.empty();
}
// Execute on the first object at or above `object` that has a handler; returns it.
template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* object, F&& fn) {
    GameObject* target = GetEventHandler<H>(object);
    if (target) Execute<H>(target, fn);
    return target;
}
}  // namespace ExecuteEvents

}  // namespace engine
