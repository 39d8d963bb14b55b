/*
 * Splits a mesh into connected pieces with a union-find over vertex indices, then runs the label
 * search on each piece's corners and outline. The verdict is kept per root vertex and finally
 * copied to every vertex of the piece.
 */
#include "tools/picture-import/LabelRoom.h"

#include <map>
#include <numeric>

#include "painting/LabelSearch.h"

namespace picture_import {

std::vector<bool> PiecesWithoutLabelRoom(const Mesh& mesh) {
    const auto& t = mesh.triangles;
    std::vector<std::uint32_t> parent(mesh.vertices.size());
    std::iota(parent.begin(), parent.end(), 0u);
    auto find = [&](std::uint32_t x) {
        while (parent[x] != x) x = parent[x] = parent[parent[x]];
        return x;
    };
    // Joining goes by index, so two vertices at the same position but with different indices do
    // not connect their triangles.
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        parent[find(t[i + 1])] = find(t[i]);
        parent[find(t[i + 2])] = find(t[i]);
    }
    // A piece's outline is the edges only one of its triangles uses.
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> uses;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3)
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t a = t[i + k], b = t[i + (k + 1) % 3];
            // The smaller index goes first, so both directions of an edge count as one. Triangles
            // 0 1 2 and 0 2 3 use edge 0-2 twice, which leaves four outline edges.
            ++uses[{std::min(a, b), std::max(a, b)}];
        }
    auto at = [&](std::uint32_t v) {
        return engine::Vector2(float(mesh.vertices[v].x), float(mesh.vertices[v].y));
    };
    std::map<std::uint32_t, std::vector<Calderwyn::strPair>> edges;
    std::map<std::uint32_t, std::vector<engine::Vector2>> corners;
    for (auto& [e, n] : uses)
        if (n == 1) edges[find(e.first)].push_back({at(e.first), at(e.second)});
    for (std::uint32_t v = 0; v < mesh.vertices.size(); ++v) corners[find(v)].push_back(at(v));
    std::map<std::uint32_t, bool> roomless;
    for (auto& [root, vs] : corners) {
        // The painting screen's own search: a coarse grid first, a finer one when it finds
        // nothing.
        auto pass =
            Calderwyn::SearchLabelPass(Calderwyn::LabelForm::Fast, vs, edges[root], 40, 2, 0, 0);
        if (!pass.found)
            pass = Calderwyn::SearchLabelPass(Calderwyn::LabelForm::Fast, vs, edges[root], 80, 1, 0,
                                              0);
        // A radius of exactly kMinLabelRadius still counts as no room.
        roomless[root] = !pass.found || pass.radius <= kMinLabelRadius;
    }
    std::vector<bool> out(mesh.vertices.size());
    for (std::uint32_t v = 0; v < mesh.vertices.size(); ++v) out[v] = roomless[find(v)];
    return out;
}

}  // namespace picture_import
