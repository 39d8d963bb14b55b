/*
 * Tracks whether the material in slot 0 belongs to this renderer alone, and keeps the renderer in
 * the world's list while it is enabled.
 */
#include "engine/scene3d/MeshRenderer.h"

#include "engine/scene3d/World3D.h"

namespace engine {

void MeshRenderer::SetSharedMaterial(MaterialPtr m) {
    if (sharedMaterials.empty())
        sharedMaterials.push_back(std::move(m));
    else
        sharedMaterials[0] = std::move(m);
    own_ = false;
}

MaterialPtr MeshRenderer::material() {
    if (!own_) {
        MaterialPtr shared = sharedMaterial();
        // Copied so that edits do not reach other renderers sharing the material; with none
        // shared, a new lit one is made.
        auto copy =
            shared ? std::make_shared<Material>(*shared) : Material::Create(LitMaterial::kShader);
        SetSharedMaterial(copy);
        // Must follow SetSharedMaterial, which clears the flag.
        own_ = true;
    }
    return sharedMaterial();
}

void MeshRenderer::GetPropertyBlock(MaterialPropertyBlock& block, int slot) const {
    const MaterialPropertyBlock* b = PropertyBlock(slot);
    block = b ? *b : MaterialPropertyBlock{};
}

const MaterialPropertyBlock* MeshRenderer::PropertyBlock(int slot) const {
    auto it = blocks_.find(slot);
    // The pointer stays valid when other slots are added, since map nodes do not move.
    return it == blocks_.end() ? nullptr : &it->second;
}

void MeshRenderer::OnEnable() {
    World3D::Join(World3D::Get().renderers, this);
}

void MeshRenderer::OnDisable() {
    World3D::Leave(World3D::Get().renderers, this);
}

}  // namespace engine
