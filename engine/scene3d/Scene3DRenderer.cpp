/*
 * Draws the 3D world with OpenGL: shadow maps, lit meshes and particles, for each active camera.
 * It registers with the Renderer, which calls Draw; Draw has Ready build the GL objects, then runs
 * DrawCamera for the cameras with targets and after them for the screen ones. DrawCamera renders
 * the spot shadows first, because the lit pass samples them, and the particles last, because they
 * blend over the finished picture. What to draw comes from the World3D lists. The GL objects sit
 * in Programs and belong to one context generation, so a new context means a new build.
 */
#include "engine/scene3d/Scene3DRenderer.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/GL.h"
#include "engine/render/GpuMesh.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene3d/Camera3D.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/Matrix3D.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/ParticleSystem3D.h"
#include "engine/scene3d/Transform3D.h"
#include "engine/scene3d/World3D.h"

namespace engine {

namespace {

// The normal arrives in two attributes, x and y in a_n0 and z in a_n1.x, so the locations have to
// agree with the vertex layout that GpuMesh sets up. The world position goes on to the fragment
// stage because lighting is worked out in world space.
const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec2 a_uv0;
layout(location = 3) in vec2 a_n0;
layout(location = 4) in vec2 a_n1;
uniform mat4 u_model;
uniform mat4 u_viewProj;
uniform mat3 u_normalMat;
out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
void main() {
    vec4 w = u_model * vec4(a_position, 1.0);
    v_world = w.xyz;
    v_normal = u_normalMat * vec3(a_n0, a_n1.x);
    v_uv = a_uv0;
    gl_Position = u_viewProj * w;
}
)";

// Compiled per light set-up (POINTS, SPOTS, SHADOW0, SHADOW1 defined in front): the software
// rasteriser runs every path of a shader for every pixel, so lights that are not there must
// not be in the code at all.
const char* kLitFragment = R"(
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
out vec4 o_color;
uniform sampler2D u_baseMap;
uniform vec4 u_baseColor;
uniform vec4 u_st;
uniform float u_metallic;
uniform float u_smoothness;
uniform vec3 u_emission;
uniform vec3 u_camPos;
uniform vec3 u_ambient;
#if POINTS > 0
uniform vec3 u_pointPos[POINTS];
uniform vec3 u_pointColor[POINTS];
uniform float u_pointRange[POINTS];
#endif
#if SPOTS > 0
uniform vec3 u_spotPos[2];
uniform vec3 u_spotDir[2];
uniform vec3 u_spotColor[2];
uniform float u_spotRange[2];
uniform vec2 u_spotCos[2];
uniform mat4 u_spotShadowMat[2];
uniform sampler2DShadow u_shadow0;
uniform sampler2DShadow u_shadow1;
#endif

vec3 diffuseColor, specColor, n, v;
float shininess, specNorm;

vec3 Light(vec3 l, vec3 color) {
    float ndl = max(dot(n, l), 0.0);
    vec3 h = normalize(l + v);
    float spec = exp2(shininess * log2(max(dot(n, h), 1e-4))) * specNorm;
    return color * ndl * (diffuseColor + specColor * spec);
}

#if SPOTS > 0
float Shadow(sampler2DShadow map, mat4 m, int kind) {
    vec4 p = m * vec4(v_world, 1.0);
    if (p.w <= 0.0) return 1.0;
    vec3 c = p.xyz / p.w * 0.5 + 0.5;
    c.z -= 0.0015;
    if (kind == 1) return texture(map, c);
    // Soft: four filtered look-ups, each itself a 2 x 2 comparison.
    vec2 t = 1.0 / vec2(textureSize(map, 0));
    return 0.25 * (texture(map, vec3(c.xy + vec2(-0.75, -0.75) * t, c.z)) +
                   texture(map, vec3(c.xy + vec2(0.75, -0.75) * t, c.z)) +
                   texture(map, vec3(c.xy + vec2(-0.75, 0.75) * t, c.z)) +
                   texture(map, vec3(c.xy + vec2(0.75, 0.75) * t, c.z)));
}

vec3 Spot(int i, float shadow) {
    vec3 d = u_spotPos[i] - v_world;
    float dist = length(d);
    vec3 l = d / max(dist, 1e-4);
    float cone = smoothstep(u_spotCos[i].x, u_spotCos[i].y, dot(-l, u_spotDir[i]));
    float k = min(dist / u_spotRange[i], 1.0);
    return Light(l, u_spotColor[i] * (1.0 - k * k) * cone * shadow);
}
#endif

void main() {
    vec4 albedo = texture(u_baseMap, v_uv * u_st.xy + u_st.zw) * u_baseColor;
    n = normalize(v_normal);
    v = normalize(u_camPos - v_world);
    if (dot(n, v) < 0.0) n = -n;  // both sides of thin things are lit
    diffuseColor = albedo.rgb * (1.0 - u_metallic * 0.85);
    specColor = mix(vec3(0.04), albedo.rgb, u_metallic);
    shininess = exp2(10.0 * u_smoothness + 1.0);
    specNorm = (shininess + 8.0) / 25.0;
    // Ambient light, and for shiny things a reflection of a soft sky, brighter towards the rim.
    float rim = 1.0 - max(dot(n, v), 0.0);
    vec3 sum = u_ambient * diffuseColor +
               u_ambient * specColor * (0.5 + 2.5 * u_smoothness) * (0.6 + 1.4 * rim * rim) +
               u_ambient * specColor * 3.0 * u_smoothness * max(n.y, 0.0);
#if POINTS > 0
    for (int i = 0; i < POINTS; ++i) {
        vec3 d = u_pointPos[i] - v_world;
        float dist = length(d);
        float k = min(dist / u_pointRange[i], 1.0);
        float att = 1.0 - k * k;
        att = att * att / (1.0 + 4.0 * k * k);
        sum += Light(d / max(dist, 1e-4), u_pointColor[i] * att);
    }
#endif
#if SPOTS > 0
    sum += Spot(0, SHADOW0 > 0 ? Shadow(u_shadow0, u_spotShadowMat[0], SHADOW0) : 1.0);
#endif
#if SPOTS > 1
    sum += Spot(1, SHADOW1 > 0 ? Shadow(u_shadow1, u_spotShadowMat[1], SHADOW1) : 1.0);
#endif
    o_color = vec4(sum + u_emission, albedo.a);
}
)";

