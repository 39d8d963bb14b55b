/*
 * Uploads MeshData into one vertex array with a buffer per attribute and an index buffer, and
 * reuses their storage between uploads. The GL names count only in the context generation that
 * made them: Upload creates new ones when valid() says they are stale, and UploadColors refuses to
 * work on them.
 */
#include "engine/render/GpuMesh.h"

#include "engine/render/GL.h"
#include "engine/render/RenderContext.h"

namespace engine {

GpuMesh::~GpuMesh() {
    Release();
}

bool GpuMesh::valid() const {
    return vao_ && generation_ == RenderContext::Generation();
}

void GpuMesh::Release() {
    // Names from a lost context are only forgotten: in a newer context the same numbers may belong
    // to other objects.
    if (valid() && RenderContext::AnyCurrent()) {
        glDeleteVertexArrays(1, &vao_);
        glDeleteBuffers(1, &ibo_);
        for (unsigned& b : vbo_)
            if (b) glDeleteBuffers(1, &b);
    }
    vao_ = ibo_ = 0;
    for (unsigned k = 0; k < kAttributeCount; ++k) vbo_[k] = 0, bytes_[k] = 0;
    iboBytes_ = indexCount_ = vertexCount_ = 0;
}

void GpuMesh::Create() {
    // Upload calls this only when the names are stale, so they are zeroed without being deleted.
    // The byte counts go too, or Fill would write into storage that does not exist.
    vao_ = ibo_ = 0;
    for (unsigned k = 0; k < kAttributeCount; ++k) vbo_[k] = 0, bytes_[k] = 0;
    iboBytes_ = 0;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &ibo_);
    generation_ = RenderContext::Generation();
    glBindVertexArray(vao_);
    // The index buffer binding is part of the vertex array, so this must follow glBindVertexArray.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
}

// An attribute with no data is switched off, so the shader reads the context's constant for
// it (white colour, zero uvs).
void GpuMesh::Fill(Attribute a, const void* data, size_t bytes, int components, bool bytesNorm) {
    if (bytes == 0) {
        glDisableVertexAttribArray(a);
        return;
    }
    if (!vbo_[a]) glGenBuffers(1, &vbo_[a]);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_[a]);
    // Storage is reallocated to grow, or when less than a quarter would be used. With 4000 bytes
    // held, 1000 to 4000 bytes overwrite in place, while 999 or 4001 reallocate.
    if (bytes > bytes_[a] || bytes < bytes_[a] / 4) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, GL_DYNAMIC_DRAW);
        bytes_[a] = bytes;
    } else {
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
    }
    glEnableVertexAttribArray(a);
    glVertexAttribPointer(a, components, bytesNorm ? GL_UNSIGNED_BYTE : GL_FLOAT,
                          bytesNorm ? GL_TRUE : GL_FALSE, 0, nullptr);
}

void GpuMesh::Upload(const MeshData& mesh) {
    if (!valid()) Create();
    glBindVertexArray(vao_);
    size_t n = mesh.positions.size();
    // An attribute with fewer entries than there are positions counts as absent, since a draw
    // would read past the end of its buffer.
    auto full = [n](size_t count) { return count >= n; };
    Fill(kPosition, mesh.positions.data(), n * sizeof(Vector3), 3, false);
    Fill(kColor, mesh.colors.data(), full(mesh.colors.size()) ? n * sizeof(Color32) : 0, 4, true);
    const std::vector<Vector2>* uvs[] = {&mesh.uv0, &mesh.uv1, &mesh.uv2, &mesh.uv3};
    for (unsigned k = 0; k < 4; ++k)
        Fill(static_cast<Attribute>(kUv0 + k), uvs[k]->data(),
             full(uvs[k]->size()) ? n * sizeof(Vector2) : 0, 2, false);
    size_t ib = mesh.indices.size() * sizeof(std::uint32_t);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    // An empty index list shrinks existing storage to nothing; with no storage yet, neither branch
    // runs.
    if (ib > iboBytes_ || ib < iboBytes_ / 4) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(ib), mesh.indices.data(),
                     GL_DYNAMIC_DRAW);
        iboBytes_ = ib;
    } else if (ib) {
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ib),
                        mesh.indices.data());
    }
    indexCount_ = mesh.indices.size();
    vertexCount_ = n;
    // Unbound so that a later index buffer binding elsewhere does not change this vertex array.
    glBindVertexArray(0);
}

bool GpuMesh::UploadColors(const Color32* colors, size_t first, size_t count) {
    if (!valid() || !vbo_[kColor] || bytes_[kColor] < vertexCount_ * sizeof(Color32)) return false;
    if (first >= vertexCount_) return true;
    // Comparing with the remainder avoids overflow in first + count. With 10 vertices, first 8 and
    // count 5, two colours are written.
    if (count > vertexCount_ - first) count = vertexCount_ - first;
    glBindBuffer(GL_ARRAY_BUFFER, vbo_[kColor]);
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first * sizeof(Color32)),
                    static_cast<GLsizeiptr>(count * sizeof(Color32)), colors);
    return true;
}

}  // namespace engine
