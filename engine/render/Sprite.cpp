/*
 * Turns a rectangle of texture pixels into mesh data in units around a pivot. Construction stores
 * the rectangle and builds a quad through OverrideGeometry, which converts pixel positions and
 * derives uvs; SetGeometry instead takes arrays that are already converted. Both check their input
 * before touching the stored arrays, so a refused call leaves the old mesh whole. Bounds are kept
 * apart from the geometry and don't follow it.
 */
#include "engine/render/Sprite.h"

#include <cmath>

#include "engine/log/Log.h"

namespace engine {

// A pixelsPerUnit that is not above 0 becomes 100, which keeps the later divisions by it defined.
Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
               float pixelsPerUnit, Vector4 border)
    : name_(std::move(name)),
      texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100),
      border_(border) {
    // Runs after the initialisers because it reads the texture, rect, pivot and scale.
    OverrideGeometry({{0, 0}, {0, rect.height}, {rect.width, rect.height}, {rect.width, 0}},
                     {0, 1, 2, 2, 3, 0});
}

std::shared_ptr<Sprite> Sprite::Create(std::string name, std::shared_ptr<Texture> texture,
                                       Rect rect, Vector2 pivot, float pixelsPerUnit,
                                       Vector4 border) {
    return std::make_shared<Sprite>(std::move(name), std::move(texture), rect, pivot, pixelsPerUnit,
                                    border);
}

Vector2 Sprite::boundsCenter() const {
    if (bounds_) return bounds_->first;
    // A 100x50 rect with its pivot at (0, 0) and 100 pixels per unit is centred at (0.5, 0.25).
    return (rect_.size() / 2 - pivot_) / pixelsPerUnit_;
}

Vector2 Sprite::boundsSize() const {
    return bounds_ ? bounds_->second : rect_.size() / pixelsPerUnit_;
}

bool Sprite::SetBounds(Vector2 center, Vector2 size) {
    // The finite test is needed for NaN, which would pass the comparisons with 0 below.
    bool finite = std::isfinite(center.x) && std::isfinite(center.y) && std::isfinite(size.x) &&
                  std::isfinite(size.y);
    if (!finite || size.x < 0 || size.y < 0) {
        Log::Error("Sprite " + name_ + ": bounds must be finite with a size of at least 0, kept");
        return false;
    }
    bounds_ = {center, size};
    return true;
}

Rect Sprite::outerUV() const {
    if (!texture_ || texture_->width() <= 0 || texture_->height() <= 0) return {0, 0, 1, 1};
    float w = static_cast<float>(texture_->width()), h = static_cast<float>(texture_->height());
    // In a 256x128 texture, a rect at (64, 32) sized 128x64 gives (0.25, 0.25, 0.5, 0.5).
    return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

bool Sprite::OverrideGeometry(const std::vector<Vector2>& pixelVertices,
                              const std::vector<std::uint32_t>& triangles) {
    for (auto i : triangles)
        if (i >= pixelVertices.size()) {
            Log::Error("Sprite " + name_ + ": triangle index out of range, geometry kept");
            return false;
        }
    Rect uvRect = outerUV();
    std::vector<Vector2> verts, uvs;
    for (auto p : pixelVertices) {
        verts.push_back((p - pivot_) / pixelsPerUnit_);
        // Position within the rect as a fraction, then mapped into the rect's uvs; an empty side
        // gives 0 instead of a division by zero.
        float u = rect_.width > 0 ? p.x / rect_.width : 0,
              v = rect_.height > 0 ? p.y / rect_.height : 0;
        uvs.push_back({uvRect.x + u * uvRect.width, uvRect.y + v * uvRect.height});
    }
    vertices_ = std::move(verts);
    uv_ = std::move(uvs);
    triangles_ = triangles;
    // Colours and second uvs are per vertex, so the old ones can't be kept for a new vertex list.
    colors_.clear();
    uv2_.clear();
    return true;
}

bool Sprite::SetGeometry(std::vector<Vector2> vertices, std::vector<Vector2> uv,
                         std::vector<std::uint32_t> triangles, std::vector<Color32> colors,
                         std::vector<Vector2> uv2) {
    bool ok = uv.size() == vertices.size() &&
              (colors.empty() || colors.size() == vertices.size()) &&
              (uv2.empty() || uv2.size() == vertices.size());
    // An empty vertex list passes only when there are no triangles either.
    for (auto i : triangles) ok = ok && i < vertices.size();
    if (!ok) {
        Log::Error("Sprite " + name_ + ": geometry arrays do not match, geometry kept");
        return false;
    }
    vertices_ = std::move(vertices);
    uv_ = std::move(uv);
    triangles_ = std::move(triangles);
    colors_ = std::move(colors);
    uv2_ = std::move(uv2);
    return true;
}

}  // namespace engine