// Needs positions alone, and takes one combined matrix worked out on the CPU for each object.
const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
uniform mat4 u_mvp;
void main() { gl_Position = u_mvp * vec4(a_position, 1.0); }
)";

// Empty because the depth value is written without any help from the fragment stage.
const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

// There is no model matrix: DrawParticles has already placed the quad corners in the world.
const char* kParticleVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_viewProj;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_viewProj * vec4(a_position, 1.0);
}
)";

// Draws a round dot from the uv: alpha falls with the square of the distance from the edge, so
// halfway out a quarter is left. The corners of the quad lie beyond radius 1 and come out clear.
const char* kParticleFragment = R"(#version 330 core
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() {
    float r = length(v_uv * 2.0 - 1.0);
    float a = clamp(1.0 - r, 0.0, 1.0);
    o_color = vec4(v_color.rgb, v_color.a * a * a);
}
)";

// Callers treat a result of 0 as a failed build.
unsigned Link(const std::string& vs, const std::string& fs) {
    return LinkProgram(vs, fs, "Scene3D");
}

// Interleaved vertex as it goes to the GPU. Ready describes these fields to GL by offset and float
// count, so a change here needs the same change there.
struct ParticleVertex {
    Vector3 position;
    Vector2 uv;
    Color color;
};

// Scales the colour without an upper limit, so 0.5 at intensity 3 gives 1.5. The light's own alpha
// plays no part.
Color Linearish(Color c, float intensity) {
    return {c.r * intensity, c.g * intensity, c.b * intensity, 1};
}

// The light seen as a camera, used both to render its shadow map and to look it up in the shader.
// The object's scale is left out, since it would stretch the view.
Matrix4 SpotViewProj(const Light& light) {
    Transform3D* t = Transform3D::Of(light.gameObject());
    Matrix4 view = Matrix3D::Inverse(Matrix3D::TRS(t->position(), t->rotation(), {1, 1, 1}));
    // Two degrees wider than the cone, so that the filtered look-ups at the cone's edge still fall
    // inside the map. The clamp keeps the angle usable for a perspective matrix.
    float fov = std::clamp(light.spotAngle + 2.0f, 1.0f, 170.0f);
    // The near plane follows the range to save depth precision: a range of 20 gives 0.1, while a
    // range of 4 is held at 0.05.
    return Matrix3D::Perspective(fov, 1, std::max(0.05f, light.range * 0.005f), light.range) * view;
}

}  // namespace

// A depth texture with the framebuffer that renders into it. `size` serves both the texture's
// allocation and the viewport of the shadow pass, so the two agree.
struct Scene3DRenderer::ShadowMap {
    unsigned fbo = 0, depth = 0;
    int size = 1024;
};

