#pragma once
// The root of a piece of UI. A root canvas in screen space is sized to the screen divided by
// its scale factor (set by a CanvasScaler): overlay canvases use screen pixels as world
// units; camera canvases sit in front of their camera and fill its view. World-space canvases
// keep the rect they were given.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Behaviour {
  public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;  // a nested canvas with its own sorting order
    Ref<Camera> worldCamera;
    float planeDistance = 100;
    float referencePixelsPerUnit = 100;

    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float scale);

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // The canvas whose sorting order applies: this when it is a root or overrides sorting.
    Canvas* sortingCanvas();
    // The camera that converts screen points for this canvas; null for overlay canvases and
    // for camera canvases without a camera (which then behave as overlays).
    Camera* EventCamera();
    RenderMode EffectiveMode();

    // Sizes and places a root canvas for the current screen.
    void FitToScreen();
    // Layout and graphic rebuild now instead of waiting for the frame pass.
    static void ForceUpdateCanvases();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    float scaleFactor_ = 1;
};

// The nearest enabled canvas at or above an object.
Canvas* CanvasOf(const GameObject* object);

}  // namespace engine
