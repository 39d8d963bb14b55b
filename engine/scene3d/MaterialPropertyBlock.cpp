/*
 * Keeps lit-material settings in the material's ordinary bags under derived names: a texture's
 * scale and offset as a colour ending in "_ST", a keyword as a float starting with "#".
 */
#include "engine/scene3d/MaterialPropertyBlock.h"

#include <set>

#include "engine/render/Shader.h"

namespace engine::LitMaterial {

void SetTextureScale(Material& m, const std::string& texture, Vector2 scale) {
    // Read first so that the offset in z and w survives a change of scale.
    Vector4 st = TextureST(m, texture);
    m.SetColor(texture + "_ST", {scale.x, scale.y, st.z, st.w});
}

Vector4 TextureST(const Material& m, const std::string& texture) {
    auto it = m.colors().find(texture + "_ST");
    // A texture without an entry is unscaled and unshifted.
    if (it == m.colors().end()) return {1, 1, 0, 0};
    return {it->second.r, it->second.g, it->second.b, it->second.a};
}

void EnableKeyword(Material& m, const std::string& keyword) {
    m.SetFloat("#" + keyword, 1);
}

bool IsKeywordEnabled(const Material& m, const std::string& keyword) {
    auto it = m.floats().find("#" + keyword);
    return it != m.floats().end() && it->second != 0;
}

bool HasProperty(const Material& m, const std::string& property) {
    // These count as declared even when the material holds no value for them; other names and
    // shaders fall through to the material's own answer.
    static const std::set<std::string> lit = {
        "_MainTex",   "_MainTex_ST", "_BaseMap",    "_BaseMap_ST",    "_Color",
        "_BaseColor", "_Metallic",   "_Smoothness", "_EmissionColor", "_ReceiveShadows"};
    if ((m.shader() == kShader || m.shader() == kFallbackShader) && lit.count(property))
        return true;
    return m.HasProperty(property);
}

void RegisterShaders() {
    // Both names are registered together, so finding the first is enough.
    if (Shader::Find(kShader)) return;
    // In the UI (a lit material on a raw image) they show the main texture; in the 3D scene
    // the scene's own lit program draws them.
    for (const char* name : {kShader, kFallbackShader})
        Shader::Register({name,
                          "return texture(_MainTex, v_uv0);",
                          "",
                          {{"_Metallic", 0.0f}, {"_Smoothness", 0.5f}, {"_ReceiveShadows", 1.0f}}});
}

}  // namespace engine::LitMaterial
