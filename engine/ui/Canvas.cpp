/*
 * Finds which canvas governs an object and fits root canvases to the screen or to a camera's view.
 * Root, sorting and mode queries climb the parents anew on each call and skip disabled canvases,
 * so switching one on or off changes the answers at once. FitToScreen builds on them: it lets the
 * scaler act first, then writes the rect transform from the resulting scale factor.
 */
#include "engine/ui/Canvas.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CachedSubtree.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

Canvas* CanvasOf(const GameObject* object) {
    for (const GameObject* o = object; o; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

void Canvas::Awake() {
    if (!gameObject()->GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    UISystem::Get().Register(this);
    CachedSubtree::NoteChange(gameObject());
    if (isRootCanvas()) FitToScreen();
}

void Canvas::OnDisable() {
    UISystem::Get().Unregister(this);
    CachedSubtree::NoteChange(gameObject());
}

// Written as a negated test so that NaN is refused along with zero and negatives; FitToScreen
// divides by this value.
void Canvas::SetScaleFactor(float scale) {
    if (!(scale > 0)) {
        Log::Error("Canvas scale factor " + std::to_string(scale) + " is not valid");
        return;
    }
    scaleFactor_ = scale;
}

bool Canvas::isRootCanvas() const {
    GameObject* p = gameObject() ? gameObject()->Parent() : nullptr;
    return CanvasOf(p) == nullptr;
}

// Keeps climbing after a match, so it ends with the topmost enabled canvas, where CanvasOf stops
// at the nearest.
Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (GameObject* o = gameObject()->Parent(); o; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) root = c;
    return root;
}

Canvas* Canvas::sortingCanvas() {
    for (GameObject* o = gameObject(); o; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) {
            if (c->overrideSorting || c->isRootCanvas()) return c;
        }
    return this;
}

RenderMode Canvas::EffectiveMode() {
    Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceCamera && !root->worldCamera)
        return RenderMode::ScreenSpaceOverlay;
    return root->renderMode;
}

Camera* Canvas::EventCamera() {
    Canvas* root = rootCanvas();
    switch (EffectiveMode()) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            return root->worldCamera.Get();
        case RenderMode::WorldSpace:
            return root->worldCamera ? root->worldCamera.Get() : Camera::main();
    }
    return nullptr;
}

// On a 1920x1080 overlay with scale factor 2 the rect becomes 960x540 at local scale 2, centred on
// (960, 540), and so still covers every pixel.
void Canvas::FitToScreen() {
    if (!isRootCanvas()) return;
    if (auto* scaler = gameObject()->GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        scaler->Handle();
    RectTransform* rt = RectOf(this);
    if (!rt) return;
    RenderMode mode = EffectiveMode();
    if (mode == RenderMode::WorldSpace) return;
    auto& screen = Screen::Get();
    Vector2 pixels{static_cast<float>(screen.width()), static_cast<float>(screen.height())};
    Vector2 center = pixels / 2;
    float unitsPerPixel = 1;
    Vector3 origin{center.x, center.y, 0};
    if (mode == RenderMode::ScreenSpaceCamera) {
        // Not null here: EffectiveMode gives ScreenSpaceCamera only when the root, which is this
        // canvas, has a camera.
        Camera* cam = worldCamera.Get();
        Rect r = cam->pixelRect();
        pixels = r.size();
        unitsPerPixel = cam->UnitsPerPixel();
        origin = cam->position + Vector3{0, 0, planeDistance};
    }
    // With both anchors on one point the size delta is the whole size, whatever the parent.
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(pixels / scaleFactor_);
    rt->SetLocalScale(
        {unitsPerPixel * scaleFactor_, unitsPerPixel * scaleFactor_, unitsPerPixel * scaleFactor_});
    rt->SetLocalRotation(0);
    rt->SetLocalPosition(origin);
}

void Canvas::ForceUpdateCanvases() {
    UISystem::Get().UpdateCanvases();
}

}  // namespace engine
