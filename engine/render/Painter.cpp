/*
 * Turns CPU meshes into GL draws: ToPaintVertices moves a mesh into world space, GpuMesh::Upload
 * puts it in buffers, and Painter::Draw sets the program, uniforms and textures and issues the
 * call. Init must run first in a current context, as it makes the white texture and the default
 * program that the fallbacks end in. GpuMesh compares its stored generation with
 * RenderContext::Generation(), so buffers from an earlier context are neither drawn nor deleted
 * but made anew on the next Upload.
 */
#include "engine/render/Painter.h"

#include <cstddef>

#include "engine/log/Log.h"
#include "engine/render/GL.h"
#include "engine/render/Material.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Affine2D.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

// Maps l..r and b..t to -1..1, so the two ends of a pair must differ. The translation sits in
// elements 12 and 13: for 0..1080 across, x = 540 gives 540 * 2 / 1080 - 1 = 0, the centre.
std::array<float, 16> Ortho(float l, float r, float b, float t) {
    return {2 / (r - l),        0, 0, 0, 0, 2 / (t - b), 0, 0, 0, 0, -1, 0, -(r + l) / (r - l),
            -(t + b) / (t - b), 0, 1};
}

void ToPaintVertices(const UIMesh& mesh, const Affine2D& m, std::vector<PaintVertex>& out) {
    size_t n = mesh.positions.size();
    out.resize(n);
    auto uv = [](const std::vector<Vector2>& v, size_t i) {
        return i < v.size() ? v[i] : Vector2{};
    };
    for (size_t i = 0; i < n; ++i) {
        const Vector3& p = mesh.positions[i];
        PaintVertex& v = out[i];
        v.x = m.a * p.x + m.c * p.y + m.tx;
        v.y = m.b * p.x + m.d * p.y + m.ty;
        v.color = i < mesh.colors.size() ? mesh.colors[i] : Color32{255, 255, 255, 255};
        v.uv0 = uv(mesh.uv0, i);
        v.uv1 = uv(mesh.uv1, i);
        v.uv2 = uv(mesh.uv2, i);
        v.uv3 = uv(mesh.uv3, i);
    }
}

GpuMesh::~GpuMesh() {
    // A new context may hand out the same numbers again, so deleting stale names could hit another
    // object's buffers; the deletes also need a current context.
    if (vao_ && valid() && RenderContext::AnyCurrent()) {
        glDeleteVertexArrays(1, &vao_);
        glDeleteBuffers(1, &vbo_);
        glDeleteBuffers(1, &ibo_);
    }
}

bool GpuMesh::valid() const {
    return vao_ && generation_ == RenderContext::Generation();
}

void GpuMesh::Upload(const std::vector<PaintVertex>& vertices,
                     const std::vector<std::uint32_t>& indices) {
    if (!valid()) {
        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &vbo_);
        glGenBuffers(1, &ibo_);
        generation_ = RenderContext::Generation();
        vboBytes_ = iboBytes_ = 0;
        // With the VAO bound, the index buffer binding and the attribute layout below are recorded
        // in it, so this setup runs once per context generation.
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        auto stride = static_cast<GLsizei>(sizeof(PaintVertex));
        auto at = [](size_t off) { return reinterpret_cast<const void*>(off); };
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(PaintVertex, x)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              at(offsetof(PaintVertex, color)));
        size_t uvs[] = {offsetof(PaintVertex, uv0), offsetof(PaintVertex, uv1),
                        offsetof(PaintVertex, uv2), offsetof(PaintVertex, uv3)};
        for (GLuint k = 0; k < 4; ++k) {
            glEnableVertexAttribArray(2 + k);
            glVertexAttribPointer(2 + k, 2, GL_FLOAT, GL_FALSE, stride, at(uvs[k]));
        }
    }
    glBindVertexArray(vao_);
    // The VAO brings back the index buffer but not the GL_ARRAY_BUFFER binding, which must be set
    // again before vertices are written.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    size_t vb = vertices.size() * sizeof(PaintVertex), ib = indices.size() * sizeof(std::uint32_t);
    // Buffers only grow: after 100 indices (400 bytes), an upload of 60 rewrites the first 240
    // bytes in place, and count_ = 60 keeps the old tail from being drawn.
    if (vb > vboBytes_) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vb), vertices.data(),
                     GL_DYNAMIC_DRAW);
        vboBytes_ = vb;
    } else if (vb) {
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vb), vertices.data());
    }
    if (ib > iboBytes_) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(ib), indices.data(),
                     GL_DYNAMIC_DRAW);
        iboBytes_ = ib;
    } else if (ib) {
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ib), indices.data());
    }
    count_ = indices.size();
}

Painter::Painter() = default;

Painter::~Painter() {
    if (white_ && RenderContext::AnyCurrent()) glDeleteTextures(1, &white_);
}

