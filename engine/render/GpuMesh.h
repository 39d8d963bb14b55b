#pragma once
// A mesh kept in GPU buffers, one buffer per vertex attribute, so that a mesh uploads straight
// from MeshData and a colour change uploads only the colours it touches. It stays valid while
// its GL context lives; the owner decides when to refill it.
#include <cstdint>
#include <vector>

#include "engine/render/MeshData.h"

namespace engine {

class GpuMesh {
  public:
    // Attribute locations the shaders read.
    enum Attribute : unsigned {
        kPosition = 0,
        kColor = 1,
        kUv0 = 2,
        kUv1 = 3,
        kUv2 = 4,
        kUv3 = 5,
        kAttributeCount = 6
    };

    GpuMesh() = default;
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    // The whole mesh.
    void Upload(const MeshData& mesh);
    // Colours of vertices [first, first + count) only.
    // False when the mesh has no colour buffer to update (upload it whole instead).
    bool UploadColors(const Color32* colors, size_t first, size_t count);
    size_t indexCount() const { return indexCount_; }
    size_t vertexCount() const { return vertexCount_; }
    unsigned vao() const { return vao_; }
    bool valid() const;
    void Release();

  private:
    void Create();
    void Fill(Attribute attribute, const void* data, size_t bytes, int components,
              bool normalizedBytes);

    unsigned vao_ = 0, ibo_ = 0;
    unsigned vbo_[kAttributeCount] = {};
    size_t bytes_[kAttributeCount] = {};
    size_t iboBytes_ = 0;
    size_t indexCount_ = 0, vertexCount_ = 0;
    long generation_ = -1;
};

}  // namespace engine
