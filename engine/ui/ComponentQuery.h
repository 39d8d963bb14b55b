#pragma once
// Finding components by an interface they implement (layout elements, event handlers,
// raycast filters): GameObject::GetComponent needs a Component-derived type.
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

// Live components of `object` that implement I; with `activeOnly`, only active and enabled ones.
template <class I>
std::vector<I*> ComponentsWith(const GameObject* object, bool activeOnly = true) {
    std::vector<I*> found;
    if (!object) return found;
    for (auto& c : object->Components()) {
        if (!c->Alive()) continue;
        if (activeOnly && !c->IsActiveAndEnabled()) continue;
        if (auto* i = dynamic_cast<I*>(c.get())) found.push_back(i);
    }
    return found;
}

template <class I>
I* ComponentWith(const GameObject* object, bool activeOnly = true) {
    if (!object) return nullptr;
    for (auto& c : object->Components()) {
        if (!c->Alive()) continue;
        if (activeOnly && !c->IsActiveAndEnabled()) continue;
        if (auto* i = dynamic_cast<I*>(c.get())) return i;
    }
    return nullptr;
}

}  // namespace engine
