#pragma once
// Something the renderer draws: colour, material name and a mesh in the rect's local space.
// The mesh is rebuilt in the UI pass of the frame in which it is dirty (or its rect changed),
// by OnPopulateMesh; subclasses override it for their own geometry.
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Camera;
class Canvas;
class Material;
class RectTransform;
class Texture;

class Graphic : public Behaviour {
  public:
    Color color() const { return color_; }
    void SetColor(Color c);
    float alpha() const { return color_.a; }
    void SetAlpha(float a) { SetColor({color_.r, color_.g, color_.b, a}); }
    bool raycastTarget = true;
    // Extra margin around the rect for hits: left, bottom, right, top (positive shrinks).
    Vector4 raycastPadding;
    const std::string& material() const { return material_; }
    void SetMaterial(std::string name);
    // The graphic's own copy of its material, made from the named one (or the default shader)
    // on first use: what is set on it, one dialog's blur tween say, changes no other graphic.
    // Naming a material drops the copy.
    Material& OwnMaterial();
    void SetOwnMaterial(std::shared_ptr<Material> material);
    bool hasOwnMaterial() const { return ownMaterial_ != nullptr; }
    // What the renderer draws with: the own copy, else the named material (null: the default).
    std::shared_ptr<Material> materialForRendering() const;
    // The renderer's extra alpha (cross fades of toggles and transitions).
    float rendererAlpha() const { return rendererAlpha_; }
    void SetRendererAlpha(float a);

    void SetVerticesDirty();
    void SetLayoutDirty();
    void SetMaterialDirty();
    void SetAllDirty();
    bool verticesDirty() const { return verticesDirty_; }
    bool materialDirty() const { return materialDirty_; }
    // The renderer clears it once it has picked up a material change.
    void ClearMaterialDirty() { materialDirty_ = false; }

    bool NeedsRebuild() const;
    // Rebuilds the mesh now.
    void Rebuild();
    const UIMesh& mesh() const { return mesh_; }
    long rebuildCount() const { return rebuildCount_; }

    // Recolours vertices [first, first + count) of the built mesh without rebuilding it, so
    // the renderer uploads only those colours (fills and replays recolour a few regions of a
    // large mesh). False, with nothing changed, when the range is not in the mesh.
    bool SetMeshColors(size_t first, const Color32* colors, size_t count);
    long colorVersion() const { return colorVersion_; }
    // The vertices recoloured since the last call (first, count; count 0 when none).
    std::pair<size_t, size_t> TakeColorChanges();

    RectTransform* rectTransform() const;
    Canvas* canvas() const;
    virtual Texture* mainTexture() const { return nullptr; }
    // The rect, pixel-snapped when the renderer asks for it; here the rect itself.
    Rect GetPixelAdjustedRect() const;

    // Game code refines hits on its own shape here; the rect test has passed already.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  protected:
    // The default: one quad over the rect in the graphic's colour.
    virtual void OnPopulateMesh(VertexHelper& vh);
    Color color_ = Color::white();

  private:
    std::string material_;
    std::shared_ptr<Material> ownMaterial_;
    float rendererAlpha_ = 1;
    bool verticesDirty_ = true;
    bool materialDirty_ = true;
    bool built_ = false;
    Rect builtRect_;
    UIMesh mesh_;
    long rebuildCount_ = 0;
    long colorVersion_ = 0;
    size_t colorFrom_ = 0, colorTo_ = 0;
};

// A graphic that masks clip.
class MaskableGraphic : public Graphic {
  public:
    bool maskable = true;
};

}  // namespace engine
