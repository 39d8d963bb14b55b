/*
 * Assembles UI shader programs from shared GLSL text and a short body per shader. A source found
 * by name, among the engine's registered shaders first and the built-in table second, is placed
 * between the common fragment head and tail, with defines for the wanted variant, then compiled
 * and linked. The finished program remembers which context generation it belongs to and looks up
 * uniform locations on demand. Building, linking and uniform lookup need a current GL context.
 */
#include "engine/render/Shader.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/GL.h"
#include "engine/render/RenderContext.h"

namespace engine {

const std::string Shader::kDefault = "UI/Default";

namespace {

// The attribute locations are fixed here, so vertex arrays must use the same numbers. v_world is
// the position after u_model but before u_viewProj, which means clip rectangles must be given in
// that space.
const char* kVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_color;
layout(location = 2) in vec2 a_uv0;
layout(location = 3) in vec2 a_uv1;
layout(location = 4) in vec2 a_uv2;
layout(location = 5) in vec2 a_uv3;
uniform mat4 u_viewProj;
uniform mat4 u_model;
uniform float u_alpha;
out vec4 v_color;
out vec2 v_uv0;
out vec2 v_uv1;
out vec2 v_uv2;
out vec2 v_uv3;
out vec2 v_world;
out float v_alpha;
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_color = a_color;
    v_uv0 = a_uv0;
    v_uv1 = a_uv1;
    v_uv2 = a_uv2;
    v_uv3 = a_uv3;
    v_world = world.xy;
    v_alpha = u_alpha;
    gl_Position = u_viewProj * world;
}
)";

// u_clipRect holds the lower corner in xy and the upper corner in zw, not a width and height.
// u_softness is the fade distance inward from the edges: with a softness of 10 on x, a fragment 5
// inside the left edge gets 0.5. The x and y factors multiply, so 0.5 on both gives 0.25 near a
// corner.
const char* kFragmentHead = R"(
in vec4 v_color;
in vec2 v_uv0;
in vec2 v_uv1;
in vec2 v_uv2;
in vec2 v_uv3;
in vec2 v_world;
in float v_alpha;
out vec4 fragColor;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform vec4 _Color;
uniform vec4 u_clipRect;
uniform vec2 u_softness;
)";

// Clipping, mask shapes and premultiplied sources are compiled in only where a draw needs
// them: the software rasteriser pays for every branch on every pixel.
const char* kFragmentTail = R"(
float ClipFactor() {
    vec2 lo = v_world - u_clipRect.xy;
    vec2 hi = u_clipRect.zw - v_world;
    vec2 d = min(lo, hi);
    if (d.x < 0.0 || d.y < 0.0) return 0.0;
    vec2 f = vec2(u_softness.x > 0.0 ? clamp(d.x / u_softness.x, 0.0, 1.0) : 1.0,
                  u_softness.y > 0.0 ? clamp(d.y / u_softness.y, 0.0, 1.0) : 1.0);
    return f.x * f.y;
}
void main() {
#ifdef CLIP
    float clip = ClipFactor();
    if (clip <= 0.0) discard;
#else
    const float clip = 1.0;
#endif
    vec4 c = Shade();
#ifdef MASK_WRITE
    // A mask's shape is where its texture shows.
    if (c.a < 0.001) discard;
#endif
    c *= v_color * _Color;
    float a = v_alpha * clip;
#ifdef PREMULTIPLIED
    // A premultiplied source fades as a whole.
    c *= a;
#else
    c.a *= a;
#endif
    fragColor = c;
}
)";

// Filled on the first call and not changed afterwards, so pointers into it stay valid.
const std::map<std::string, ShaderSource>& BuiltIns() {
    static const std::map<std::string, ShaderSource> r = [] {
        std::map<std::string, ShaderSource> m;
        auto add = [&](ShaderSource s) { m[s.name] = std::move(s); };
        add({Shader::kDefault, "return texture(_MainTex, v_uv0);", "", {}});
        add({"Unlit/Transparent", "return texture(_MainTex, v_uv0);", "", {}});
        // At 0, _Saturation leaves only the luminance grey and _Contrast gives flat 0.5. Above 1
        // they push away from those points: contrast 2 takes 0.75 to 0.5 + 0.25 * 2 = 1.0.
        add({"Hidden/ColorAdjust",
             R"(vec4 c = texture(_MainTex, v_uv0);
    vec3 rgb = c.rgb * _Brightness;
    float lum = dot(rgb, vec3(0.2125, 0.7154, 0.0721));
    rgb = mix(vec3(lum), rgb, _Saturation);
    rgb = mix(vec3(0.5), rgb, _Contrast);
    return vec4(rgb, c.a);)",
             "uniform float _Brightness;\nuniform float _Saturation;\nuniform float _Contrast;\n",
             {{"_Brightness", 1}, {"_Saturation", 1}, {"_Contrast", 1}}});
        // Averages a 5 by 5 grid of equally weighted samples. The factor 0.5 makes the outermost
        // ones land _Size texels away: size 4 samples at -4, -2, 0, 2 and 4.
        add({"UI/Blur",
             R"(if (_Size <= 0.0) return texture(_MainTex, v_uv0);
    vec2 step = _MainTex_TexelSize.xy * _Size;
    vec4 sum = vec4(0.0);
    for (int y = -2; y <= 2; ++y)
        for (int x = -2; x <= 2; ++x)
            sum += texture(_MainTex, v_uv0 + vec2(x, y) * step * 0.5);
    return sum / 25.0;)",
             "uniform float _Size;\n",
             {{"_Size", 0}}});
        // The two mixes order the channels without branching, leaving the largest in q.x and the
        // smallest in min(q.w, q.y). The 1e-10 terms keep greys and black from dividing by zero.
        // Hue wraps through fract, so 0.9 plus 0.2 becomes 0.1, while saturation and value clamp
        // to 0..1.
        add({"UI/HSV",
             R"(vec4 c = texture(_MainTex, v_uv0);
    vec4 K = vec4(0.0, -1.0 / 3.0, 2.0 / 3.0, -1.0);
    vec4 p = mix(vec4(c.bg, K.wz), vec4(c.gb, K.xy), step(c.b, c.g));
    vec4 q = mix(vec4(p.xyw, c.r), vec4(c.r, p.yzx), step(p.x, c.r));
    float d = q.x - min(q.w, q.y);
    vec3 hsv = vec3(abs(q.z + (q.w - q.y) / (6.0 * d + 1e-10)), d / (q.x + 1e-10), q.x);
    hsv.x = fract(hsv.x + _Hue);
    hsv.y = clamp(hsv.y * _Saturation, 0.0, 1.0);
    hsv.z = clamp(hsv.z * _Value, 0.0, 1.0);
    vec3 rgb = hsv.z * mix(vec3(1.0), clamp(abs(fract(hsv.xxx + vec3(1.0, 2.0 / 3.0, 1.0 / 3.0)) * 6.0 - 3.0) - 1.0, 0.0, 1.0), hsv.y);
    return vec4(rgb, c.a);)",
             "uniform float _Hue;\nuniform float _Saturation;\nuniform float _Value;\n",
             {{"_Hue", 0}, {"_Saturation", 1}, {"_Value", 1}}});
        // A texel of 0.25 at alpha 0.5 comes out as 0.5. Zero alpha is returned unchanged to avoid
        // dividing by it.
        add({"Hidden/VectorDemultiply",
             R"(vec4 c = texture(_MainTex, v_uv0);
    return c.a > 0.0 ? vec4(c.rgb / c.a, c.a) : c;)",
             "",
             {}});
        return m;
    }();
    return r;
}

