/*
 * Draws a DrawList in order while merging neighbouring small meshes of equal state into one GL
 * call. Execute cuts the list into runs; BatchFor returns a merged world-space mesh, refilled only
 * when its members change; Use picks the shader variant; ApplyState sends the state that differs
 * from what bound_ records. Init must come first in a current context, and bound_ holds only
 * within one Execute, which resets it at the start. Batches and programs are kept between lists,
 * and EndFrame sorts out batches by their `seen` mark.
 */
#include "engine/render/RenderDevice.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/log/Log.h"
#include "engine/render/FrameCache.h"
#include "engine/render/GL.h"
#include "engine/render/Material.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

GLenum ToGL(StencilFunc f) {
    return f == StencilFunc::Equal ? GL_EQUAL : GL_ALWAYS;
}
GLenum ToGL(StencilOp op) {
    switch (op) {
        case StencilOp::Increment:
            return GL_INCR;
        case StencilOp::Decrement:
            return GL_DECR;
        case StencilOp::Replace:
            return GL_REPLACE;
        default:
            return GL_KEEP;
    }
}

// A merged vertex carries its draw's alpha in its colour; a premultiplied one fades as a whole.
Color32 Fade(Color32 c, float alpha, bool premultiplied) {
    // alpha must lie in 0..1, or the product may not fit a byte. At 0.5 a premultiplied (200, 100,
    // 50, 255) becomes (100, 50, 25, 128), while a straight colour only has its last value changed
    // to 128.
    auto f = [alpha](std::uint8_t v) { return static_cast<std::uint8_t>(std::lround(v * alpha)); };
    return premultiplied ? Color32{f(c.r), f(c.g), f(c.b), f(c.a)} : Color32{c.r, c.g, c.b, f(c.a)};
}

// Folds one value into a hash that depends on order, since the same meshes in another order may
// draw differently. Runs that share a hash are told apart by BatchFor's member comparison.
std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h;
}
}  // namespace

RenderDevice::RenderDevice() = default;

RenderDevice::~RenderDevice() {
    Release();
}

// Zeroing the names keeps a second call from deleting them again; without a current context they
// are only forgotten, as GL cannot be called.
void RenderDevice::Release() {
    batches_.clear();
    programs_.clear();
    if (RenderContext::AnyCurrent()) {
        if (white_) glDeleteTextures(1, &white_);
        if (nearest_) glDeleteSamplers(1, &nearest_);
    }
    white_ = nearest_ = 0;
    bound_ = {};
}