bool Painter::Init() {
    // Forgets programs of an earlier context as well as cached failures, so both are looked up and
    // built again.
    programs_.clear();
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    const std::uint8_t px[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return Program(Shader::kDefault) != nullptr;
}

// Programs are built on first use and cached by name. A null entry records a shader that was
// missing or failed to build, so later draws go straight to the default without another try or
// warning. The recursion ends because the default itself yields null instead of calling again.
ShaderProgram* Painter::Program(const std::string& shader) {
    auto it = programs_.find(shader);
    if (it != programs_.end()) {
        if (it->second) return it->second.get();
        return shader == Shader::kDefault ? nullptr : Program(Shader::kDefault);
    }
    const ShaderSource* src = Shader::Find(shader);
    if (!src) {
        if (!reported_[shader])
            Log::Warning("Shader '" + shader + "' not found; drawing with " + Shader::kDefault);
        reported_[shader] = true;
        programs_[shader] = nullptr;
        return shader == Shader::kDefault ? nullptr : Program(Shader::kDefault);
    }
    auto built = ShaderProgram::Build(*src);
    ShaderProgram* p = built.get();
    programs_[shader] = std::move(built);
    if (!p && shader != Shader::kDefault) return Program(Shader::kDefault);
    return p;
}

unsigned Painter::Bind(Texture* texture) {
    if (!texture) return white_;
    if (auto* t2 = dynamic_cast<Texture2D*>(texture)) {
        unsigned h = t2->NativeHandle();
        return h ? h : white_;
    }
    if (auto* rt = dynamic_cast<RenderTexture*>(texture)) {
        unsigned h = rt->colorHandle();
        return h ? h : white_;
    }
    // The prefix keeps texture names apart from shader names, which share reported_.
    if (!reported_["texture:" + texture->name()])
        Log::Warning("Texture '" + texture->name() + "' has no pixels the renderer can use");
    reported_["texture:" + texture->name()] = true;
    return white_;
}

void Painter::Draw(const GpuMesh& mesh, Texture* texture, const Material* material, float alpha,
                   const ClipState& clip, bool maskWrite) {
    if (!mesh.valid() || mesh.indexCount() == 0) return;
    ShaderProgram* p = Program(material ? material->shader() : Shader::kDefault);
    if (!p) return;
    glUseProgram(p->id());
    glUniformMatrix4fv(p->Uniform("u_projection"), 1, GL_FALSE, projection_.data());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, Bind(texture));
    glUniform1i(p->Uniform("_MainTex"), 0);
    float tw = texture && texture->width() > 0 ? 1.0f / static_cast<float>(texture->width()) : 1;
    float th = texture && texture->height() > 0 ? 1.0f / static_cast<float>(texture->height()) : 1;
    // x and y hold the size of one texel, z and w the size in texels: a 256 x 128 texture gives
    // 1/256, 1/128, 256, 128. No texture gives all ones.
    glUniform4f(p->Uniform("_MainTex_TexelSize"), tw, th, 1 / tw, 1 / th);
    Color tint = material ? material->color() : Color::white();
    glUniform4f(p->Uniform("_Color"), tint.r, tint.g, tint.b, tint.a);
    glUniform1f(p->Uniform("u_alpha"), alpha);
    glUniform1i(p->Uniform("u_clip"), clip.enabled ? 1 : 0);
    glUniform4f(p->Uniform("u_clipRect"), clip.rect.xMin(), clip.rect.yMin(), clip.rect.xMax(),
                clip.rect.yMax());
    glUniform2f(p->Uniform("u_softness"), clip.softness.x, clip.softness.y);
    glUniform1i(p->Uniform("u_maskWrite"), maskWrite ? 1 : 0);
    // Sent on every draw because a program keeps its uniforms: otherwise a value set by one
    // material would carry over to the next.
    for (auto& [name, value] : p->source().floatDefaults) {
        float v = material ? material->GetFloat(name, value) : value;
        glUniform1f(p->Uniform(name), v);
    }
    if (material) {
        for (auto& [name, value] : material->floats())
            if (!p->source().floatDefaults.count(name)) glUniform1f(p->Uniform(name), value);
        for (auto& [name, c] : material->colors())
            if (name != "_Color") glUniform4f(p->Uniform(name), c.r, c.g, c.b, c.a);
        // Unit 0 belongs to `texture`, so the material's own _MainTex is skipped. The others take
        // units 1 to 7 in name order, and an eighth is left unbound.
        int unit = 1;
        for (auto& [name, tex] : material->textures()) {
            if (name == "_MainTex" || unit > 7) continue;
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
            glBindTexture(GL_TEXTURE_2D, Bind(tex.get()));
            glUniform1i(p->Uniform(name), unit++);
        }
        glActiveTexture(GL_TEXTURE0);
    }
    glBindVertexArray(mesh.vao());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh.indexCount()), GL_UNSIGNED_INT, nullptr);
    ++drawCalls_;
}

void Painter::DrawImmediate(const std::vector<PaintVertex>& vertices,
                            const std::vector<std::uint32_t>& indices, Texture* texture,
                            const Material* material, float alpha, const ClipState& clip,
                            bool maskWrite) {
    // The next call may overwrite these buffers, since GL runs commands in order and this draw
    // still reads its own data.
    scratch_.Upload(vertices, indices);
    Draw(scratch_, texture, material, alpha, clip, maskWrite);
}

}  // namespace engine
