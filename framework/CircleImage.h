#pragma once
// A disc or ring over the rect's width (radius = width * pivot x), partly drawn by
// fillPercent in whole segments; hits only inside its shape when it has a sprite.
#include <vector>

#include "framework/BaseImage.h"

class CircleImage : public BaseImage {
  public:
    float fillPercent = 1;
    bool fill = true;
    float thickness = 5;
    int segements = 20;
    std::vector<engine::Vector3> innerVertices, outterVertices;

    void Update() override;
    bool IsRaycastLocationValid(engine::Vector2 screenPoint,
                                const engine::Camera* eventCamera) const override;
    // Odd crossings over the inner and then the outer polygon: inside the ring or the disc.
    static bool Contains(engine::Vector2 p, const std::vector<engine::Vector3>& outterVertices,
                         const std::vector<engine::Vector3>& innerVertices);
    static void RayCrossing(engine::Vector2 p, const std::vector<engine::Vector3>& vertices,
                            int& crossNumber);

  protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;
};
