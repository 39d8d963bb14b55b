/*
 * Builds meshes in code by filling the position, normal, uv and index arrays of a new Mesh3D.
 * Flat-sided shapes go through AddQuad or write separate vertices for each triangle, while Plane
 * and Sphere share vertices in a grid. Ornament and FrameBars are put together from the simpler
 * shapes with Append. Each call returns a fresh mesh, so a caller may change it without touching
 * another.
 */
#include "engine/scene3d/Primitives.h"

#include <cmath>

namespace engine::Primitives {

namespace {

// Takes the corners in order around the quad, so that the two triangles share the diagonal from a
// to c. The four vertices belong to this quad alone, which keeps its normal flat and its uv square
// complete.
void AddQuad(Mesh3D& m, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 n) {
    // Taken before the vertices are added, so the indices are right in a mesh that already holds
    // some.
    auto base = static_cast<std::uint32_t>(m.positions.size());
    for (Vector3 p : {a, b, c, d}) {
        m.positions.push_back(p);
        m.normals.push_back(n);
    }
    m.uvs.insert(m.uvs.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

Mesh3DPtr Named(const char* name) {
    auto m = std::make_shared<Mesh3D>();
    m->name = name;
    return m;
}

}  // namespace

Mesh3DPtr Plane() {
    auto m = Named("Plane");
    const int n = 10;
    // Ten cells need eleven vertices a side: 121 vertices and 200 triangles.
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            m->positions.push_back({-5.0f + j, 0, -5.0f + i});
            m->normals.push_back({0, 1, 0});
            m->uvs.push_back({j / float(n), i / float(n)});
        }
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            // A row holds n + 1 vertices, so the vertex one row on is n + 1 further: the first
            // cell uses 0, 1, 11 and 12.
            std::uint32_t a = i * (n + 1) + j, b = a + 1, c = a + n + 1, d = c + 1;
            m->indices.insert(m->indices.end(), {a, c, d, a, d, b});
        }
    return m;
}

Mesh3DPtr Box(Vector3 s) {
    auto m = Named("Box");
    // Corners are half the size to either side of the origin. Faces share no vertices, so there
    // are 24 for 8 corners and the edges stay sharp.
    Vector3 h = s * 0.5f;
    float x = h.x, y = h.y, z = h.z;
    AddQuad(*m, {-x, -y, -z}, {x, -y, -z}, {x, y, -z}, {-x, y, -z}, {0, 0, -1});
    AddQuad(*m, {x, -y, z}, {-x, -y, z}, {-x, y, z}, {x, y, z}, {0, 0, 1});
    AddQuad(*m, {-x, -y, z}, {-x, -y, -z}, {-x, y, -z}, {-x, y, z}, {-1, 0, 0});
    AddQuad(*m, {x, -y, -z}, {x, -y, z}, {x, y, z}, {x, y, -z}, {1, 0, 0});
    AddQuad(*m, {-x, y, -z}, {x, y, -z}, {x, y, z}, {-x, y, z}, {0, 1, 0});
    AddQuad(*m, {-x, -y, z}, {x, -y, z}, {x, -y, -z}, {-x, -y, -z}, {0, -1, 0});
    return m;
}

Mesh3DPtr Quad() {
    auto m = Named("Quad");
    AddQuad(*m, {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {0, 0, -1});
    return m;
}

// Rings run from the bottom pole (v = 0) to the top one. Both `seg` and `rings` must be at least
// 1, since they are divisors.
Mesh3DPtr Sphere(float r, int seg, int rings) {
    auto m = Named("Sphere");
    for (int i = 0; i <= rings; ++i) {
        float v = i / float(rings), phi = v * Mathf::PI;
        // The last column repeats the first column's positions with u = 1 in place of 0; a shared
        // column would squeeze the whole texture backwards into the last segment. The default 24 x
        // 16 sphere therefore has 25 x 17 = 425 vertices.
        for (int j = 0; j <= seg; ++j) {
            float u = j / float(seg), th = u * 2 * Mathf::PI;
            Vector3 n{std::sin(phi) * std::cos(th), -std::cos(phi), std::sin(phi) * std::sin(th)};
            m->positions.push_back(n * r);
            m->normals.push_back(n);
            m->uvs.push_back({u, v});
        }
    }
    for (int i = 0; i < rings; ++i)
        for (int j = 0; j < seg; ++j) {
            std::uint32_t a = i * (seg + 1) + j, b = a + 1, c = a + seg + 1, d = c + 1;
            m->indices.insert(m->indices.end(), {a, c, d, a, d, b});
        }
    return m;
}

// Each segment adds one side panel and one wedge of the top; the bottom is left open.
Mesh3DPtr Cylinder(float r, float h, int seg) {
    auto m = Named("Cylinder");
    for (int j = 0; j < seg; ++j) {
        float a0 = j * 2 * Mathf::PI / seg, a1 = (j + 1) * 2 * Mathf::PI / seg;
        Vector3 p0{std::cos(a0) * r, 0, std::sin(a0) * r},
            p1{std::cos(a1) * r, 0, std::sin(a1) * r};
        // The direction halfway between the panel's edges, one for the whole panel, so the sides
        // look faceted rather than round.
        Vector3 n = Vector3{std::cos((a0 + a1) / 2), 0, std::sin((a0 + a1) / 2)};
        AddQuad(*m, p0, p1, p1 + Vector3{0, h, 0}, p0 + Vector3{0, h, 0}, n);
        // the top
        auto base = static_cast<std::uint32_t>(m->positions.size());
        for (Vector3 p : {Vector3{0, h, 0}, p0 + Vector3{0, h, 0}, p1 + Vector3{0, h, 0}}) {
            m->positions.push_back(p);
            m->normals.push_back({0, 1, 0});
            // The whole top takes its colour from the middle of the texture.
            m->uvs.push_back({0.5f, 0.5f});
        }
        m->indices.insert(m->indices.end(), {base, base + 1, base + 2});
    }
    return m;
}

Mesh3DPtr Ornament() {
    auto m = Named("Ornament");
    m->Append(*Sphere(0.5f), {}, true);
    Mesh3D cap = *Cylinder(0.12f, 0.14f, 12);
    // The loop reaches from 0.12 to 0.24, so it sinks 0.02 into the cap, whose top is at 0.14.
    cap.Append(*Box({0.05f, 0.12f, 0.05f}), {0, 0.18f, 0});
    // The cap starts at 0.44, below the ball's surface, which is at about 0.485 at the cap's
    // radius of 0.12, so no gap shows around it.
    m->Append(cap, {0, 0.44f, 0}, true);
    return m;
}

Mesh3DPtr Star(float r, float inner, float t) {
    auto m = Named("Star");
    std::vector<Vector3> rim;
    for (int i = 0; i < 10; ++i) {
        // Starts at the top and goes on in steps of 36 degrees, with outer points at even numbers
        // and inner ones at odd. `inner` is a share of r: 0.42 of 0.5 puts the notches at 0.21.
        float a = Mathf::PI / 2 + i * Mathf::PI / 5;
        float rr = i % 2 ? r * inner : r;
        rim.push_back({std::cos(a) * rr, std::sin(a) * rr, 0});
    }
    // Each face a fan around a centre pushed out to half the thickness, so the star has facets.
    for (float side : {-1.0f, 1.0f}) {
        Vector3 apex{0, 0, side * t * 0.5f};
        for (int i = 0; i < 10; ++i) {
            // The remainder joins the last rim point to the first and closes the fan.
            Vector3 a = rim[i], b = rim[(i + 1) % 10];
            Vector3 n = Vector3::Cross(b - apex, a - apex).Normalized() * side;
            auto base = static_cast<std::uint32_t>(m->positions.size());
            for (Vector3 p : {apex, a, b}) {
                m->positions.push_back(p);
                m->normals.push_back(n);
                // Maps -r..r to 0..1, so the texture lies flat across the star with its middle at
                // the centre.
                m->uvs.push_back({p.x / (2 * r) + 0.5f, p.y / (2 * r) + 0.5f});
            }
            m->indices.insert(m->indices.end(), {base, base + 1, base + 2});
        }
    }
    return m;
}

Mesh3DPtr FrameBars(float w, float h, float bar, float d) {
    auto m = Named("Frame");
    // The level bars take in the corners, so the uprights need only the window's height. With w =
    // 1 and bar = 0.1 the level bars are 1.2 long, and the pieces meet without overlapping.
    float ow = w + 2 * bar;
    m->Append(*Box({ow, bar, d}), {0, (h + bar) / 2, 0});
    m->Append(*Box({ow, bar, d}), {0, -(h + bar) / 2, 0});
    m->Append(*Box({bar, h, d}), {-(w + bar) / 2, 0, 0});
    m->Append(*Box({bar, h, d}), {(w + bar) / 2, 0, 0});
    return m;
}

}  // namespace engine::Primitives
