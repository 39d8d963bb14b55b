#pragma once
// The GL side of drawing: one vertex layout (position, RGBA8 colour, four uv sets), shader
// programs built per named shader, a white texture for untextured graphics, and meshes kept
// in GPU buffers. Stencil state is set by the caller (see StencilState).
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Shader.h"

namespace engine {

class Material;
class Texture;
struct UIMesh;
struct Affine2D;

struct PaintVertex {
    float x, y;
    Color32 color;
    Vector2 uv0, uv1, uv2, uv3;
};

// A mesh in GPU buffers; the owner decides when to refill it.
class GpuMesh {
  public:
    GpuMesh() = default;
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;
    void Upload(const std::vector<PaintVertex>& vertices,
                const std::vector<std::uint32_t>& indices);
    size_t indexCount() const { return count_; }
    unsigned vao() const { return vao_; }
    bool valid() const;

  private:
    unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
    size_t count_ = 0;
    size_t vboBytes_ = 0, iboBytes_ = 0;
    long generation_ = -1;
};

struct ClipState {
    bool enabled = false;
    Rect rect;  // in world units
    Vector2 softness;
};

// An orthographic projection, column-major as GL takes it.
std::array<float, 16> Ortho(float left, float right, float bottom, float top);

class Painter {
  public:
    Painter();
    ~Painter();
    // Builds the GL objects of the current context; false when the default shader fails.
    bool Init();
    void SetProjection(const std::array<float, 16>& projection) { projection_ = projection; }

    // Draws `mesh` with `texture` (white when null) through the material's shader (the default
    // when it has none or its shader does not exist). `maskWrite` drops fully transparent
    // texels, for stencil shapes.
    void Draw(const GpuMesh& mesh, Texture* texture, const Material* material, float alpha,
              const ClipState& clip, bool maskWrite = false);
    // A one-off mesh, through a scratch buffer.
    void DrawImmediate(const std::vector<PaintVertex>& vertices,
                       const std::vector<std::uint32_t>& indices, Texture* texture,
                       const Material* material, float alpha, const ClipState& clip,
                       bool maskWrite = false);
    // The GL texture to sample for an engine texture; 0 when it has no pixels the GPU can use.
    unsigned Bind(Texture* texture);
    long drawCalls() const { return drawCalls_; }

  private:
    ShaderProgram* Program(const std::string& shader);

    std::map<std::string, std::unique_ptr<ShaderProgram>> programs_;
    std::map<std::string, bool> reported_;
    std::array<float, 16> projection_{};
    unsigned white_ = 0;
    GpuMesh scratch_;
    long drawCalls_ = 0;
};

// Local mesh to world-space paint vertices, with an alpha factor folded into nothing: the
// alpha is a uniform so cached meshes survive fades.
void ToPaintVertices(const UIMesh& mesh, const Affine2D& toWorld, std::vector<PaintVertex>& out);

}  // namespace engine
