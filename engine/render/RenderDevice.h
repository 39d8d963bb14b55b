#pragma once
// The GL side of drawing. It runs draw lists: meshes that live on the GPU are drawn with their
// object matrix as a uniform, so moving them uploads nothing; runs of small meshes with equal
// state are merged, as sprite batchers do, into one buffer in world space that is kept while
// its members, their matrices and alphas are unchanged, and refilled when any of them moves.
// GL state is set only where it differs from the previous draw.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawCommand.h"
#include "engine/render/GpuMesh.h"
#include "engine/render/Shader.h"

namespace engine {

class Material;
class Texture;

class RenderDevice {
  public:
    // Meshes up to this many vertices may be merged with their neighbours.
    static constexpr size_t kBatchableVertices = 2048;

    RenderDevice();
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;
    // Builds the GL objects of the current context; false when the default shader fails.
    bool Init();
    void Release();

    // Draws `list` into the bound framebuffer and viewport.
    void Execute(const DrawList& list);
    // Drops merged buffers that no list used since the last call.
    void EndFrame();

    // The GL texture to sample for an engine texture; white when it has no pixels to use.
    unsigned Bind(Texture* texture);
    long drawCalls() const { return drawCalls_; }

  private:
    struct Member {
        std::uint64_t id = 0, stamp = 0;
        Matrix4 model;
        float alpha = 1;
        bool operator==(const Member&) const = default;
    };
    struct Batch {
        std::vector<Member> members;
        GpuMesh mesh;
        bool seen = false;
    };
    struct Bound {  // what the GL context has now, to skip repeated state changes
        unsigned program = 0;
        bool viewSet = false;  // the list's view-projection, for this program
        Matrix4 model;
        bool modelSet = false;
        float alpha = -1;
        const Material* material = nullptr;
        bool materialSet = false;
        ClipState clip;
        bool clipSet = false;
        StencilState stencil;
        bool stencilSet = false;
        int colorWrite = -1, depthTest = -1, pointSampling = -1;
        BlendMode blend = BlendMode::Alpha;
        bool blendSet = false;
    };
    ShaderProgram* Program(const std::string& shader, unsigned variant);
    ShaderProgram* Use(const RenderState& state);
    void ApplyState(const RenderState& state, ShaderProgram& program, const Matrix4& viewProj);
    void ApplyMaterial(const Material* material, ShaderProgram& program);
    Batch& BatchFor(const std::vector<DrawCommand>& commands, size_t begin, size_t end);
    static bool Mergeable(const DrawCommand& c);

    std::map<std::pair<std::string, unsigned>, std::unique_ptr<ShaderProgram>> programs_;
    std::map<std::string, bool> reported_;
    unsigned white_ = 0;
    unsigned nearest_ = 0;  // a sampler object
    std::unordered_map<std::uint64_t, std::unique_ptr<Batch>> batches_;
    MeshData scratch_;
    GpuMesh oneOff_;
    std::vector<Member> scratchMembers_;
    Bound bound_;
    long drawCalls_ = 0;
};

}  // namespace engine
