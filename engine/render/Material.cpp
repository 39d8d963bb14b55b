#include "engine/render/Material.h"

#include <mutex>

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

float Material::GetFloat(const std::string& property, float fallback) const {
    if (auto it = floats_.find(property); it != floats_.end()) return it->second;
    if (const ShaderSource* s = Shader::Find(shader_))
        if (auto d = s->floatDefaults.find(property); d != s->floatDefaults.end()) return d->second;
    return fallback;
}

bool Material::HasProperty(const std::string& property) const {
    if (floats_.count(property) || colors_.count(property) || textures_.count(property))
        return true;
    const ShaderSource* s = Shader::Find(shader_);
    return s && s->floatDefaults.count(property);
}

Color Material::GetColor(const std::string& property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? Color::white() : it->second;
}

TexturePtr Material::GetTexture(const std::string& property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : it->second;
}

namespace {
std::mutex gMutex;
std::map<std::string, MaterialPtr>& Materials() {
    static std::map<std::string, MaterialPtr> m;
    return m;
}
}  // namespace

void MaterialLibrary::Register(const std::string& name, MaterialPtr material) {
    std::lock_guard lock(gMutex);
    Materials()[name] = std::move(material);
}

void MaterialLibrary::Unregister(const std::string& name) {
    std::lock_guard lock(gMutex);
    Materials().erase(name);
}

MaterialPtr MaterialLibrary::Find(const std::string& name) {
    if (name.empty()) return nullptr;
    std::lock_guard lock(gMutex);
    auto it = Materials().find(name);
    return it == Materials().end() ? nullptr : it->second;
}

}  // namespace engine
