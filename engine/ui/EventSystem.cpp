/*
 * Turns touches and the wheel into handler calls once a frame, from a hook in the input stage.
 * Each touch is raycast and the front hit drives its press, hover and drag, or its release, after
 * which the pointer's entry is dropped. State lives in one PointerEventData per finger, so the
 * order of steps matters: a press sets the targets that dragging and releasing later use. Press
 * times are kept apart from the pointers, since they must outlive them for multiple clicks to
 * count.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/GraphicRaycaster.h"

namespace engine {

EventSystem::EventSystem(Engine& engine) : engine_(engine) {
    engine_.Service<Input>();  // its poll hook must run before ours
    // The hook captures this, so the destructor has to remove it.
    hook_ = engine_.AddFrameHook(FrameStage::Input, [this] { Process(); });
}

EventSystem::~EventSystem() {
    engine_.RemoveFrameHook(hook_);
}

EventSystem& EventSystem::Get() {
    return Engine::Get().Service<EventSystem>();
}

void EventSystem::Register(GraphicRaycaster* r) {
    // Drops dead entries and any earlier one for r, so a raycaster is listed once; registering
    // again moves it to the end.
    std::erase_if(raycasters_, [r](auto& ref) { return !ref || ref.Get() == r; });
    raycasters_.emplace_back(r);
}

void EventSystem::Unregister(GraphicRaycaster* r) {
    std::erase_if(raycasters_, [r](auto& ref) { return !ref || ref.Get() == r; });
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    std::vector<RaycastResult> results;
    for (auto& ref : raycasters_)
        if (GraphicRaycaster* r = ref.Get(); r && r->IsActiveAndEnabled())
            r->Raycast(screenPoint, results);
    // Front first. Between raycasters, camera depth decides, then render order priority; after
    // that sorting order, then depth within one raycaster, since depths of different canvases do
    // not compare, and last the nearer distance. Being stable, it leaves full ties in registration
    // order.
    std::stable_sort(results.begin(), results.end(),
                     [](const RaycastResult& a, const RaycastResult& b) {
                         // Every hit comes from a raycaster that just ran, so both are alive here.
                         GraphicRaycaster* ma = a.module.Get();
                         GraphicRaycaster* mb = b.module.Get();
                         if (ma != mb && ma && mb) {
                             Camera* ca = ma->eventCamera();
                             Camera* cb = mb->eventCamera();
                             if (ca && cb && ca->depth != cb->depth) return ca->depth > cb->depth;
                             if (ma->renderOrderPriority() != mb->renderOrderPriority())
                                 return ma->renderOrderPriority() > mb->renderOrderPriority();
                         }
                         if (a.sortingOrder != b.sortingOrder)
                             return a.sortingOrder > b.sortingOrder;
                         if (ma == mb && a.depth != b.depth) return a.depth > b.depth;
                         return a.distance < b.distance;
                     });
    for (size_t i = 0; i < results.size(); ++i) results[i].index = static_cast<int>(i);
    return results;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.pointerEnter;
}

PointerEventData* EventSystem::GetPointer(int pointerId) {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

namespace {
// The object itself first, then its ancestors up to the root.
std::vector<GameObject*> Chain(GameObject* o) {
    std::vector<GameObject*> chain;
    for (; o; o = o->Parent()) chain.push_back(o);
    return chain;
}

// Exit for objects only under the old target, enter for objects only under the new one.
void ExitAndEnter(PointerEventData& e, GameObject* newTarget) {
    GameObject* old = e.pointerEnter.Get();
    if (old == newTarget) return;
    auto oldChain = Chain(old), newChain = Chain(newTarget);
    // Moving from a child B to its sibling C exits B and enters C, while their shared parent hears
    // nothing. Exits run from the deepest object upwards, enters from the outermost down.
    for (GameObject* o : oldChain)
        if (std::find(newChain.begin(), newChain.end(), o) == newChain.end())
            ExecuteEvents::Execute<IPointerExitHandler>(o, [&](auto& h) { h.OnPointerExit(e); });
    // Set between the two passes: exit handlers still see the old target here, enter handlers the
    // new one.
    e.pointerEnter = newTarget;
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it)
        if (std::find(oldChain.begin(), oldChain.end(), *it) == oldChain.end())
            ExecuteEvents::Execute<IPointerEnterHandler>(*it,
                                                         [&](auto& h) { h.OnPointerEnter(e); });
}
}  // namespace

void EventSystem::Process() {
    if (!enabled) return;
    Input& input = engine_.Service<Input>();
    for (const Touch& t : input.touches()) {
        bool pressed = t.phase == TouchPhase::Began;
        bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        auto [it, fresh] = pointers_.try_emplace(t.fingerId);
        PointerEventData& e = it->second;
        if (fresh) {
            // A new pointer starts at the touch's own position, so its first delta is zero rather
            // than a jump from the origin.
            e.pointerId = t.fingerId;
            e.position = t.position;
        }
        e.delta = pressed ? Vector2{} : t.position - e.position;
        e.position = t.position;
        e.button = PointerEventData::InputButton::Left;
        auto hits = RaycastAll(e.position);
        e.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
        if (released) {
            // The release needs the entry's targets, so it comes before the erase; e dangles after
            // that.
            Release(e, e.pointerCurrentRaycast.gameObject.Get(), t.phase == TouchPhase::Canceled);
            pointers_.erase(t.fingerId);
            continue;
        }
        ProcessPress(e, pressed, false);
        ProcessMove(e, e.pointerCurrentRaycast.gameObject.Get());
        ProcessDrag(e);
    }
    // Pointers whose finger vanished without an end phase.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        bool present = false;
        for (const Touch& t : input.touches()) present = present || t.fingerId == it->first;
        if (!present) {
            // Cancelled and over nothing, so the pressed object gets its up and a running drag its
            // end, but no click follows.
            Release(it->second, nullptr, true);
            it = pointers_.erase(it);
        } else {
            ++it;
        }
    }
    ProcessScroll();
}

void EventSystem::ProcessPress(PointerEventData& e, bool pressed, bool) {
    if (!pressed) return;
    GameObject* over = e.pointerCurrentRaycast.gameObject.Get();
    e.eligibleForClick = true;
    e.delta = {};
    e.dragging = false;
    e.useDragThreshold = true;
    e.used = false;
    e.pressPosition = e.position;
    e.pointerPressRaycast = e.pointerCurrentRaycast;
    // A press whose down handler is not the selected object clears the selection, as does one on
    // empty space. This comes before OnPointerDown, so a handler can select anew.
    if (selected_ && ExecuteEvents::GetEventHandler<IPointerDownHandler>(over) != selected_.Get())
        selected_.Reset();
    ExitAndEnter(e, over);
    GameObject* newPressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over, [&](auto& h) { h.OnPointerDown(e); });
    GameObject* newClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // An object that only handles clicks still counts as pressed, so it gets the multi-click count
    // and the pointer up.
    if (!newPressed) newPressed = newClick;
    float now = static_cast<float>(engine_.Time().unscaledTime);
    LastPress& last = lastPress_[e.pointerId];
    // Three presses on one object, each within multiClickTime of the one before, count 1, 2, 3.
    // The null test keeps presses on empty space at 1.
    if (newPressed && newPressed == last.target.Get() && now - last.time < multiClickTime)
        e.clickCount = last.count + 1;
    else
        e.clickCount = 1;
    e.clickTime = now;
    last = {newPressed, now, e.clickCount};
    e.pointerPress = newPressed;
    e.rawPointerPress = over;
    e.pointerClick = newClick;
    e.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    if (e.pointerDrag)
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            e.pointerDrag.Get(), [&](auto& h) { h.OnInitializePotentialDrag(e); });
}

void EventSystem::ProcessMove(PointerEventData& e, GameObject* over) {
    ExitAndEnter(e, over);
}

void EventSystem::ProcessDrag(PointerEventData& e) {
    if (!e.IsPointerMoving() || !e.pointerDrag) return;
    if (!e.dragging) {
        float threshold = static_cast<float>(pixelDragThreshold);
        // Measured from the press, not from the last frame, so slow movement adds up. Squares
        // avoid a root: with a threshold of 10, a move of (6, 8) gives 100 against 100 and starts
        // the drag.
        bool start = !e.useDragThreshold ||
                     (e.pressPosition - e.position).SqrMagnitude() >= threshold * threshold;
        if (!start) return;
        ExecuteEvents::Execute<IBeginDragHandler>(e.pointerDrag.Get(),
                                                  [&](auto& h) { h.OnBeginDrag(e); });
        e.dragging = true;
    }
    // When another object takes the drag, say a scrolling list around a button, the pressed one
    // gets its up now and loses the click. Clearing pointerPress keeps Release from sending a
    // second up. If both are the same object, the click stays possible.
    if (e.pointerPress != e.pointerDrag) {
        ExecuteEvents::Execute<IPointerUpHandler>(e.pointerPress.Get(),
                                                  [&](auto& h) { h.OnPointerUp(e); });
        e.eligibleForClick = false;
        e.pointerPress.Reset();
        e.rawPointerPress.Reset();
    }
    if (e.pointerDrag)
        ExecuteEvents::Execute<IDragHandler>(e.pointerDrag.Get(), [&](auto& h) { h.OnDrag(e); });
}

void EventSystem::Release(PointerEventData& e, GameObject* over, bool cancelled) {
    // The last stretch of movement reaches the drag before it ends.
    if (!cancelled) ProcessDrag(e);
    ExecuteEvents::Execute<IPointerUpHandler>(e.pointerPress.Get(),
                                              [&](auto& h) { h.OnPointerUp(e); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // A click needs the release to be over the same click handler as the press; sliding off and
    // back still counts. It is sent after the up and before the end of a drag.
    if (!cancelled && e.pointerClick && e.pointerClick.Get() == clickHandler && e.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(e.pointerClick.Get(),
                                                     [&](auto& h) { h.OnPointerClick(e); });
    e.eligibleForClick = false;
    e.pointerPress.Reset();
    e.rawPointerPress.Reset();
    e.pointerClick.Reset();
    // pointerDrag alone only means a drag could have started; OnEndDrag is sent just to those that
    // got OnBeginDrag.
    if (e.pointerDrag && e.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(e.pointerDrag.Get(),
                                                [&](auto& h) { h.OnEndDrag(e); });
    e.dragging = false;
    e.pointerDrag.Reset();
    // A finished touch hovers over nothing, so everything it had entered gets its exit.
    ExitAndEnter(e, nullptr);
}

void EventSystem::ProcessScroll() {
    Input& input = engine_.Service<Input>();
    Vector2 wheel = input.mouseScrollDelta();
    if (wheel.SqrMagnitude() <= 0) return;
    // A separate event rather than an entry in pointers_, so scrolling neither creates a pointer
    // nor disturbs a press in progress.
    PointerEventData e;
    e.pointerId = 0;
    e.position = input.mousePosition();
    e.scrollDelta = wheel;
    auto hits = RaycastAll(e.position);
    e.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(e.pointerCurrentRaycast.gameObject.Get(),
                                                    [&](auto& h) { h.OnScroll(e); });
}

}  // namespace engine
