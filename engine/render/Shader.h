#pragma once
// Named shaders. Each is the body of a GLSL function `vec4 Shade()` giving the texel colour
// before vertex colour, tint, clipping and alpha, which every UI shader shares. Built in:
//   "UI/Default" and "Unlit/Transparent"  the main texture
//   "Hidden/ColorAdjust"  _Brightness, _Saturation, _Contrast (1 leaves the image as it is)
//   "UI/Blur"             _Size: the blur radius in texels (0 is sharp)
//   "UI/HSV"              _Hue (turns, added), _Saturation and _Value (multiplied)
//   "Hidden/VectorDemultiply"  divides colour by alpha
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct ShaderSource {
    std::string name;
    std::string shade;         // GLSL body of vec4 Shade()
    std::string declarations;  // uniforms it reads
    std::map<std::string, float> floatDefaults;
};

class Shader {
  public:
    static const std::string kDefault;
    // A shader by name; null when no shader of that name exists.
    static const ShaderSource* Find(const std::string& name);
    // Adds or replaces one for the running engine (game code's own effects, tests).
    static void Register(ShaderSource source);
};

// Compiles and links a GL program from its two stages in the current context; 0, with a log
// line naming `name`, when either fails. For drawers with programs of their own (the 3D scene).
unsigned LinkProgram(const std::string& vertex, const std::string& fragment,
                     const std::string& name);

// A linked GL program for one shader, with the uniform locations the renderer sets.
class ShaderProgram {
  public:
    ~ShaderProgram();
    // What a program is built for, as bits: clipping by a rectangle, writing a mask's shape,
    // a premultiplied source.
    enum Variant : unsigned { kClip = 1, kMaskWrite = 2, kPremultiplied = 4 };
    // Null, with a log line, when the GLSL fails to build.
    static std::unique_ptr<ShaderProgram> Build(const ShaderSource& source, unsigned variant = 0);
    unsigned id() const { return id_; }
    int Uniform(const std::string& name);
    const ShaderSource& source() const { return source_; }

  private:
    unsigned id_ = 0;
    long generation_ = -1;
    ShaderSource source_;
    std::map<std::string, int> uniforms_;
};

}  // namespace engine
