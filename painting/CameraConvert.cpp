/*
 * Works out where a UI element stands in the world from its anchored position and its parent,
 * projects that through the camera to the screen, and logs both to two decimals.
 */
#include "painting/CameraConvert.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Calderwyn {

void CameraConvert::Start() {
    if (!Target) {
        engine::Log::Warning("CameraConvert: no target");
        return;
    }
    const engine::Vector2 anchored = Target->anchoredPosition();
    const engine::Vector3 local{anchored.x, anchored.y, 0};
    const engine::RectTransform* parent = Target->parent();
    // With no parent, the anchored position itself counts as the world position.
    const engine::Vector3 world = parent ? parent->TransformPoint(local) : local;
    const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(camera, world);
    engine::Log::Info(fmt::format("wld {:.2f} {:.2f}", world.x, world.y));
    engine::Log::Info(fmt::format("sld {:.2f} {:.2f}", screen.x, screen.y));
}

}  // namespace Calderwyn
