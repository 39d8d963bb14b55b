#pragma once
// Components that can veto a raycast hit on their object or below it (masks, canvas groups,
// game code).
#include "engine/core/Math.h"

namespace engine {

class Camera;

class ICanvasRaycastFilter {
  public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;
};

// Components next to a graphic that change its mesh after it is populated.
class VertexHelper;
class IMeshModifier {
  public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vh) = 0;
};

}  // namespace engine
