#pragma once
// Per-renderer overrides of material properties (floats, colours, textures, vectors such as a
// texture's "_ST" scale and offset), so items share one material and differ only here.
#include <map>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace engine {

class MaterialPropertyBlock {
  public:
    void SetFloat(const std::string& n, float v) { floats[n] = v; }
    void SetColor(const std::string& n, Color v) { colors[n] = v; }
    void SetTexture(const std::string& n, TexturePtr t) { textures[n] = std::move(t); }
    void SetVector(const std::string& n, Vector4 v) { vectors[n] = v; }
    bool empty() const {
        return floats.empty() && colors.empty() && textures.empty() && vectors.empty();
    }
    void Clear() { *this = {}; }

    std::map<std::string, float> floats;
    std::map<std::string, Color> colors;
    std::map<std::string, TexturePtr> textures;
    std::map<std::string, Vector4> vectors;
};

// Material settings the lit shader reads beyond the property bag: a texture's scale and
// offset (kept as the "<name>_ST" colour: scale x, y, offset x, y) and shader keywords.
namespace LitMaterial {
constexpr const char* kShader = "Lit";
constexpr const char* kFallbackShader = "Standard";
void SetTextureScale(Material& m, const std::string& texture, Vector2 scale);
Vector4 TextureST(const Material& m, const std::string& texture);
void EnableKeyword(Material& m, const std::string& keyword);
bool IsKeywordEnabled(const Material& m, const std::string& keyword);
// Whether the material's shader declares the property (the lit shaders' set, else the bag).
bool HasProperty(const Material& m, const std::string& property);
// Registers the lit shaders by name with the running engine, once.
void RegisterShaders();
}  // namespace LitMaterial

}  // namespace engine
