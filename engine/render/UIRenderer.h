#pragma once
// Draws canvases: each root canvas's subtree in hierarchy (sibling) order, nested canvases
// that override sorting after their root's own content by sorting order. RectMask2D clips in
// the shader; Mask writes its graphic's shape into the stencil buffer, nested masks counting
// up in the low five bits, and an inverse mask setting one of the top three bits so that what
// it covers is cut where the shape is. Canvas-group alpha multiplies every graphic below it.
#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Painter.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class Camera;

class UIRenderer {
  public:
    explicit UIRenderer(Painter& painter) : painter_(painter) {}
    // Draws one root canvas into the bound framebuffer of `targetWidth` x `targetHeight`
    // pixels. The stencil buffer must be clear.
    void DrawCanvas(Canvas& root, int targetWidth, int targetHeight);
    // Forgets GPU meshes of graphics not drawn since the last call.
    void EndFrame();

  private:
    struct State {
        ClipState clip;
        int level = 0;        // nested stencil masks
        int inverseBits = 0;  // the bits inverse masks above have set
        int inverseDepth = 0;
    };
    struct Cached {
        // Whose mesh this is: a graphic made later at a freed one's address is someone else.
        std::shared_ptr<const Lifetime> owner;
        GpuMesh mesh;
        long rebuild = -1;
        long epoch = -1;
        float key[6] = {};
        Texture* texture = nullptr;
        bool seen = false;
    };
    void Walk(GameObject* object, State state, Canvas& root, std::vector<Canvas*>& deferred);
    void DrawGraphic(Graphic& graphic, const State& state, bool maskWrite);
    void ApplyStencil(const State& state);
    float PixelsPerUnit(Graphic& graphic) const;

    Painter& painter_;
    std::unordered_map<const Graphic*, std::unique_ptr<Cached>> cache_;
    float worldToPixel_ = 1;
};

}  // namespace engine
