#pragma once
// The circular reveal a fill mask runs: a disc in the region's colour grows from the tap point
// and is seen only through the region's shape. The painting screen makes it (CWSVGMask's
// MakeFillMask hook); over a background picture it cuts its shape out of a covering overlay
// instead of drawing its colour.
#include <functional>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "painting/ColorRules.h"

namespace Calderwyn {

class FillReveal : public engine::Behaviour {
  public:
    // Starts the reveal from where the object stands. `MaxDistance` is the squared distance
    // from there to the region's farthest point; a quick fill ends at once, calling back
    // before it returns. A reveal still running is ended first, its callback included.
    virtual void StartMask(float MaxDistance, Color color, std::function<void()> callBackFunction,
                           bool quickfill) = 0;
    // The overlay the disc cuts over a background picture: its colour, the area it covers and
    // where the unpainted-area pattern it carries (none: plain) starts its tiles, both in the
    // parent mask's local space.
    virtual void SetCover(Color color, engine::Rect area, engine::SpritePtr pattern,
                          engine::Vector2 tileOrigin) = 0;
    // Ends a running reveal at once, its callback included; nothing when none runs.
    virtual void Finish() = 0;
    // Drops a running reveal without its callback (the picture it belonged to is gone).
    virtual void Cancel() = 0;
    // Whether the disc cuts the overlay rather than drawing its colour.
    virtual bool CutsOut() const = 0;
};

}  // namespace Calderwyn
