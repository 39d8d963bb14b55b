#pragma once
// Generated meshes of the 3D scene, centred on the origin unless said.
#include "engine/scene3d/Mesh3D.h"

namespace engine::Primitives {

// A 10 x 10 unit plane in x and z, facing up, 10 x 10 cells, uv 0..1 across.
Mesh3DPtr Plane();
// A box of `size`, one uv square per face.
Mesh3DPtr Box(Vector3 size = {1, 1, 1});
// A quad of 1 x 1 in x and y facing -z (towards a camera in front of it).
Mesh3DPtr Quad();
Mesh3DPtr Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
// Along y, from 0 up to `height`.
Mesh3DPtr Cylinder(float radius, float height, int segments = 16);
// An ornament ball of diameter 1 with its cap and loop on top: sub-mesh 0 the ball, 1 the cap.
Mesh3DPtr Ornament();
// A five-pointed star in x and y, `thickness` deep in z, its points on a circle of `radius`.
Mesh3DPtr Star(float radius = 0.5f, float innerRatio = 0.42f, float thickness = 0.18f);
// The four bars of a picture frame around a w x h window, bars `bar` wide, `depth` deep.
Mesh3DPtr FrameBars(float w, float h, float bar, float depth);

}  // namespace engine::Primitives
