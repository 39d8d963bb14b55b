#pragma once
// Hit-tests the graphics of its canvas: every raycast target whose rect holds the point and
// that no mask, canvas group or validity hook rejects, front (last drawn) first.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/EventData.h"

namespace engine {

class Canvas;
class Graphic;

class GraphicRaycaster : public Behaviour {
  public:
    bool ignoreReversedGraphics = true;

    Canvas* canvas() const;
    Camera* eventCamera() const;
    // Appends this canvas's hits at `screenPoint`, front first.
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const;
    // Graphics of the canvas in draw order, with their depth (the index).
    std::vector<Graphic*> DrawOrder() const;
    // Overlay canvases come before camera and world canvases; then higher sorting orders.
    int renderOrderPriority() const;
    int sortOrderPriority() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