// Shaders game code adds belong to the engine that added them.
struct ShaderRegistry {
    explicit ShaderRegistry(Engine&) {}
    std::map<std::string, ShaderSource> added;
};

unsigned Compile(GLenum type, const std::string& text, const std::string& name) {
    unsigned s = glCreateShader(type);
    const char* src = text.c_str();
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // Zero-filled so the text is terminated even if GL writes nothing; longer logs are cut to
        // fit.
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::Error("Shader '" + name + "' does not compile: " + log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

unsigned LinkProgram(const std::string& vertex, const std::string& fragment,
                     const std::string& name) {
    unsigned vs = Compile(GL_VERTEX_SHADER, vertex, name);
    // The fragment stage is skipped once the vertex stage has failed, so one broken build logs one
    // error.
    unsigned fs = vs ? Compile(GL_FRAGMENT_SHADER, fragment, name) : 0;
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        return 0;
    }
    unsigned p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // GL only flags an attached shader for deletion, so both stages live until the program goes
    // and need no further cleanup on either path below.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        Log::Error("Shader '" + name + "' does not link: " + log);
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

const ShaderSource* Shader::Find(const std::string& name) {
    // Looking here first lets a registered shader replace a built-in of the same name. With no
    // engine running, the built-ins can still be found.
    if (Engine* e = Engine::Current()) {
        auto& added = e->Service<ShaderRegistry>().added;
        if (auto it = added.find(name); it != added.end()) return &it->second;
    }
    auto it = BuiltIns().find(name);
    return it == BuiltIns().end() ? nullptr : &it->second;
}

void Shader::Register(ShaderSource source) {
    Engine* e = Engine::Current();
    if (!e) {
        Log::Error("Shader '" + source.name + "': no running engine to register it with");
        return;
    }
    std::string name = source.name;
    // Registering a name again overwrites the entry in place, so a pointer from an earlier Find
    // then shows the new source.
    e->Service<ShaderRegistry>().added[name] = std::move(source);
}

ShaderProgram::~ShaderProgram() {
    // GL ids mean something only in the context that issued them; after a generation change the
    // same number could name another program.
    if (id_ && generation_ == RenderContext::Generation() && RenderContext::AnyCurrent())
        glDeleteProgram(id_);
}

std::unique_ptr<ShaderProgram> ShaderProgram::Build(const ShaderSource& source, unsigned variant) {
    // GLSL wants #version ahead of everything else, so this prefix starts both stages. Variant 5,
    // for example, is kClip plus kPremultiplied and defines CLIP and PREMULTIPLIED.
    std::string defines = "#version 330 core\n";
    if (variant & kClip) defines += "#define CLIP\n";
    if (variant & kMaskWrite) defines += "#define MASK_WRITE\n";
    if (variant & kPremultiplied) defines += "#define PREMULTIPLIED\n";
    std::string frag = defines + kFragmentHead + source.declarations + "vec4 Shade() {\n    " +
                       source.shade + "\n}\n" + kFragmentTail;
    unsigned p = LinkProgram(defines + kVertex, frag, source.name);
    if (!p) return nullptr;
    auto prog = std::unique_ptr<ShaderProgram>(new ShaderProgram());
    prog->id_ = p;
    prog->generation_ = RenderContext::Generation();
    // A copy, so registering another source under this name leaves the built program's own record
    // alone.
    prog->source_ = source;
    return prog;
}

int ShaderProgram::Uniform(const std::string& name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    int loc = glGetUniformLocation(id_, name.c_str());
    // A missing uniform is cached too, as -1, which glUniform calls silently ignore. Locations are
    // fixed at link time, so entries never go stale.
    uniforms_[name] = loc;
    return loc;
}

}  // namespace engine
