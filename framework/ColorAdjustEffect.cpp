/*
 * Draws a camera image into a target as one textured quad, optionally through a material.
 * ColorAdjustEffect takes its material from _Material, loads its three colour values into it and
 * hands it to Blit; without a material the image is drawn plainly.
 */
#include "framework/ColorAdjustEffect.h"

#include "engine/log/Log.h"
#include "engine/render/MeshData.h"
#include "engine/render/Renderer.h"

using namespace engine;

// Only a material whose shader was found is cached, so a missing shader is looked up again on the
// next call.
MaterialPtr PostEffectBase::_Material() {
    if (!_material && !shader.empty()) {
        auto m = Material::Create(shader, shader);
        if (m->shaderFound()) _material = m;
    }
    return _material;
}

bool PostEffectBase::Blit(Texture& source, RenderTexture& destination, const Material* material) {
    Renderer* renderer = Renderer::Active();
    if (!renderer) {
        Log::Warning("PostEffectBase: no renderer to draw the camera image");
        return false;
    }
    MeshData quad;
    quad.positions = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    quad.uv0 = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    quad.colors.assign(4, Color32{255, 255, 255, 255});
    quad.indices = {0, 1, 2, 2, 3, 0};
    return renderer->DrawMesh(destination, quad, &source, {0, 0, 1, 1}, material);
}

bool PostEffectBase::OnRenderImage(Texture& source, RenderTexture& destination) {
    return Blit(source, destination, nullptr);
}

bool ColorAdjustEffect::OnRenderImage(Texture& source, RenderTexture& destination) {
    MaterialPtr m = _Material();
    if (m) {
        // Set on every call, so changed fields show in the next image.
        m->SetFloat("_Brightness", brightness);
        m->SetFloat("_Saturation", saturation);
        m->SetFloat("_Contrast", contrast);
    }
    return Blit(source, destination, m.get());
}
