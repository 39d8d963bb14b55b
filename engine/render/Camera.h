#pragma once
// A minimal orthographic camera for camera-space and world-space canvases: it maps world
// points to pixels of the screen, or of its target when it has one (a CameraTarget), and
// back. The scene has no transforms, so the camera holds its own position; it looks down +z.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;
class CameraTarget;
class Engine;
class RenderTexture;

// The enabled cameras of an engine, in the order they were enabled.
struct CameraList {
    explicit CameraList(Engine&);
    std::vector<Ref<Camera>> cameras;
};

class Camera : public Behaviour {
  public:
    Vector3 position{0, 0, -10};
    bool orthographic = true;
    float orthographicSize = 5;  // half the view height in world units
    Rect rect{0, 0, 1, 1};       // normalised viewport
    float depth = 0;

    // The main camera: the first enabled camera on an object tagged "MainCamera".
    static Camera* main();
    // Every enabled camera of the running engine.
    static const std::vector<Ref<Camera>>& All();
    // Its enabled CameraTarget with a texture, or null when it draws to the screen.
    CameraTarget* target() const;
    // The target it draws into, or null when it draws to the screen.
    RenderTexture* targetTexture() const;

    Rect pixelRect() const;
    float aspect() const;
    int pixelWidth() const { return static_cast<int>(pixelRect().width); }
    int pixelHeight() const { return static_cast<int>(pixelRect().height); }
    // z of the result: distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // z of the input: distance in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // World units per screen pixel.
    float UnitsPerPixel() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
