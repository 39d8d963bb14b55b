#pragma once
// A sprite: a rectangle of a texture with pivot, pixels per unit, borders (for sliced images)
// and optional geometry of its own.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

class Sprite {
  public:
    // `rect` in texture pixels; `pivot` in pixels from the rect's lower-left corner; `border`
    // left, bottom, right, top in pixels (for sliced images).
    Sprite(std::string name, std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
           float pixelsPerUnit = 100, Vector4 border = {});
    static std::shared_ptr<Sprite> Create(std::string name, std::shared_ptr<Texture> texture,
                                          Rect rect, Vector2 pivot, float pixelsPerUnit = 100,
                                          Vector4 border = {});

    const std::string& name() const { return name_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    Rect rect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    Vector4 border() const { return border_; }
    // Bounds in units, relative to the pivot: centre and size. Those set with SetBounds
    // (a mesh sprite's own, kept through bundles), else the rect's.
    Vector2 boundsCenter() const;
    Vector2 boundsSize() const;
    Vector2 boundsExtents() const { return boundsSize() / 2; }
    // False (bounds kept, logged) for a negative or non-finite size or centre.
    bool SetBounds(Vector2 center, Vector2 size);
    // The sprite's rect in the texture, as uvs; the whole square without a texture.
    Rect outerUV() const;

    // Geometry in units relative to the pivot, with uvs and triangles. A new sprite is a quad.
    const std::vector<Vector2>& vertices() const { return vertices_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    const std::vector<Vector2>& uv2() const { return uv2_; }
    const std::vector<Color32>& colors() const { return colors_; }
    const std::vector<std::uint32_t>& triangles() const { return triangles_; }
    // Vertices in sprite pixels from the rect's lower-left corner, as the sprite API takes
    // them; uvs follow from the texture rect. False (nothing changed) when an index is bad.
    bool OverrideGeometry(const std::vector<Vector2>& pixelVertices,
                          const std::vector<std::uint32_t>& triangles);
    // Geometry already in units, with its own uvs and optional colours and second uvs.
    bool SetGeometry(std::vector<Vector2> vertices, std::vector<Vector2> uv,
                     std::vector<std::uint32_t> triangles, std::vector<Color32> colors = {},
                     std::vector<Vector2> uv2 = {});

  private:
    std::string name_;
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
    Vector4 border_;
    std::optional<std::pair<Vector2, Vector2>> bounds_;  // centre, size
    std::vector<Vector2> vertices_, uv_, uv2_;
    std::vector<Color32> colors_;
    std::vector<std::uint32_t> triangles_;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
