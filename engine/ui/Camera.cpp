/*
 * Maps between world units and screen pixels for an orthographic view, and keeps enabled cameras
 * registered with the UI system so that one can be found by tag. Both conversions go through
 * pixelRect and UnitsPerPixel, so they follow the current screen size. A view without height gives
 * fallback values instead of a division by zero.
 */
#include "engine/ui/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UISystem.h"

namespace engine {

Camera* Camera::main() {
    for (auto& ref : UISystem::Get().Cameras())
        if (Camera* c = ref.Get();
            c && c->IsActiveAndEnabled() && c->gameObject()->tag == "MainCamera")
            return c;
    return nullptr;
}

void Camera::OnEnable() {
    UISystem::Get().Register(this);
}
void Camera::OnDisable() {
    UISystem::Get().Unregister(this);
}

Rect Camera::pixelRect() const {
    auto& s = Screen::Get();
    float w = static_cast<float>(s.width()), h = static_cast<float>(s.height());
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

float Camera::UnitsPerPixel() const {
    Rect r = pixelRect();
    return r.height > 0 ? 2 * orthographicSize / r.height : 0.0f;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Rect r = pixelRect();
    float upp = UnitsPerPixel();
    if (upp <= 0) return {};
    return {r.x + r.width / 2 + (world.x - position.x) / upp,
            r.y + r.height / 2 + (world.y - position.y) / upp, world.z - position.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Rect r = pixelRect();
    float upp = UnitsPerPixel();
    return {position.x + (screen.x - r.x - r.width / 2) * upp,
            position.y + (screen.y - r.y - r.height / 2) * upp, position.z + screen.z};
}

}  // namespace engine
