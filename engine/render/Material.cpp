/*
 * Holds the named values a draw feeds its shader, and keeps a per-engine table of materials by
 * name. The shader is stored as a name and looked up through Shader::Find on each query, so a
 * change of shader takes effect at once. The library functions go through Registry(), which needs
 * a current engine: without one, Find yields null, Unregister does nothing and Register logs an
 * error.
 */
#include "engine/render/Material.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

#include "engine/render/Shader.h"

namespace engine {

Material::Material(std::string shader, std::string name)
    : name_(std::move(name)), shader_(std::move(shader)) {}

std::shared_ptr<Material> Material::Create(std::string shader, std::string name) {
    return std::make_shared<Material>(std::move(shader), std::move(name));
}

bool Material::shaderFound() const {
    return Shader::Find(shader_) != nullptr;
}

// A value set here wins even when it is 0, since presence in the map is tested, not the number.
float Material::GetFloat(const std::string& property, float fallback) const {
    if (auto it = floats_.find(property); it != floats_.end()) return it->second;
    if (const ShaderSource* s = Shader::Find(shader_))
        if (auto d = s->floatDefaults.find(property); d != s->floatDefaults.end()) return d->second;
    return fallback;
}

// Colours and textures count only when set here; a float also counts when the shader declares a
// default for it.
bool Material::HasProperty(const std::string& property) const {
    if (floats_.count(property) || colors_.count(property) || textures_.count(property))
        return true;
    const ShaderSource* s = Shader::Find(shader_);
    return s && s->floatDefaults.count(property);
}

// White stands for an unset colour, so the result alone does not tell unset from set to white.
Color Material::GetColor(const std::string& property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? Color::white() : it->second;
}

TexturePtr Material::GetTexture(const std::string& property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : it->second;
}

namespace {
// Materials belong to the engine that registered them, so test engines never share one.
struct MaterialRegistry {
    explicit MaterialRegistry(Engine&) {}
    std::map<std::string, MaterialPtr> materials;
};
MaterialRegistry* Registry() {
    Engine* e = Engine::Current();
    return e ? &e->Service<MaterialRegistry>() : nullptr;
}
}  // namespace

void MaterialLibrary::Register(const std::string& name, MaterialPtr material) {
    if (auto* r = Registry())
        r->materials[name] = std::move(material);
    else
        Log::Error("MaterialLibrary: no running engine to register '" + name + "' with");
}

// Drops the table's reference only; others holding the MaterialPtr keep the material alive.
void MaterialLibrary::Unregister(const std::string& name) {
    if (auto* r = Registry()) r->materials.erase(name);
}

MaterialPtr MaterialLibrary::Find(const std::string& name) {
    auto* r = name.empty() ? nullptr : Registry();
    if (!r) return nullptr;
    auto it = r->materials.find(name);
    return it == r->materials.end() ? nullptr : it->second;
}

}  // namespace engine