// One build of the lit program for a light set-up, with its uniform locations.
struct LitVariant {
    // Zero marks a build that failed. The entry stays in the map, so the same set-up is not
    // compiled again for every object.
    unsigned id = 0;
    // Set after a successful link. A uniform that the variant does not contain gets location -1,
    // which GL ignores on upload, so callers need not ask which lights a variant has.
    int model, viewProj, normalMat, baseMap, baseColor, st, metallic, smoothness, emission, camPos,
        ambient, pointPos, pointColor, pointRange, spotPos, spotDir, spotColor, spotRange, spotCos,
        spotShadowMat, shadow0, shadow1;
};

// Owns the GL objects of the renderer together with the context generation that they were made in.
// It has no destructor that frees them: Release does that, and assigning a fresh Programs merely
// forgets the names.
struct Scene3DRenderer::Programs {
    long generation = -1;
    bool failed = false;
    std::map<int, LitVariant> lit;  // by Key()
    unsigned depth = 0, particle = 0;
    unsigned white = 0;
    unsigned particleVao = 0, particleVbo = 0;
    ShadowMap shadows[Light::kMaxSpotLights];
    int depthMvp, particleViewProj;
    // Refilled for each particle system; clearing it keeps its memory, which saves an allocation
    // per system and frame.
    std::vector<ParticleVertex> scratch;

    // Packs the set-up into one number in base 3. Spots and both shadow kinds must stay in 0..2 or
    // keys would collide; the point count is the leading digit and has no such limit. Two points
    // and one soft-shadowed spot give ((2 * 3 + 1) * 3 + 2) * 3 + 0 = 69.
    static int Key(int points, int spots, int sh0, int sh1) {
        return ((points * 3 + spots) * 3 + sh0) * 3 + sh1;
    }
    // Null (logged once) when it does not build.
    const LitVariant* Lit(int points, int spots, int sh0, int sh1) {
        int key = Key(points, spots, sh0, sh1);
        auto it = lit.find(key);
        if (it != lit.end()) return it->second.id ? &it->second : nullptr;
        // GLSL wants the version line before anything else, so the defines sit between it and the
        // shared body. Two points and one soft spot give POINTS 2, SPOTS 1, SHADOW0 2 and SHADOW1
        // 0.
        std::string fs = fmt::format(
            "#version 330 core\n#define POINTS {}\n#define SPOTS {}\n#define SHADOW0 {}\n"
            "#define SHADOW1 {}\n",
            points, spots, sh0, sh1);
        fs += kLitFragment;
        // Map nodes do not move when others are added, so the pointer handed out stays good while
        // more variants are built. DrawCamera relies on this when it compares variants by address.
        LitVariant& v = lit[key];
        v.id = Link(kLitVertex, fs);
        if (!v.id) return nullptr;
        auto u = [&](const char* n) { return glGetUniformLocation(v.id, n); };
        v.model = u("u_model"), v.viewProj = u("u_viewProj"), v.normalMat = u("u_normalMat");
        v.baseMap = u("u_baseMap"), v.baseColor = u("u_baseColor"), v.st = u("u_st");
        v.metallic = u("u_metallic"), v.smoothness = u("u_smoothness"),
        v.emission = u("u_emission");
        v.camPos = u("u_camPos"), v.ambient = u("u_ambient");
        v.pointPos = u("u_pointPos"), v.pointColor = u("u_pointColor"),
        v.pointRange = u("u_pointRange");
        v.spotPos = u("u_spotPos"), v.spotDir = u("u_spotDir"), v.spotColor = u("u_spotColor");
        v.spotRange = u("u_spotRange"), v.spotCos = u("u_spotCos");
        v.spotShadowMat = u("u_spotShadowMat");
        v.shadow0 = u("u_shadow0"), v.shadow1 = u("u_shadow1");
        return &v;
    }

    bool valid() const { return depth && generation == RenderContext::Generation(); }
    void Release() {
        // Names may be deleted only in the context that made them. In a later context the same
        // numbers can belong to other objects, so there they are just forgotten.
        if (generation == RenderContext::Generation() && RenderContext::AnyCurrent()) {
            for (auto& [k, v] : lit)
                if (v.id) glDeleteProgram(v.id);
            glDeleteProgram(depth);
            glDeleteProgram(particle);
            glDeleteTextures(1, &white);
            glDeleteVertexArrays(1, &particleVao);
            glDeleteBuffers(1, &particleVbo);
            for (auto& s : shadows) {
                if (s.fbo) glDeleteFramebuffers(1, &s.fbo);
                if (s.depth) glDeleteTextures(1, &s.depth);
            }
        }
        *this = Programs{};
    }
};

Scene3DRenderer::Scene3DRenderer(Engine& engine) : engine_(engine) {
    // From here on the Renderer holds this pointer, which is why the destructor has to take it
    // back.
    engine_.Service<Renderer>().AddDrawer(this, true);
}

