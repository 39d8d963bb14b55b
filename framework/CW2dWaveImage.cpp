/*
 * Draws a graphic through a sprite whose geometry callers can replace. Init makes the sprite once
 * from SrcSprite at the rect's size, and CreateMask calls it first in case Start has not run yet.
 * OnPopulateMesh scales the sprite's mesh to the rect, or draws the plain graphic while there is
 * no sprite.
 */
#include "framework/CW2dWaveImage.h"

#include <limits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

void CW2dWaveImage::SetSprite(SpritePtr s) {
    if (s == m_Sprite) return;
    m_Sprite = std::move(s);
    SetAllDirty();
}

void CW2dWaveImage::Start() {
    Init();
}

void CW2dWaveImage::Init() {
    if (flag_init) return;
    flag_init = true;
    m_Sprite.reset();
    if (SrcSprite) {
        Rect r = rectTransform()->rect();
        SetSprite(Sprite::Create("mask", SrcSprite->texture(), {0, 0, r.width, r.height},
                                 {r.width * 0.5f, r.height * 0.5f}, SrcSprite->pixelsPerUnit()));
        vertices = m_Sprite->vertices();
        triangles = m_Sprite->triangles();
    }
    Log::Info("ResetAllWithData");
}

void CW2dWaveImage::CreateMask(const std::vector<Vector2>& srcvertices,
                               const std::vector<std::uint32_t>& srctriangles, bool setDirty) {
    Init();
    if (!m_Sprite) {
        Log::Warning("CW2dWaveImage: no source sprite to shape on " + gameObject()->name());
        return;
    }
    if (!m_Sprite->OverrideGeometry(srcvertices, srctriangles)) return;
    // Read back from the sprite, because its vertices may be in other units than the caller's
    // positions; the indices need no such conversion.
    vertices = m_Sprite->vertices();
    triangles = srctriangles;
    if (setDirty) SetAllDirty();
}

void CW2dWaveImage::ReadData() {
    // An inverted, empty range: the first x compared against it replaces both infinities.
    SVGMaxX = -std::numeric_limits<float>::infinity();
    SVGMinX = std::numeric_limits<float>::infinity();
    SetAllDirty();
}

Texture* CW2dWaveImage::mainTexture() const {
    if (m_Sprite && m_Sprite->texture()) return m_Sprite->texture().get();
    if (auto m = materialForRendering(); m && m->mainTexture()) return m->mainTexture().get();
    return nullptr;  // the renderer's white texture
}

void CW2dWaveImage::OnPopulateMesh(VertexHelper& vh) {
    if (!m_Sprite) {
        Graphic::OnPopulateMesh(vh);
        return;
    }
    vh.Clear();
    const Rect r = GetPixelAdjustedRect();
    const Vector2 size{r.width, r.height};
    const Vector2 spriteSize{m_Sprite->rect().width, m_Sprite->rect().height};
    const Vector2 rectPivot = rectTransform()->pivot();
    const Vector2 spritePivot{m_Sprite->pivot().x / spriteSize.x,
                              m_Sprite->pivot().y / spriteSize.y};
    // The shift between the two pivots. With a width of 200, a rect pivot of 0 and a sprite pivot
    // of 0.5, o.x is -100; a left edge scaled to -100 then lands on 0.
    const Vector2 o{(rectPivot.x - spritePivot.x) * size.x, (rectPivot.y - spritePivot.y) * size.y};
    const Vector2 ext = m_Sprite->boundsExtents();
    const Color32 grey{191, 191, 191, 255};
    for (Vector2 v : m_Sprite->vertices())
        vh.AddVert({size.x * v.x / (2 * ext.x) - o.x, size.y * v.y / (2 * ext.y) - o.y, 0}, grey,
                   {0, 0});
    const auto& t = m_Sprite->triangles();
    // The bound skips an incomplete group of indices at the end of the list.
    for (size_t i = 0; i + 2 < t.size(); i += 3) vh.AddTriangle(t[i], t[i + 1], t[i + 2]);
}