bool RenderDevice::Init() {
    Release();
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    const std::uint8_t px[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // A sampler bound to a unit overrides the texture's own filter and wrap settings, so point
    // sampling can be chosen per draw without altering a shared texture.
    glGenSamplers(1, &nearest_);
    glSamplerParameteri(nearest_, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(nearest_, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(nearest_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(nearest_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // What a mesh without colours reads.
    glVertexAttrib4f(GpuMesh::kColor, 1, 1, 1, 1);
    return Program(Shader::kDefault, 0) != nullptr;
}

// Caches one program per shader name and variant; null marks one that is missing or did not build
// and sends later draws to the default. The fallback asks for the same variant, so a clipped draw
// stays clipped. For the default itself it returns null, which ends the recursion.
ShaderProgram* RenderDevice::Program(const std::string& shader, unsigned variant) {
    auto key = std::make_pair(shader, variant);
    auto fallback = [&]() -> ShaderProgram* {
        return shader == Shader::kDefault ? nullptr : Program(Shader::kDefault, variant);
    };
    if (auto it = programs_.find(key); it != programs_.end())
        return it->second ? it->second.get() : fallback();
    const ShaderSource* src = Shader::Find(shader);
    if (!src) {
        if (!reported_[shader])
            Log::Warning("Shader '" + shader + "' not found; drawing with " + Shader::kDefault);
        reported_[shader] = true;
        programs_[key] = nullptr;
        return fallback();
    }
    auto built = ShaderProgram::Build(*src, variant);
    ShaderProgram* p = built.get();
    programs_[key] = std::move(built);
    return p ? p : fallback();
}

// Gives white_ for null and for a texture without a usable handle, so a draw still has something
// to sample.
unsigned RenderDevice::Bind(Texture* texture) {
    if (!texture) return white_;
    if (auto* t2 = dynamic_cast<Texture2D*>(texture)) {
        unsigned h = t2->NativeHandle();
        return h ? h : white_;
    }
    if (auto* rt = dynamic_cast<RenderTexture*>(texture)) {
        unsigned h = rt->colorHandle();
        return h ? h : white_;
    }
    if (!reported_["texture:" + texture->name()])
        Log::Warning("Texture '" + texture->name() + "' has no pixels the renderer can use");
    reported_["texture:" + texture->name()] = true;
    return white_;
}

// Merging transforms vertices on the CPU, so it is kept to meshes of at most kBatchableVertices
// positions.
bool RenderDevice::Mergeable(const DrawCommand& c) {
    return c.batchable && c.batchable->positions.size() <= kBatchableVertices &&
           !c.batchable->indices.empty();
}

// Expects a non-empty run of mergeable commands with equal state, as Execute builds it. The hash
// finds the slot, and the member list (id, stamp, model, alpha) decides whether its mesh can be
// used as it is, so a moved or faded member causes a refill. Adding other batches does not move
// this one, since the map holds pointers.
RenderDevice::Batch& RenderDevice::BatchFor(const std::vector<DrawCommand>& commands, size_t begin,
                                            size_t end) {
    std::uint64_t key = end - begin;
    scratchMembers_.clear();
    for (size_t i = begin; i < end; ++i) {
        const DrawCommand& c = commands[i];
        key = Mix(key, c.batchId);
        scratchMembers_.push_back({c.batchId, c.batchStamp, c.model, c.alpha});
    }
    auto& slot = batches_[key];
    if (!slot) slot = std::make_unique<Batch>();
    Batch& b = *slot;
    b.seen = true;
    if (b.mesh.valid() && b.members == scratchMembers_) return b;
    b.members.swap(scratchMembers_);
    scratch_.Clear();
    bool premultiplied = commands[begin].state.blend == BlendMode::Premultiplied;
    // Extra uv sets only when some member has them.
    bool extra[4] = {true, false, false, false};
    for (size_t i = begin; i < end; ++i) {
        const MeshData& m = *commands[i].batchable;
        extra[1] = extra[1] || !m.uv1.empty();
        extra[2] = extra[2] || !m.uv2.empty();
        extra[3] = extra[3] || !m.uv3.empty();
    }
    for (size_t i = begin; i < end; ++i) {
        const MeshData& m = *commands[i].batchable;
        // Column-major: elements 12 to 14 hold the translation. The bottom row is not used, so the
        // model must be an affine transform.
        const auto& t = commands[i].model.m;
        float alpha = commands[i].alpha;
        // Indices are relative to their own mesh: after a first mesh of 4 vertices, index 2 of the
        // second becomes 6.
        auto base = static_cast<std::uint32_t>(scratch_.positions.size());
        size_t n = m.positions.size();
        for (const Vector3& p : m.positions)
            scratch_.positions.push_back({t[0] * p.x + t[4] * p.y + t[8] * p.z + t[12],
                                          t[1] * p.x + t[5] * p.y + t[9] * p.z + t[13],
                                          t[2] * p.x + t[6] * p.y + t[10] * p.z + t[14]});
        for (size_t v = 0; v < n; ++v) {
            Color32 c = v < m.colors.size() ? m.colors[v] : Color32{255, 255, 255, 255};
            if (alpha < 1) c = Fade(c, std::max(alpha, 0.0f), premultiplied);
            scratch_.colors.push_back(c);
        }
        // Each uv array in use must end up as long as the positions. If only the second of two
        // 4-vertex meshes has uv1, the first adds 4 zeros so that the second's values land on
        // vertices 4 to 7. Entries beyond n are cut, and a set with fewer than n counts as absent.
        auto append = [n](auto& to, const auto& from, bool any) {
            if (!any) return;
            if (from.size() >= n)
                to.insert(to.end(), from.begin(), from.begin() + static_cast<long>(n));
            else
                to.insert(to.end(), n, Vector2{});
        };
        append(scratch_.uv0, m.uv0, extra[0]);
        append(scratch_.uv1, m.uv1, extra[1]);
        append(scratch_.uv2, m.uv2, extra[2]);
        append(scratch_.uv3, m.uv3, extra[3]);
        for (std::uint32_t idx : m.indices)
            if (idx < n) scratch_.indices.push_back(base + idx);
    }
    b.mesh.Upload(scratch_);
    return b;
}

// `p` must be the program in use, as glUniform calls write to the current one. Shader defaults go
// out even where the material sets nothing, which replaces values left by an earlier material.
// Unit 0 is active again on return.
void RenderDevice::ApplyMaterial(const Material* material, ShaderProgram& p) {
    Color tint = material ? material->color() : Color::white();
    glUniform4f(p.Uniform("_Color"), tint.r, tint.g, tint.b, tint.a);
    for (auto& [name, value] : p.source().floatDefaults) {
        float v = material ? material->GetFloat(name, value) : value;
        glUniform1f(p.Uniform(name), v);
    }
    if (!material) return;
    for (auto& [name, value] : material->floats())
        if (!p.source().floatDefaults.count(name)) glUniform1f(p.Uniform(name), value);
    for (auto& [name, c] : material->colors())
        if (name != "_Color") glUniform4f(p.Uniform(name), c.r, c.g, c.b, c.a);
    GLenum unit = 1;
    for (auto& [name, tex] : material->textures()) {
        if (name == "_MainTex" || unit > 7) continue;
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, Bind(tex.get()));
        glUniform1i(p.Uniform(name), static_cast<GLint>(unit++));
    }
    glActiveTexture(GL_TEXTURE0);
}

ShaderProgram* RenderDevice::Use(const RenderState& s) {
    // Three flags make up to eight variants of a shader. A null result means that not even the
    // default could be had, and bound_ is then unchanged.
    unsigned variant =
        (s.clip.enabled ? unsigned{ShaderProgram::kClip} : 0u) |
        (s.maskWrite ? unsigned{ShaderProgram::kMaskWrite} : 0u) |
        (s.blend == BlendMode::Premultiplied ? unsigned{ShaderProgram::kPremultiplied} : 0u);
    ShaderProgram* p = Program(s.material ? s.material->shader() : Shader::kDefault, variant);
    if (!p) return nullptr;
    if (bound_.program != p->id()) {
        Bound fresh;
        // Fixed-function state survives a program change; uniforms do not.
        fresh.stencil = bound_.stencil, fresh.stencilSet = bound_.stencilSet;
        fresh.colorWrite = bound_.colorWrite, fresh.depthTest = bound_.depthTest;
        fresh.blend = bound_.blend, fresh.blendSet = bound_.blendSet;
        bound_ = fresh;
        bound_.program = p->id();
        glUseProgram(p->id());
        glUniform1i(p->Uniform("_MainTex"), 0);
    }
    return p;
}

// Call after Use with the same state, which has made `p` current. The view-projection goes out
// once per program switch, since it is constant within a list.
void RenderDevice::ApplyState(const RenderState& s, ShaderProgram& p, const Matrix4& viewProj) {
    if (!bound_.viewSet) {
        glUniformMatrix4fv(p.Uniform("u_viewProj"), 1, GL_FALSE, viewProj.m.data());
        bound_.viewSet = true;
    }
    Texture* texture = s.texture;
    // The command's texture wins over the material's _MainTex. The raw pointer stays usable after
    // the temporary ends because the material holds its own reference.
    if (!texture && s.material && s.material->mainTexture())
        texture = s.material->mainTexture().get();
    // Binding may upload the texture first, which changes the binding: always bind.
    unsigned tex = Bind(texture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, tex);
    float tw = texture && texture->width() > 0 ? 1.0f / static_cast<float>(texture->width()) : 1;
    float th = texture && texture->height() > 0 ? 1.0f / static_cast<float>(texture->height()) : 1;
    glUniform4f(p.Uniform("_MainTex_TexelSize"), tw, th, 1 / tw, 1 / th);
    // A material's values may change between draws: applied every time it is used.
    if (!bound_.materialSet || s.material != bound_.material || s.material) {
        ApplyMaterial(s.material, p);
        bound_.material = s.material;
        bound_.materialSet = true;
    }
    if (s.clip.enabled && (!bound_.clipSet || !(bound_.clip == s.clip))) {
        glUniform4f(p.Uniform("u_clipRect"), s.clip.rect.xMin(), s.clip.rect.yMin(),
                    s.clip.rect.xMax(), s.clip.rect.yMax());
        glUniform2f(p.Uniform("u_softness"), s.clip.softness.x, s.clip.softness.y);
        bound_.clip = s.clip;
        bound_.clipSet = true;
    }
    bool pre = s.blend == BlendMode::Premultiplied;
    // Straight alpha has separate factors for the alpha channel: drawing alpha 0.5 onto an opaque
    // target gives 0.5 + 1 * 0.5 = 1, whereas GL_SRC_ALPHA there would give 0.25 + 0.5 = 0.75 and
    // leave the target partly see-through. Premultiplied colours already contain their alpha,
    // hence GL_ONE.
    if (!bound_.blendSet || bound_.blend != s.blend) {
        glEnable(GL_BLEND);
        if (pre)
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        else
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                GL_ONE_MINUS_SRC_ALPHA);
        bound_.blend = s.blend;
        bound_.blendSet = true;
    }
    if (!bound_.stencilSet || !(bound_.stencil == s.stencil)) {
        const StencilState& st = s.stencil;
        if (st.enabled) {
            glEnable(GL_STENCIL_TEST);
            glStencilMask(st.writeMask);
            glStencilFunc(ToGL(st.func), st.ref, st.readMask);
            glStencilOp(GL_KEEP, GL_KEEP, ToGL(st.pass));
        } else {
            glDisable(GL_STENCIL_TEST);
        }
        bound_.stencil = st;
        bound_.stencilSet = true;
    }
    // Compared as int because -1 stands for unknown and equals neither true nor false.
    if (bound_.colorWrite != int(s.colorWrite)) {
        GLboolean w = s.colorWrite ? GL_TRUE : GL_FALSE;
        glColorMask(w, w, w, w);
        bound_.colorWrite = s.colorWrite;
    }
    if (bound_.pointSampling != int(s.pointSampling)) {
        glBindSampler(0, s.pointSampling ? nearest_ : 0);
        bound_.pointSampling = s.pointSampling;
    }
    if (bound_.depthTest != int(s.depthTest)) {
        if (s.depthTest)
            glEnable(GL_DEPTH_TEST);
        else
            glDisable(GL_DEPTH_TEST);
        bound_.depthTest = s.depthTest;
    }
}

void RenderDevice::Execute(const DrawList& list) {
    const auto& cmds = list.commands;
    if (cmds.empty()) return;
    // Others may have changed GL state since the last list.
    bound_ = Bound{};
    // Runs of mergeable commands with equal state.
    std::vector<std::pair<size_t, size_t>> runs;
    // Only neighbours are joined, so draw order holds. With mergeable A, A, then B of another
    // state, then A, the runs are [0,2), [2,3) and [3,4). A command that cannot be merged is a run
    // of its own.
    for (size_t i = 0; i < cmds.size();) {
        size_t j = i + 1;
        if (Mergeable(cmds[i]))
            while (j < cmds.size() && Mergeable(cmds[j]) && cmds[j].state == cmds[i].state) ++j;
        runs.emplace_back(i, j);
        i = j;
    }
    static const Matrix4 kIdentity;
    for (auto [begin, end] : runs) {
        const DrawCommand& c = cmds[begin];
        bool merged = Mergeable(c);
        const GpuMesh* mesh = merged ? &BatchFor(cmds, begin, end).mesh : c.mesh;
        if (!merged && c.batchable && !c.mesh) {
            // Too big to merge and not on the GPU: a one-off upload.
            oneOff_.Upload(*c.batchable);
            mesh = &oneOff_;
        }
        ShaderProgram* p = mesh && mesh->valid() && mesh->indexCount() ? Use(c.state) : nullptr;
        if (!p) continue;
        ApplyState(c.state, *p, list.viewProjection);
        // A merged mesh is in world space with its alphas in its colours.
        const Matrix4& model = merged ? kIdentity : c.model;
        float alpha = merged ? 1.0f : c.alpha;
        if (!bound_.modelSet || !(bound_.model == model)) {
            glUniformMatrix4fv(p->Uniform("u_model"), 1, GL_FALSE, model.m.data());
            bound_.model = model;
            bound_.modelSet = true;
        }
        if (bound_.alpha != alpha) {
            glUniform1f(p->Uniform("u_alpha"), alpha);
            bound_.alpha = alpha;
        }
        glBindVertexArray(mesh->vao());
        size_t first = 0, count = mesh->indexCount();
        // A range applies only to the command's own mesh, and an indexCount of 0 means all of it.
        // Both ends are clamped: of 600 indices, first 590 with count 30 draws 10, and first 700
        // draws none.
        if (!merged && c.mesh && c.indexCount) {
            first = std::min<size_t>(c.firstIndex, count);
            count = std::min<size_t>(c.indexCount, count - first);
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(first * sizeof(std::uint32_t)));
        ++drawCalls_;
    }
    glBindVertexArray(0);
    // Whoever draws next (another list, a blit) starts from known state.
    glStencilMask(0xFF);
    // glClear obeys the colour and stencil masks too, so a mask left partly off would make a later
    // clear incomplete.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_STENCIL_TEST);
    glBindSampler(0, 0);
    bound_.stencilSet = false;
    bound_.colorWrite = -1;
    bound_.pointSampling = -1;
}

void RenderDevice::EndFrame() {
    // Belongs after the last Execute of a frame, as BatchFor marks as seen each batch that a list
    // uses.
    DropUnseen(batches_);
}

}  // namespace engine