Scene3DRenderer::~Scene3DRenderer() {
    // FindService can come back empty, for instance when the Renderer is already gone, and then
    // there is nothing to undo.
    if (auto* r = engine_.FindService<Renderer>()) r->RemoveDrawer(this);
}

// Has to run while the context is current, or the GL objects are dropped without being deleted. A
// later Draw builds them again through Ready.
void Scene3DRenderer::ReleaseGpu() {
    if (gl_) gl_->Release();
}

// Shadow, mesh and particle draws add to one running count. Moving it aside here means a reader
// sees the total of a finished frame, not a partial one.
void Scene3DRenderer::EndFrame() {
    lastDrawCalls_ = drawCalls_;
    drawCalls_ = 0;
}

bool Scene3DRenderer::Ready() {
    if (!gl_) gl_ = std::make_unique<Programs>();
    if (gl_->valid()) return true;
    if (gl_->generation == RenderContext::Generation()) return false;  // failed before
    Programs& g = *gl_;
    // Whatever an earlier context left is dropped without delete calls, since its names mean
    // nothing in this one.
    g = Programs{};
    g.generation = RenderContext::Generation();
    g.depth = Link(kDepthVertex, kDepthFragment);
    g.particle = Link(kParticleVertex, kParticleFragment);
    if (!g.depth || !g.particle) return false;
    g.depthMvp = glGetUniformLocation(g.depth, "u_mvp");
    g.particleViewProj = glGetUniformLocation(g.particle, "u_viewProj");
    // Stands in where a material has no base map: multiplying by white leaves the base colour as
    // it is. At 1 x 1 the single level is a full mipmap chain, so the texture works with GL's
    // default filter and needs no parameters.
    glGenTextures(1, &g.white);
    glBindTexture(GL_TEXTURE_2D, g.white);
    const unsigned char px[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    glGenVertexArrays(1, &g.particleVao);
    glGenBuffers(1, &g.particleVbo);
    // The vertex array remembers the attribute layout and the buffer behind it, so drawing needs
    // no more than a bind. The buffer must be bound before the pointers are set, because each
    // pointer takes the buffer bound at that time.
    glBindVertexArray(g.particleVao);
    glBindBuffer(GL_ARRAY_BUFFER, g.particleVbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ParticleVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ParticleVertex),
                          reinterpret_cast<void*>(offsetof(ParticleVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleVertex),
                          reinterpret_cast<void*>(offsetof(ParticleVertex, color)));
    glBindVertexArray(0);
    for (auto& s : g.shadows) {
        glGenTextures(1, &s.depth);
        glBindTexture(GL_TEXTURE_2D, s.depth);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, s.size, s.size, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_INT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // With comparison on, a look-up returns the lit share instead of a depth, as
        // sampler2DShadow expects. Linear filtering then blends four comparisons, which softens
        // the edge a little even for hard shadows.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glGenFramebuffers(1, &s.fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, s.fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, s.depth, 0);
        // There is no colour attachment, and a framebuffer that still names one to draw to or read
        // from counts as incomplete.
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    return true;
}

// Gathers the active cameras, draws them in two rounds and puts back the GL state that the 2D
// drawing needs. Without a world, an active camera or working programs it returns before drawing.
void Scene3DRenderer::Draw(RenderDevice& device, const DrawRequest& request) {
    // Only the screen pass: cameras with targets draw into them first, then those that show
    // on the screen, by depth.
    if (request.camera) return;
    World3D* world = engine_.FindService<World3D>();
    if (!world || world->cameras.empty()) return;
    std::vector<Camera3D*> cams;
    for (auto& r : world->cameras)
        if (Camera3D* c = r.Get(); c && c->IsActiveAndEnabled()) cams.push_back(c);
    if (cams.empty() || !Ready()) return;
    // The sort is stable, so cameras of equal depth keep their order in the world's list and do
    // not swap between frames.
    std::stable_sort(cams.begin(), cams.end(),
                     [](Camera3D* a, Camera3D* b) { return a->depth < b->depth; });
    GLint screenFbo = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screenFbo);
    for (Camera3D* c : cams) {
        if (c->targetTexture) {
            // A camera whose target cannot be made is left out for this frame; the others still
            // draw.
            if (!c->targetTexture->Create()) continue;
            glBindFramebuffer(GL_FRAMEBUFFER, c->targetTexture->framebuffer());
            DrawCamera(device, *c, c->targetTexture->width(), c->targetTexture->height());
        }
    }
    for (Camera3D* c : cams) {
        if (c->targetTexture) continue;
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screenFbo));
        DrawCamera(device, *c, request.width, request.height);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screenFbo));
    glViewport(0, 0, request.width, request.height);
    // Leave GL as the draw layer expects it.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
    glUseProgram(0);
}

