#pragma once
// What the draw layer is asked to draw: a list of commands, each a mesh with its object matrix,
// alpha and render state (material, texture, clip rectangle, stencil, colour write, blending,
// depth). Moving an object changes its matrix, never its mesh. Consecutive commands whose
// meshes are small and whose state is equal are merged into one draw call.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Matrix4.h"
#include "engine/render/MeshData.h"

namespace engine {

class GpuMesh;
class Material;
class Texture;

struct ClipState {
    bool enabled = false;
    Rect rect;  // in world units
    Vector2 softness;
    bool operator==(const ClipState&) const = default;
};

enum class StencilFunc : std::uint8_t { Always, Equal };
enum class StencilOp : std::uint8_t { Keep, Increment, Decrement, Replace };

struct StencilState {
    bool enabled = false;
    StencilFunc func = StencilFunc::Always;
    std::uint8_t ref = 0;
    std::uint8_t readMask = 0xFF;
    std::uint8_t writeMask = 0;
    StencilOp pass = StencilOp::Keep;  // where the test passes; elsewhere the value is kept
    bool operator==(const StencilState&) const = default;
};

// Alpha: straight colour blended over what is there. Premultiplied: colour already multiplied
// by its alpha, as a render target holds what was drawn into it.
enum class BlendMode : std::uint8_t { Alpha, Premultiplied };

struct RenderState {
    const Material* material = nullptr;  // null: the default shader
    Texture* texture = nullptr;          // null: the material's main texture, else white
    ClipState clip;
    StencilState stencil;
    bool colorWrite = true;
    // Drops texels with no alpha, so a mask's shape is where its texture shows.
    bool maskWrite = false;
    BlendMode blend = BlendMode::Alpha;
    bool depthTest = false;
    // Samples the texture's nearest texel whatever its filter (a picture drawn 1:1).
    bool pointSampling = false;
    bool operator==(const RenderState&) const = default;
};

struct DrawCommand {
    RenderState state;
    Matrix4 model;
    float alpha = 1;
    // Either a mesh that lives on the GPU, drawn on its own (indices [firstIndex, firstIndex +
    // indexCount) of it when indexCount is set) ...
    const GpuMesh* mesh = nullptr;
    std::uint32_t firstIndex = 0, indexCount = 0;
    // ... or a small mesh that may share a draw call with its neighbours. `batchId` names it
    // (unique for as long as it is drawn) and `batchStamp` changes whenever its data does.
    const MeshData* batchable = nullptr;
    std::uint64_t batchId = 0;
    std::uint64_t batchStamp = 0;
};

struct DrawList {
    Matrix4 viewProjection;
    std::vector<DrawCommand> commands;
    void Clear() { commands.clear(); }
};

}  // namespace engine
