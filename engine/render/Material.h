#pragma once
// A shader by name with float, colour and texture properties. Graphics name their material;
// the library maps that name to a Material. A material whose shader does not exist draws
// with the default shader.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

class Material {
  public:
    explicit Material(std::string shader, std::string name = "");
    static std::shared_ptr<Material> Create(std::string shader, std::string name = "");

    const std::string& name() const { return name_; }
    const std::string& shader() const { return shader_; }
    void SetShader(std::string shader) { shader_ = std::move(shader); }
    // Whether the named shader exists (else drawing falls back to the default).
    bool shaderFound() const;

    void SetFloat(const std::string& property, float value) { floats_[property] = value; }
    // A property not set reads the shader's default, else `fallback`.
    float GetFloat(const std::string& property, float fallback = 0) const;
    bool HasProperty(const std::string& property) const;
    void SetColor(const std::string& property, Color value) { colors_[property] = value; }
    Color GetColor(const std::string& property) const;
    void SetTexture(const std::string& property, TexturePtr texture) {
        textures_[property] = std::move(texture);
    }
    TexturePtr GetTexture(const std::string& property) const;
    // "_Color" and "_MainTex", the usual pair.
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color c) { SetColor("_Color", c); }
    TexturePtr mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(TexturePtr t) { SetTexture("_MainTex", std::move(t)); }

    const std::map<std::string, float>& floats() const { return floats_; }
    const std::map<std::string, Color>& colors() const { return colors_; }
    const std::map<std::string, TexturePtr>& textures() const { return textures_; }

  private:
    std::string name_, shader_;
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
    std::map<std::string, TexturePtr> textures_;
};

using MaterialPtr = std::shared_ptr<Material>;

// Materials by the names graphics use, kept per running engine.
namespace MaterialLibrary {
void Register(const std::string& name, MaterialPtr material);
void Unregister(const std::string& name);
// Null for an empty or unknown name.
MaterialPtr Find(const std::string& name);
}  // namespace MaterialLibrary

}  // namespace engine