// Fills one map with the depths seen from the light and hands back the matrix that the lit shader
// needs to look them up. It puts the framebuffer binding back but not the viewport, so DrawCamera
// sets its own viewport afterwards.
void Scene3DRenderer::RenderShadow(ShadowMap& map, Light& light, Matrix4& lightViewProj) {
    World3D& world = engine_.Service<World3D>();
    lightViewProj = SpotViewProj(light);
    GLint fbo = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, map.fbo);
    glViewport(0, 0, map.size, map.size);
    // Clearing obeys the depth mask: with writes off, the old depths would stay in the map.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the light, more so on steep surfaces, so that a lit
    // surface does not shadow itself. The shader takes off a further small constant.
    glPolygonOffset(1.5f, 2.0f);
    glUseProgram(gl_->depth);
    for (auto& r : world.renderers) {
        MeshRenderer* mr = r.Get();
        if (!mr || !mr->IsActiveAndEnabled() || !mr->castShadows || !mr->mesh) continue;
        Matrix4 mvp = lightViewProj * Transform3D::Of(mr->gameObject())->localToWorld();
        glUniformMatrix4fv(gl_->depthMvp, 1, GL_FALSE, mvp.m.data());
        const GpuMesh& g = mr->mesh->Gpu();
        glBindVertexArray(g.vao());
        // One draw covers the whole index buffer, because depth does not depend on the sub-meshes'
        // materials.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(g.indexCount()), GL_UNSIGNED_INT,
                       nullptr);
        ++drawCalls_;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(fbo));
}

