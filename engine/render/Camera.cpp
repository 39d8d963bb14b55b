/*
 * Keeps the engine's list of enabled cameras and converts between world units and pixels. OnEnable
 * and OnDisable maintain the list that All and main read. The conversions start from pixelRect,
 * which takes its size from the camera's target or else the screen, so they follow a resize
 * without any cached state.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/CameraTarget.h"
#include "engine/render/Screen.h"

namespace engine {

CameraList::CameraList(Engine&) {}

// Drops references whose camera is gone before handing out the live list. Enabling or disabling a
// camera while looping over it can invalidate the loop's iterators.
const std::vector<Ref<Camera>>& Camera::All() {
    auto& list = Engine::Get().Service<CameraList>().cameras;
    std::erase_if(list, [](const Ref<Camera>& r) { return !r.Get(); });
    return list;
}

Camera* Camera::main() {
    for (auto& ref : All())
        if (Camera* c = ref.Get();
            c && c->IsActiveAndEnabled() && c->gameObject()->tag == "MainCamera")
            return c;
    return nullptr;
}

void Camera::OnEnable() {
    auto& list = Engine::Get().Service<CameraList>().cameras;
    // A camera enabled again while still listed keeps its place and is not added twice.
    if (std::none_of(list.begin(), list.end(), [this](auto& r) { return r.Get() == this; }))
        list.emplace_back(this);
}
void Camera::OnDisable() {
    std::erase_if(Engine::Get().Service<CameraList>().cameras,
                  [this](const Ref<Camera>& r) { return r.Get() == this || !r.Get(); });
}

CameraTarget* Camera::target() const {
    auto* t = gameObject()->GetComponent<CameraTarget>();
    return t && t->enabled() && t->target ? t : nullptr;
}

RenderTexture* Camera::targetTexture() const {
    CameraTarget* t = target();
    return t ? t->target.get() : nullptr;
}

Rect Camera::pixelRect() const {
    float w, h;
    if (RenderTexture* t = targetTexture()) {
        w = static_cast<float>(t->width()), h = static_cast<float>(t->height());
    } else {
        auto& s = Screen::Get();
        w = static_cast<float>(s.width()), h = static_cast<float>(s.height());
    }
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

float Camera::UnitsPerPixel() const {
    Rect r = pixelRect();
    // The view is 2 * orthographicSize units high: size 5 on 1000 pixels gives 0.01 units per
    // pixel. An empty viewport gives 0, which WorldToScreenPoint must not divide by.
    return r.height > 0 ? 2 * orthographicSize / r.height : 0.0f;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Rect r = pixelRect();
    float upp = UnitsPerPixel();
    if (upp <= 0) return {};
    // The camera's position maps to the centre of its viewport; at 0.01 units per pixel, a point 1
    // unit to the right lands 100 pixels right of it.
    return {r.x + r.width / 2 + (world.x - position.x) / upp,
            r.y + r.height / 2 + (world.y - position.y) / upp, world.z - position.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Rect r = pixelRect();
    float upp = UnitsPerPixel();
    // The inverse of WorldToScreenPoint. With an empty viewport the scale is 0, so x and y are the
    // camera's own.
    return {position.x + (screen.x - r.x - r.width / 2) * upp,
            position.y + (screen.y - r.y - r.height / 2) * upp, position.z + screen.z};
}

}  // namespace engine
