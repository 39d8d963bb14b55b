#include "engine/ui/CachedSubtree.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

std::vector<CachedSubtree*>& CachedSubtree::All() {
    // Main thread only, like the objects; a handful at most, so a list beats a map. Never
    // freed, so that a cache destroyed at exit still finds it.
    static auto* all = new std::vector<CachedSubtree*>;
    return *all;
}

void CachedSubtree::OnAttached() {
    All().push_back(this);
}

CachedSubtree::~CachedSubtree() {
    std::erase(All(), this);
}

void CachedSubtree::NoteChange(const GameObject* object) {
    const auto& all = All();
    if (all.empty()) return;
    for (const GameObject* o = object; o; o = o->Parent())
        for (CachedSubtree* c : all)
            if (c->gameObject() == o) ++c->version_;
}

}  // namespace engine
