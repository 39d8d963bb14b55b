#pragma once
// A node of a scene: name, layer, tag, active flag, ordered children (sibling order is draw
// order and raycast order) and components. Parents own their children; scenes own roots.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Scene;

class GameObject final : public Object {
  public:
    // A new active object under `parent`, or a root of the scene being built (else of the
    // active scene) when there is no parent.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::string layer = "Default";
    std::string tag = "Untagged";

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    GameObject* Parent() const { return parent_; }
    Scene* GetScene() const;
    // Moves the object under another parent (or to the root of its scene when null),
    // at `siblingIndex` (-1: last). Refused (logged) for an object being destroyed.
    void SetParent(GameObject* parent, int siblingIndex = -1);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    GameObject* Child(int index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // "a/b/c" below this object.
    GameObject* Find(std::string_view path) const;
    bool IsChildOf(const GameObject* ancestor) const;
    // Root first, then children in order.
    template <class F>
    void VisitSubtree(F&& visit, bool includeInactive = true);

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false);
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false);
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // Bumps whenever a component is added or removed, for caches of what an object holds.
    long componentsVersion() const { return componentsVersion_; }

    bool IsDestroying() const { return destroying_; }

  private:
    friend class Engine;
    friend class SceneManager;
    friend class Scene;
    explicit GameObject(std::string name) : name_(std::move(name)) {}
    Component* Attach(std::unique_ptr<Component> component);
    void OnHierarchyActivation(bool nowActive);
    std::unique_ptr<GameObject> Detach();
    std::vector<std::unique_ptr<GameObject>>& SiblingList() const;

    std::string name_;
    bool activeSelf_ = true;
    bool destroying_ = false;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // for roots; children ask their root
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    long componentsVersion_ = 0;
};

// Destroys the object (its subtree) or component at the end of this frame; until then it
// stays in its parent, and look-ups by name (Find, Scene::Find) still find it.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Destroys at once: OnDisable and OnDestroy run and the object leaves its parent before this
// returns, so a look-up by name right after it finds only a child built in its place. Avoid
// inside callbacks of the object itself.
void DestroyImmediate(GameObject* object);
// Keeps a root object (or the root of the given object) alive across scene changes.
void DontDestroyOnLoad(GameObject* object);

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    return static_cast<T*>(Attach(std::move(component)));
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && t->Alive()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && t->Alive()) found.push_back(t);
    return found;
}

template <class F>
void GameObject::VisitSubtree(F&& visit, bool includeInactive) {
    if (!includeInactive && !activeInHierarchy()) return;
    visit(*this);
    for (size_t i = 0; i < children_.size(); ++i)
        children_[i]->VisitSubtree(visit, includeInactive);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) {
    T* found = nullptr;
    VisitSubtree(
        [&](GameObject& o) {
            if (!found) found = o.GetComponent<T>();
        },
        includeInactive);
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) {
    std::vector<T*> found;
    VisitSubtree(
        [&](GameObject& o) {
            for (auto* t : o.GetComponents<T>()) found.push_back(t);
        },
        includeInactive);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
}

}  // namespace engine
