#pragma once
// Camera colour filters. The engine's cameras have no image step of their own, so the owner
// renders the camera into a target (CameraTarget, Renderer::RenderCamera) and hands that image
// to OnRenderImage, which draws it into the destination through the effect's material.
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

class PostEffectBase : public engine::Behaviour {
  public:
    std::string shader;
    engine::MaterialPtr _material;

    // Made from `shader` on first use; none when there is no shader or it does not exist.
    engine::MaterialPtr _Material();
    virtual bool OnRenderImage(engine::Texture& source, engine::RenderTexture& destination);

  protected:
    // Draws `source` over the whole destination, through `material` when given.
    static bool Blit(engine::Texture& source, engine::RenderTexture& destination,
                     const engine::Material* material);
};

class ColorAdjustEffect : public PostEffectBase {
  public:
    ColorAdjustEffect() { shader = "Hidden/ColorAdjust"; }
    float brightness = 1, contrast = 1, saturation = 1;
    bool OnRenderImage(engine::Texture& source, engine::RenderTexture& destination) override;
};
