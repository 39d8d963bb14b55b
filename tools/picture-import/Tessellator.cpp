/*
 * Feeds a polygon's rings to the GLU tessellator and collects the triangles it reports through
 * callbacks. Context is the state those callbacks share: each ring point becomes a mesh index,
 * travels through GLU as an opaque pointer and comes back in a flat list of corners. Triangles are
 * appended once GLU has finished without an error, so a failed polygon leaves the mesh as it was.
 */
#include "tools/picture-import/Tessellator.h"

#include <GL/glu.h>

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>

namespace picture_import {
namespace {

struct Context {
    Mesh* mesh;
    std::uint32_t base;
    std::map<std::pair<double, double>, std::uint32_t> index;  // one vertex per position
    std::deque<std::array<GLdouble, 3>> coords;  // stable addresses for the tessellator
    std::vector<std::uint32_t> corners;
    GLenum error = 0;

    // Indices count from the start of the whole mesh: with 10 vertices already there, the first
    // new position gets 10. Only exactly equal coordinates are merged.
    std::uint32_t Vertex(double x, double y) {
        auto [it, added] = index.emplace(std::make_pair(x, y), 0);
        if (added) {
            it->second = static_cast<std::uint32_t>(mesh->vertices.size());
            mesh->vertices.push_back({x, y});
        }
        return it->second;
    }
};

void OnBegin(GLenum, void*) {}
void OnEdgeFlag(GLboolean, void*) {}  // its presence asks for plain triangles
void OnVertex(void* vertex, void* data) {
    auto* c = static_cast<Context*>(data);
    // The pointer is the index itself and must not be dereferenced.
    c->corners.push_back(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(vertex)));
}
// GLU calls this where edges cross or points merge and needs a vertex there. The blend weights go
// unused, since a vertex holds nothing but its position.
void OnCombine(GLdouble coords[3], void* [4], GLfloat[4], void** out, void* data) {
    auto* c = static_cast<Context*>(data);
    *out = reinterpret_cast<void*>(static_cast<std::uintptr_t>(c->Vertex(coords[0], coords[1])));
}
void OnError(GLenum error, void* data) {
    static_cast<Context*>(data)->error = error;
}

struct TessDeleter {
    void operator()(GLUtesselator* t) const { gluDeleteTess(t); }
};

}  // namespace

bool Tessellate(const Polygon& polygon, Mesh& mesh, std::string& error) {
    std::unique_ptr<GLUtesselator, TessDeleter> tess(gluNewTess());
    if (!tess) {
        error = "the tessellator could not be created";
        return false;
    }
    Context c{&mesh, static_cast<std::uint32_t>(mesh.vertices.size()), {}, {}, {}};
    using Fn = _GLUfuncptr;
    gluTessCallback(tess.get(), GLU_TESS_BEGIN_DATA, reinterpret_cast<Fn>(&OnBegin));
    gluTessCallback(tess.get(), GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<Fn>(&OnEdgeFlag));
    gluTessCallback(tess.get(), GLU_TESS_VERTEX_DATA, reinterpret_cast<Fn>(&OnVertex));
    gluTessCallback(tess.get(), GLU_TESS_COMBINE_DATA, reinterpret_cast<Fn>(&OnCombine));
    gluTessCallback(tess.get(), GLU_TESS_ERROR_DATA, reinterpret_cast<Fn>(&OnError));
    // With the odd rule a point inside both the outer ring and a hole is enclosed twice and stays
    // empty, whichever way the rings run.
    gluTessProperty(tess.get(), GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
    gluTessNormal(tess.get(), 0, 0, 1);
    gluTessBeginPolygon(tess.get(), &c);
    auto contour = [&](const std::vector<Point>& ring) {
        gluTessBeginContour(tess.get());
        for (const Point& p : ring) {
            const std::uint32_t i = c.Vertex(p.x, p.y);
            // GLU may read the coordinates until gluTessEndPolygon, so they must outlive this
            // loop.
            c.coords.push_back({p.x, p.y, 0});
            gluTessVertex(tess.get(), c.coords.back().data(),
                          reinterpret_cast<void*>(static_cast<std::uintptr_t>(i)));
        }
        gluTessEndContour(tess.get());
    };
    contour(polygon.outer);
    for (auto& h : polygon.holes) contour(h);
    gluTessEndPolygon(tess.get());
    if (c.error != 0) {
        error = std::string("tessellation failed: ") +
                reinterpret_cast<const char*>(gluErrorString(c.error));
        mesh.vertices.resize(c.base);
        return false;
    }
    for (std::size_t i = 0; i + 2 < c.corners.size(); i += 3) {
        std::uint32_t a = c.corners[i], b = c.corners[i + 1], d = c.corners[i + 2];
        if (a == b || b == d || a == d) continue;
        const Point pa = mesh.vertices[a], pb = mesh.vertices[b], pd = mesh.vertices[d];
        const double cross = (pb.x - pa.x) * (pd.y - pa.y) - (pb.y - pa.y) * (pd.x - pa.x);
        if (cross == 0) continue;
        // Swapping two corners flips the winding, so each stored triangle has a positive cross
        // product: (0,0), (0,1), (1,0) gives -1 and is stored as (0,0), (1,0), (0,1).
        if (cross < 0) std::swap(b, d);
        mesh.triangles.insert(mesh.triangles.end(), {a, b, d});
    }
    return true;
}

}  // namespace picture_import