// Draws the world once into the framebuffer bound by the caller. Lights are gathered first, then
// the spots' shadows, the meshes from near to far, and the particles.
void Scene3DRenderer::DrawCamera(RenderDevice& device, Camera3D& camera, int width, int height) {
    World3D& world = engine_.Service<World3D>();
    Programs& g = *gl_;
    // Lights, split by kind; shadow maps for the first shadowed spots.
    std::vector<Light*> points, spots;
    // Lights that are off or have no intensity are dropped here, so they cost no shader variant.
    // Whatever is not a spot is treated as a point light.
    for (auto& r : world.lights)
        if (Light* l = r.Get(); l && l->IsActiveAndEnabled() && l->intensity > 0)
            (l->type == LightType::Spot ? spots : points).push_back(l);
    // Extra spots are cut in list order, not by distance, so the same ones light every object.
    if (spots.size() > Light::kMaxSpotLights) spots.resize(Light::kMaxSpotLights);
    Matrix4 shadowMats[Light::kMaxSpotLights];
    int shadowKinds[Light::kMaxSpotLights] = {0, 0};
    for (size_t i = 0; i < spots.size(); ++i)
        if (spots[i]->shadows != LightShadows::None) {
            // All cameras share one set of maps, so they are rendered again for each camera,
            // before its viewport and clear are set.
            RenderShadow(g.shadows[i], *spots[i], shadowMats[i]);
            // These numbers become SHADOW0 and SHADOW1 in the shader: 0 for none, 1 for a single
            // look-up and 2 for four soft ones.
            shadowKinds[i] = spots[i]->shadows == LightShadows::Soft ? 2 : 1;
        }

    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    // Masks and the scissor limit what a clear reaches, so they are reset before it; left on from
    // earlier drawing, they would leave part of the old picture.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    if (camera.clearColor) {
        Color c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        // The picture below is kept, but old depths must go or they would hide this camera's
        // objects.
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Both sides of a triangle are drawn, so winding does not matter; the shader turns the normal
    // towards the viewer to match.
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);

    Matrix4 viewProj = camera.projectionMatrix() * camera.viewMatrix();
    Vector3 camPos = Transform3D::Of(camera.gameObject())->position();
    // The shadow maps stay on units 1 and 2 for the whole pass. Unit 0 is made active again
    // because the texture binds in the mesh loop are meant for the base map.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, g.shadows[0].depth);
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, g.shadows[1].depth);
    glActiveTexture(GL_TEXTURE0);

    // Spots are the same for every draw.
    float spotPos[6] = {}, spotDir[6] = {}, spotCol[6] = {}, spotRange[2] = {}, spotCos[4] = {},
          spotMats[32] = {};
    // Packs the lights into flat arrays for upload. The buffers hold two spots, like the shader's
    // arrays, so a higher spot limit needs both to grow, and Key() as well.
    for (size_t i = 0; i < spots.size(); ++i) {
        Transform3D* t = Transform3D::Of(spots[i]->gameObject());
        Vector3 p = t->position(), d = t->forward();
        Color c = Linearish(spots[i]->color, spots[i]->intensity);
        spotPos[i * 3] = p.x, spotPos[i * 3 + 1] = p.y, spotPos[i * 3 + 2] = p.z;
        spotDir[i * 3] = d.x, spotDir[i * 3 + 1] = d.y, spotDir[i * 3 + 2] = d.z;
        spotCol[i * 3] = c.r, spotCol[i * 3 + 1] = c.g, spotCol[i * 3 + 2] = c.b;
        spotRange[i] = spots[i]->range;
        float half = spots[i]->spotAngle * 0.5f * Mathf::Deg2Rad;
        // The cone fades between two cosines, at the full half angle and at 80 percent of it. A 60
        // degree spot has 0.866 at 30 degrees, where light ends, and 0.914 at 24, where it is
        // full.
        spotCos[i * 2] = std::cos(half);
        spotCos[i * 2 + 1] = std::cos(half * 0.8f);
        std::copy(shadowMats[i].m.begin(), shadowMats[i].m.end(), spotMats + i * 16);
    }
    const LitVariant* current = nullptr;
    // Switches programs and uploads what is the same for the whole camera. Uniforms belong to a
    // program, so each variant needs its own upload; `current` starts null for each camera, so no
    // matrix of the last one is left behind.
    auto use = [&](const LitVariant* v) {
        if (v == current) return;
        current = v;
        glUseProgram(v->id);
        glUniformMatrix4fv(v->viewProj, 1, GL_FALSE, viewProj.m.data());
        glUniform3f(v->camPos, camPos.x, camPos.y, camPos.z);
        glUniform3f(v->ambient, world.ambient.r, world.ambient.g, world.ambient.b);
        glUniform1i(v->baseMap, 0);
        // The units have to differ from the base map's, as GL refuses a draw where samplers of
        // different types share a unit.
        glUniform1i(v->shadow0, 1);
        glUniform1i(v->shadow1, 2);
        glUniform3fv(v->spotPos, 2, spotPos);
        glUniform3fv(v->spotDir, 2, spotDir);
        glUniform3fv(v->spotColor, 2, spotCol);
        glUniform1fv(v->spotRange, 2, spotRange);
        glUniform2fv(v->spotCos, 2, spotCos);
        glUniformMatrix4fv(v->spotShadowMat, 2, GL_FALSE, spotMats);
    };

    // Nearest first, so that the depth test spares the shading of whatever is hidden (the
    // software rasteriser tests depth before it shades).
    Matrix4 view = camera.viewMatrix();
    std::vector<std::pair<float, MeshRenderer*>> order;
    for (auto& r : world.renderers) {
        MeshRenderer* mr = r.Get();
        // Leaving out empty material lists here matters later, where the last material's index is
        // size() - 1.
        if (!mr || !mr->IsActiveAndEnabled() || !mr->mesh || mr->sharedMaterials.empty()) continue;
        Vector3 bmin, bmax;
        mr->mesh->Bounds(bmin, bmax);
        const Matrix4& model = Transform3D::Of(mr->gameObject())->localToWorld();
        // Large things (a floor) by their nearest corner would come first; by their far side
        // they go last, behind what stands on them.
        float size = Vector3::Distance(model.MultiplyPoint(bmin), model.MultiplyPoint(bmax));
        float z = view.MultiplyPoint(model.MultiplyPoint((bmin + bmax) * 0.5f)).z;
        // Floats near 1e9 are 64 apart, so large objects mostly tie with each other and the stable
        // sort keeps their list order.
        order.emplace_back(size > 10 ? 1e9f + z : z, mr);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<std::pair<float, Light*>> near;
    for (auto [key, mr] : order) {
        Transform3D* t = Transform3D::Of(mr->gameObject());
        const Matrix4& model = t->localToWorld();
        // The object's bounding sphere in the world, to leave out lights that cannot reach it.
        Vector3 bmin, bmax;
        mr->mesh->Bounds(bmin, bmax);
        Vector3 centre = model.MultiplyPoint((bmin + bmax) * 0.5f);
        // The largest of the three axis scales, so that the sphere still holds the object when it
        // is stretched one way. A unit cube has radius 0.866, and one stretched to double along a
        // single axis counts as 1.73.
        float scale = std::max({Matrix3D::MultiplyVector(model, {1, 0, 0}).Magnitude(),
                                Matrix3D::MultiplyVector(model, {0, 1, 0}).Magnitude(),
                                Matrix3D::MultiplyVector(model, {0, 0, 1}).Magnitude()});
        float radius = (bmax - bmin).Magnitude() * 0.5f * scale;
        near.clear();
        for (Light* l : points) {
            float d = Vector3::Distance(Transform3D::Of(l->gameObject())->position(), centre);
            // The sort key says how deep the centre lies inside the light's range, not how near
            // the light is. At distance 6 with range 10 it is -4, ahead of distance 2 with range 3
            // at -1.
            if (d - radius < l->range) near.emplace_back(d - l->range, l);
        }
        if (near.size() > Light::kMaxPointLights) {
            // Just the lights that are kept need to be in order, so the rest is not sorted.
            std::partial_sort(near.begin(), near.begin() + Light::kMaxPointLights, near.end(),
                              [](auto& a, auto& b) { return a.first < b.first; });
            near.resize(Light::kMaxPointLights);
        }
        // Room for 16 lights, three floats each for position and colour, so kMaxPointLights must
        // not go above 16. The part beyond near.size() is unset and is not uploaded.
        float pos[48], col[48], range[16];
        for (size_t i = 0; i < near.size(); ++i) {
            Vector3 p = Transform3D::Of(near[i].second->gameObject())->position();
            Color c = Linearish(near[i].second->color, near[i].second->intensity);
            pos[i * 3] = p.x, pos[i * 3 + 1] = p.y, pos[i * 3 + 2] = p.z;
            col[i * 3] = c.r, col[i * 3 + 1] = c.g, col[i * 3 + 2] = c.b;
            range[i] = near[i].second->range;
        }
        // Normals need this matrix rather than the model's own: under uneven scale the model
        // matrix would tilt them off the surface.
        Matrix4 inv = Matrix3D::Inverse(model);
        // The normal matrix: the inverse's transpose, upper 3 x 3.
        float nm[9] = {inv.m[0], inv.m[4], inv.m[8], inv.m[1], inv.m[5],
                       inv.m[9], inv.m[2], inv.m[6], inv.m[10]};
        const GpuMesh& gpu = mr->mesh->Gpu();
        glBindVertexArray(gpu.vao());
        for (size_t s = 0; s < mr->mesh->SubMeshCount(); ++s) {
            // Sub-meshes beyond the last material use that last one again: three sub-meshes with
            // two materials take 0, 1 and 1.
            const Material* mat =
                mr->sharedMaterials[std::min(s, mr->sharedMaterials.size() - 1)].get();
            if (!mat) continue;
            const MaterialPropertyBlock* b = mr->PropertyBlock(static_cast<int>(s));
            // Looks in the renderer's property block first, then in the material, then falls back
            // to the default. The two look-ups below keep the same order, so one object can differ
            // without a material of its own.
            auto flt = [&](const char* n, float def) {
                if (b)
                    if (auto it = b->floats.find(n); it != b->floats.end()) return it->second;
                return mat->GetFloat(n, def);
            };
            auto col4 = [&](const char* n, Color def) {
                if (b)
                    if (auto it = b->colors.find(n); it != b->colors.end()) return it->second;
                auto it = mat->colors().find(n);
                return it == mat->colors().end() ? def : it->second;
            };
            auto tex = [&](const char* n) -> TexturePtr {
                if (b)
                    if (auto it = b->textures.find(n); it != b->textures.end()) return it->second;
                return mat->GetTexture(n);
            };
            // The renderer, a material value and a keyword can each turn received shadows off. The
            // shadow kinds then become 0, which picks a variant without the look-ups.
            bool receive = mr->receiveShadows && flt("_ReceiveShadows", 1) != 0 &&
                           !LitMaterial::IsKeywordEnabled(*mat, "_RECEIVE_SHADOWS_OFF");
            // The point count is part of the variant, so objects reached by different numbers of
            // lights use different programs. The first use of a combination compiles it on the
            // spot.
            const LitVariant* v =
                g.Lit(static_cast<int>(near.size()), static_cast<int>(spots.size()),
                      receive ? shadowKinds[0] : 0, receive ? shadowKinds[1] : 0);
            if (!v) continue;
            // Has to be read before use() makes v the current variant.
            bool switched = v != current;
            use(v);
            if (switched || s == 0) {
                glUniformMatrix4fv(v->model, 1, GL_FALSE, model.m.data());
                glUniformMatrix3fv(v->normalMat, 1, GL_FALSE, nm);
                // A variant without point lights has no such arrays, and the local ones are unset.
                if (!near.empty()) {
                    auto n = static_cast<GLsizei>(near.size());
                    glUniform3fv(v->pointPos, n, pos);
                    glUniform3fv(v->pointColor, n, col);
                    glUniform1fv(v->pointRange, n, range);
                }
            }
            TexturePtr base = tex("_BaseMap");
            const char* baseName = "_BaseMap";
            // The name is kept along with the texture, so that tiling and offset come from the
            // same property. The shader scales by x and y, then adds z and w: a u of 0.25 with
            // scale 2 and offset 0.5 gives 1.
            if (!base) base = tex("_MainTex"), baseName = "_MainTex";
            Vector4 st = LitMaterial::TextureST(*mat, baseName);
            if (b)
                if (auto it = b->vectors.find(std::string(baseName) + "_ST");
                    it != b->vectors.end())
                    st = it->second;
            // _BaseColor from either source wins over _Color, so a _Color in the property block
            // has no effect when the material sets _BaseColor.
            Color bc = col4("_BaseColor", col4("_Color", {1, 1, 1, 1}));
            Color em = col4("_EmissionColor", {0, 0, 0, 0});
            glBindTexture(GL_TEXTURE_2D, base ? device.Bind(base.get()) : g.white);
            glUniform4f(v->baseColor, bc.r, bc.g, bc.b, bc.a);
            glUniform4f(v->st, st.x, st.y, st.z, st.w);
            glUniform1f(v->metallic, flt("_Metallic", 0));
            glUniform1f(v->smoothness, flt("_Smoothness", 0.5f));
            glUniform3f(v->emission, em.r, em.g, em.b);
            SubMesh sm = mr->mesh->GetSubMesh(s);
            // GL wants the start in bytes and an index takes four: a sub-mesh that starts at index
            // 36 begins at byte 144.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(sm.count), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(static_cast<uintptr_t>(sm.first) * 4));
            ++drawCalls_;
        }
    }
    // After the meshes, so that the depth buffer already hides particles behind them.
    DrawParticles(camera, viewProj);
}

