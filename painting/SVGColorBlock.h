#pragma once
// One fillable region of a layer: the triangles of one colour joined through shared vertex
// indices, with its outline, label point and mask mesh. Label searches on worker threads write
// the point and radius while the main thread polls the radius, so those two are atomics: the
// point is stored first and the radius published with release ordering.
#include <atomic>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "painting/ColorRules.h"

namespace Calderwyn {

class CWSVGIMAGE;
class SVGColorBlock;
class SVGColorGroup;

// One vertex of a layer's sprite.
struct SVGVertices {
    float vx = 0, vy = 0;    // the raw sprite vertex
    engine::Vector2 vector;  // the vertex in layer coordinates
    Color c;
    int Index = 0;
    SVGColorBlock* block = nullptr;  // the region that owns it
};

struct SVGTriangle {
    SVGVertices* ListTriangle[3] = {nullptr, nullptr, nullptr};

    // True when some corner shares its Index with a corner of `point`.
    bool CantainOtherPoint(const SVGTriangle& point) const;
};

// A directed outline edge.
struct SVGVerticesPair {
    SVGVertices* v1 = nullptr;
    SVGVertices* v2 = nullptr;
};

class SVGColorBlock {
  public:
    int BlockID = 0;

    engine::Vector2 dotPos() const {
        return {dotX_.load(std::memory_order_relaxed), dotY_.load(std::memory_order_relaxed)};
    }
    // Acquire: a radius above 0 makes the point stored before it visible.
    float dotRadius() const { return dotRadius_.load(std::memory_order_acquire); }
    // The point first, then the radius with release ordering.
    void SetDot(engine::Vector2 pos, float radius);
    void SetDotPos(engine::Vector2 pos);
    void SetDotRadius(float radius) { dotRadius_.store(radius, std::memory_order_release); }

    CWSVGIMAGE* Image = nullptr;
    std::vector<SVGTriangle> ListPoint;
    SVGColorGroup* group = nullptr;
    std::vector<SVGVerticesPair> ListPair;
    bool Flag_Color = false;
    bool Flag_Coloring = false;
    bool Flag_ColorMask = false;
    float coloring_Alpha = 0;
    float alpha = 0;
    engine::Ref<engine::GameObject> TextObject;
    float MaxCircle = 0;
    std::vector<engine::Vector2> vectorsMask;
    // 32-bit, so that a region of a layer beyond 65,536 vertices keeps its mesh.
    std::vector<std::uint32_t> trianglesMask;
    std::vector<engine::Vector2> ArrayVectorMask;
    std::vector<std::uint32_t> ArrayTrianglesMask;

    bool IsDone() const { return Flag_Color || Flag_Coloring; }
    bool FindPoint(const SVGTriangle& point) const;
    void AddPoint(const SVGTriangle& point);
    void AddOtherBlockPoint(const SVGColorBlock& block);
    void CalcMaxCircle();

  private:
    std::atomic<float> dotX_{0}, dotY_{0}, dotRadius_{0};
};

}  // namespace Calderwyn
