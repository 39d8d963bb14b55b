#pragma once
// The day texts and marks that the calendar views reuse: the first inactive one of a pool,
// else a new one from its template under `parent`, added to the pool.
#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace daily_pool {

using Maker = std::function<engine::GameObject*(engine::GameObject* parent)>;

engine::GameObject* Take(std::vector<engine::Ref<engine::GameObject>>& pool, const Maker& make,
                         engine::RectTransform* parent);
engine::Text* TakeText(std::vector<engine::Ref<engine::Text>>& pool, const Maker& make,
                       engine::RectTransform* parent);

}  // namespace daily_pool
