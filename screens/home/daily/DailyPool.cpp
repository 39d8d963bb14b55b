/*
 * Reuses pooled objects, with inactivity as the only sign that an entry is free. Neither function
 * activates what it returns, so the caller must do so before the next call or may be handed the
 * same entry again.
 */
#include "screens/home/daily/DailyPool.h"

namespace daily_pool {

engine::GameObject* Take(std::vector<engine::Ref<engine::GameObject>>& pool, const Maker& make,
                         engine::RectTransform* parent) {
    for (auto& ref : pool)
        if (auto* o = ref.Get(); o && !o->activeSelf()) return o;
    if (!make || !parent) return nullptr;
    engine::GameObject* o = make(parent->gameObject());
    if (o) pool.emplace_back(o);
    return o;
}

engine::Text* TakeText(std::vector<engine::Ref<engine::Text>>& pool, const Maker& make,
                       engine::RectTransform* parent) {
    for (auto& ref : pool)
        if (auto* t = ref.Get(); t && !t->gameObject()->activeSelf()) return t;
    if (!make || !parent) return nullptr;
    engine::GameObject* o = make(parent->gameObject());
    auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
    // An object without a Text is not pooled, and the caller gets null.
    if (t) pool.emplace_back(t);
    return t;
}

}  // namespace daily_pool