// Turns each particle into a quad facing the camera and draws one batch per system. It relies on
// the depth test, viewport and framebuffer that DrawCamera has set.
void Scene3DRenderer::DrawParticles(Camera3D& camera, const Matrix4& viewProj) {
    World3D& world = engine_.Service<World3D>();
    Programs& g = *gl_;
    Quaternion rot = Transform3D::Of(camera.gameObject())->rotation();
    // Spanning the quads along the camera's own right and up axes keeps them parallel to its
    // picture plane.
    Vector3 right = rot * Vector3{1, 0, 0}, up = rot * Vector3{0, 1, 0};
    glUseProgram(g.particle);
    glUniformMatrix4fv(g.particleViewProj, 1, GL_FALSE, viewProj.m.data());
    glBindVertexArray(g.particleVao);
    glBindBuffer(GL_ARRAY_BUFFER, g.particleVbo);
    glEnable(GL_BLEND);
    // Particles are still tested against the meshes' depth but write none, or one quad's clear
    // corners would cut holes in those behind it.
    glDepthMask(GL_FALSE);
    for (auto& r : world.particles) {
        ParticleSystem3D* ps = r.Get();
        if (!ps || !ps->IsActiveAndEnabled() || ps->particles().empty()) continue;
        auto& v = g.scratch;
        v.clear();
        for (const Particle& p : ps->particles()) {
            // With a zero lifetime there is nothing to divide by, so the particle keeps its start
            // size.
            float k = p.lifetime > 0 ? Mathf::Clamp01(p.age / p.lifetime) : 0;
            // Half the width, as corners are laid out from the centre. Size 0.2 with an end factor
            // of 0.5 gives 0.075 at half its life.
            float s = p.size * (1 + (ps->sizeOverLifeEnd - 1) * k) * 0.5f;
            Vector3 a = right * s, b = up * s;
            Vector3 c[4] = {p.position - a - b, p.position + a - b, p.position + a + b,
                            p.position - a + b};
            const Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            // Two triangles that share the diagonal between corners 0 and 2, written out as six
            // vertices because there is no index buffer.
            for (int i : {0, 1, 2, 0, 2, 3}) v.push_back({c[i], uv[i], p.color});
        }
        // Giving the buffer new storage for each system lets the driver finish earlier draws from
        // the old one without waiting.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(ParticleVertex)),
                     v.data(), GL_STREAM_DRAW);
        // Added light comes out the same in any order. Ordinary blending does depend on it, and
        // follows the order in which the particles are stored.
        if (ps->additive)
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        else
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(v.size()));
        ++drawCalls_;
    }
    // Depth writes go back on for later passes; blending is left on, and DrawCamera turns it off
    // before the next meshes.
    glDepthMask(GL_TRUE);
}

}  // namespace engine
