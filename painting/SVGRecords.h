#pragma once
// The small records of a picture: the kinds of sprite in a bundle, dot markers, scan spans and
// the clipping prototype's vertex.
#include "engine/core/Math.h"

namespace Calderwyn {

enum class SVGType : int { Color = 0, Line = 1, Bg = 2 };

struct DotData {
    engine::Vector2 position;
    float side = 0;
};

struct LineDataX {
    float X = 0, MinY = 0, MaxY = 0;
};

struct LineDataY {
    float Y = 0, MinX = 0, MaxX = 0;
};

struct Vert {
    engine::Vector3 Position;
    engine::Color color;
    engine::Vector2 uv;
};

// One outline edge as the parallel jobs see it: plain points copied out of the region model.
struct strPair {
    engine::Vector2 v1, v2;
};

}  // namespace Calderwyn
