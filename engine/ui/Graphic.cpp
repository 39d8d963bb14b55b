/*
 * Setters store a value and raise flags, while the geometry work waits for Rebuild, which fills
 * the mesh through OnPopulateMesh and then runs the mesh modifiers on the same object. Changes to
 * what is drawn are reported to CachedSubtree, and possible size changes go to LayoutRebuilder.
 * Recolouring takes a shorter path: it writes into the finished mesh and widens a pending vertex
 * range, which TakeColorChanges hands over once and then empties.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/CachedSubtree.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ComponentQuery.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

void Graphic::Awake() {
    if (!gameObject()->GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void Graphic::OnEnable() {
    UISystem::Get().Register(this);
    SetAllDirty();
}

void Graphic::OnDisable() {
    UISystem::Get().Unregister(this);
    CachedSubtree::NoteChange(gameObject());
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Graphic::SetColor(Color c) {
    if (c == color_) return;
    color_ = c;
    SetVerticesDirty();
}

void Graphic::SetMaterial(std::string name) {
    // The same name is a no-op only while there is no own copy; with one, the call must go on so
    // that the copy is dropped.
    if (name == material_ && !ownMaterial_) return;
    material_ = std::move(name);
    ownMaterial_.reset();
    SetMaterialDirty();
}

// The reference points into ownMaterial_, so don't keep it across SetMaterial or SetOwnMaterial,
// which can release the copy.
Material& Graphic::OwnMaterial() {
    if (!ownMaterial_) {
        MaterialPtr shared = MaterialLibrary::Find(material_);
        ownMaterial_ = shared ? std::make_shared<Material>(*shared)
                              : Material::Create(Shader::kDefault, material_);
        SetMaterialDirty();
    }
    return *ownMaterial_;
}

// Null drops the copy, and rendering falls back to the named material.
void Graphic::SetOwnMaterial(std::shared_ptr<Material> material) {
    if (material == ownMaterial_) return;
    ownMaterial_ = std::move(material);
    SetMaterialDirty();
}

std::shared_ptr<Material> Graphic::materialForRendering() const {
    return ownMaterial_ ? ownMaterial_ : MaterialLibrary::Find(material_);
}

// This alpha stays out of the vertex colours, so a fade costs no mesh rebuild.
void Graphic::SetRendererAlpha(float a) {
    a = Mathf::Clamp01(a);
    if (a == rendererAlpha_) return;
    rendererAlpha_ = a;
    CachedSubtree::NoteChange(gameObject());
}

void Graphic::SetVerticesDirty() {
    verticesDirty_ = true;
    CachedSubtree::NoteChange(gameObject());
}
void Graphic::SetMaterialDirty() {
    materialDirty_ = true;
    CachedSubtree::NoteChange(gameObject());
}
void Graphic::SetLayoutDirty() {
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

RectTransform* Graphic::rectTransform() const {
    return RectOf(this);
}

Canvas* Graphic::canvas() const {
    return CanvasOf(gameObject());
}

Rect Graphic::GetPixelAdjustedRect() const {
    RectTransform* rt = rectTransform();
    return rt ? rt->rect() : Rect{};
}

bool Graphic::NeedsRebuild() const {
    if (verticesDirty_ || !built_) return true;
    RectTransform* rt = rectTransform();
    // A rect can change without a setter of this class being called, so it is compared with the
    // one the mesh was built for.
    return rt && !(rt->rect() == builtRect_);
}

void Graphic::Rebuild() {
    RectTransform* rt = rectTransform();
    builtRect_ = rt ? rt->rect() : Rect{};
    built_ = true;
    // Cleared before OnPopulateMesh, so a subclass that dirties itself while populating is rebuilt
    // again later.
    verticesDirty_ = false;
    VertexHelper vh(std::move(mesh_));
    OnPopulateMesh(vh);
    for (auto* modifier : ComponentsWith<IMeshModifier>(gameObject())) modifier->ModifyMesh(vh);
    vh.MoveInto(mesh_);
    ++rebuildCount_;
    colorFrom_ = colorTo_ = 0;  // the whole mesh is new
    // A rebuild for a new rect has no setter call of its own behind it.
    CachedSubtree::NoteChange(gameObject());
}

bool Graphic::SetMeshColors(size_t first, const Color32* colors, size_t count) {
    size_t n = mesh_.positions.size();
    // Subtracting avoids overflow in first + count. With 8 vertices, first 6 and count 3 fail
    // because 3 > 2.
    if (count == 0 || first >= n || count > n - first) return false;
    if (mesh_.colors.size() < n) mesh_.colors.resize(n, Color32{255, 255, 255, 255});
    std::copy(colors, colors + count, mesh_.colors.begin() + static_cast<long>(first));
    if (colorTo_ == colorFrom_) {
        colorFrom_ = first, colorTo_ = first + count;
    } else {
        // One range covers all pending changes, including untouched vertices between them: [2, 4)
        // and [10, 12) become [2, 12), later returned as (2, 10).
        colorFrom_ = std::min(colorFrom_, first), colorTo_ = std::max(colorTo_, first + count);
    }
    ++colorVersion_;
    CachedSubtree::NoteChange(gameObject());
    return true;
}

std::pair<size_t, size_t> Graphic::TakeColorChanges() {
    std::pair<size_t, size_t> r{colorFrom_, colorTo_ - colorFrom_};
    colorFrom_ = colorTo_ = 0;
    return r;
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    Rect r = GetPixelAdjustedRect();
    Color32 c = color_;
    vh.AddVert({r.xMin(), r.yMin(), 0}, c, {0, 0});
    vh.AddVert({r.xMin(), r.yMax(), 0}, c, {0, 1});
    vh.AddVert({r.xMax(), r.yMax(), 0}, c, {1, 1});
    vh.AddVert({r.xMax(), r.yMin(), 0}, c, {1, 0});
    // These indices are absolute, so the quad must be the first geometry in the helper.
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

bool Graphic::IsRaycastLocationValid(Vector2, const Camera*) const {
    return true;
}

}  // namespace engine
