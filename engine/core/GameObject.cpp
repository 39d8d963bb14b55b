/*
 * Keeps the scene tree consistent while objects are created, moved, switched on and off, and given
 * components. Outside a move, an object is owned by a single list, its parent's children or its
 * scene's roots, and SiblingList picks which. SetActive and SetParent compare activeInHierarchy
 * before and after the change and start OnHierarchyActivation only when it differs. Waking
 * components, stopping routines and destroying are handed to the running engine.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Engine.h"
#include "engine/core/ObjectCount.h"
#include "engine/log/Guard.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
// Counts creations of objects and components together; destruction does not lower it here.
std::atomic<long> made{0};
}  // namespace

// Relaxed order is enough because the number stands alone: no other data is published through it.
long ObjectsMade() {
    return made.load(std::memory_order_relaxed);
}

// A new object has no components yet, so no callback runs here. The raw pointer is taken before
// ownership moves into the list, and the caller gets it without owning it.
GameObject* GameObject::Create(std::string name, GameObject* parent) {
    Engine& engine = Engine::Get();
    made.fetch_add(1, std::memory_order_relaxed);
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(std::move(object));
    } else {
        Scene* scene = engine.Scenes().CreationScene();
        // Only roots store their scene; a child keeps null here and GetScene climbs to the root
        // for the answer.
        raw->scene_ = scene;
        scene->roots_.push_back(std::move(object));
    }
    return raw;
}

GameObject::~GameObject() {
    // Children and components go with their parent; their lifetimes end with them.
    children_.clear();
    // Clearing by hand puts the children first. Left to member destruction, which runs in reverse
    // order of declaration, the components would go before them.
    components_.clear();
}

// Walks up to the root on each call, as nothing is cached: one inactive ancestor is enough to give
// false.
bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

// Under an inactive parent this changes just the flag: both readings are false, so no callback
// runs until the parent itself is switched on.
void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    bool was = activeInHierarchy();
    activeSelf_ = active;
    bool now = activeInHierarchy();
    if (was != now) OnHierarchyActivation(now);
}

void GameObject::OnHierarchyActivation(bool nowActive) {
    Engine& engine = Engine::Get();
    // Indexed, with the size read again each turn, because a callback may attach a component and
    // reallocate the list.
    for (size_t i = 0; i < components_.size(); ++i) {
        if (activeInHierarchy() != nowActive) return;  // a callback changed it back
        Component& c = *components_[i];
        if (!c.Alive()) continue;
        if (nowActive) {
            engine.WakeComponent(c);
        } else {
            // Routines stop even for a component that never had its OnEnable, and before OnDisable
            // runs.
            engine.Routines().StopOwnedBy(&c);
            if (c.onEnableCalled_) {
                // Cleared before the callback, so a nested activation change made inside OnDisable
                // cannot deliver it twice.
                c.onEnableCalled_ = false;
                Guarded("OnDisable", [&] { c.OnDisable(); });
            }
        }
    }
    // The children as they were: a child that moves itself among its siblings (or away) in
    // its OnEnable must not make the walk skip or repeat one.
    std::vector<Ref<GameObject>> children;
    children.reserve(children_.size());
    for (auto& child : children_) children.emplace_back(child.get());
    for (auto& ref : children) {
        GameObject* child = ref.Get();
        // A child that is off by its own flag was inactive before and remains so, which means its
        // whole subtree hears nothing. The last test ends the walk's effect once a callback has
        // flipped this object back.
        if (child && child->parent_ == this && child->activeSelf_ &&
            activeInHierarchy() == nowActive)
            child->OnHierarchyActivation(nowActive);
    }
}

// The owner, the list entry and the version are set before OnAttached, so the hook already finds
// the component in its object. On an inactive object the wake-up is left to a later
// OnHierarchyActivation.
Component* GameObject::Attach(std::unique_ptr<Component> component) {
    made.fetch_add(1, std::memory_order_relaxed);
    Component* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    ++componentsVersion_;
    raw->OnAttached();
    if (activeInHierarchy()) Engine::Get().WakeComponent(*raw);
    return raw;
}

Scene* GameObject::GetScene() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->scene_;
}

// Gives the live owning list, not a copy; a reference to it should not be kept across a change of
// parent.
std::vector<std::unique_ptr<GameObject>>& GameObject::SiblingList() const {
    if (parent_) return parent_->children_;
    return GetScene()->roots_;
}

// The caller receives the only owning pointer and must store it in a list, or the object dies with
// it. parent_ and scene_ still hold their old values on return, and the object must be in its
// sibling list beforehand.
std::unique_ptr<GameObject> GameObject::Detach() {
    auto& list = SiblingList();
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    return self;
}

void GameObject::SetParent(GameObject* parent, int siblingIndex) {
    // Moved out of a subtree that is going, it would be left behind half destroyed.
    if (destroying_) {
        Log::Error("SetParent: '" + name_ + "' is being destroyed and stays where it is");
        return;
    }
    // Such a move would close a loop in the parent chain: the upward walks would never end and the
    // objects would own each other.
    if (parent == this || (parent && parent->IsChildOf(this))) {
        Log::Error("SetParent: '" + name_ + "' cannot be placed under its own subtree");
        return;
    }
    // Activity and scene are both read through the old parent chain, so they must be taken before
    // the object is detached.
    bool was = activeInHierarchy();
    Scene* scene = GetScene();
    std::unique_ptr<GameObject> self = Detach();
    std::vector<std::unique_ptr<GameObject>>* list;
    if (parent) {
        parent_ = parent;
        scene_ = nullptr;
        list = &parent->children_;
    } else {
        parent_ = nullptr;
        scene_ = scene;
        list = &scene->roots_;
    }
    // The index counts the list without the object. With A, B, C, moving A to index 1 under the
    // same parent leaves B, C and gives B, A, C; index 9 is cut to 2, the end.
    size_t at =
        siblingIndex < 0 ? list->size() : std::min(static_cast<size_t>(siblingIndex), list->size());
    list->insert(list->begin() + static_cast<long>(at), std::move(self));
    // Runs for a mere reorder under the same parent too, and ahead of any activation callbacks.
    // Components of descendants are not told.
    for (size_t i = 0; i < components_.size(); ++i)
        if (components_[i]->Alive()) components_[i]->OnTransformParentChanged();
    bool now = activeInHierarchy();
    if (was != now) OnHierarchyActivation(now);
}

GameObject* GameObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

int GameObject::SiblingIndex() const {
    auto& list = SiblingList();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

// The index is the final position. Moving A to 2 in A, B, C, D first leaves B, C, D, then gives B,
// C, A, D. Out-of-range values are clamped, and a move to the current place returns without
// telling the components.
void GameObject::SetSiblingIndex(int index) {
    auto& list = SiblingList();
    int from = SiblingIndex();
    int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to) return;
    auto self = std::move(list[static_cast<size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(self));
    for (size_t i = 0; i < components_.size(); ++i)
        if (components_[i]->Alive()) components_[i]->OnSiblingIndexChanged();
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(SiblingList().size()) - 1);
}

// Each part takes the first child with exactly that name, inactive ones included, and never
// backtracks: with two children "a", "a/b" searches just the first. An empty path gives null,
// while "a/" gives the same as "a".
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* node = this;
    while (!path.empty() && node) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& c : node->children_)
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(node == this ? nullptr : node);
}

// The walk starts at the object itself, so an object counts as its own child; SetParent relies on
// the climb to refuse cycles.
bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

// Null and objects no longer alive are ignored, so callers need no check of their own.
void Destroy(GameObject* object) {
    if (object && object->Alive()) Engine::Get().QueueDestroy(object);
}

void Destroy(Component* component) {
    if (component && component->Alive()) Engine::Get().QueueDestroy(component);
}

void DestroyImmediate(GameObject* object) {
    if (object && object->Alive()) Engine::Get().DestroyNow(object);
}

// Only roots can change scene, so the whole tree above the given object moves along. A root
// already in the persistent scene is left alone.
void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = object;
    while (root->Parent()) root = root->Parent();
    Scene& persistent = Engine::Get().Scenes().Persistent();
    if (root->GetScene() == &persistent) return;
    Engine::Get().Scenes().MoveRoot(root, persistent);
}

}  // namespace engine
