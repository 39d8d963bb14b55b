#pragma once
// A perspective camera of the 3D scene. It draws to the screen under the UI, or into its
// target when it has one; both have a 24-bit depth buffer. Screen points are pixels from the
// lower-left corner, as the input reports them.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Matrix4.h"
#include "engine/render/RenderTexture.h"

namespace engine {

struct Ray {
    Vector3 origin, direction;  // direction of unit length
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera3D : public Behaviour {
  public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Color backgroundColor{0.05f, 0.05f, 0.08f, 1};
    bool clearColor = true;
    float depth = 0;
    RenderTexturePtr targetTexture;  // null: the screen

    // The first enabled camera on an object tagged "MainCamera", else the first enabled one.
    static Camera3D* main();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    Matrix4 viewMatrix() const;
    Matrix4 projectionMatrix() const;
    Ray ScreenPointToRay(Vector2 screen) const;
    // x, y in pixels, z the distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
