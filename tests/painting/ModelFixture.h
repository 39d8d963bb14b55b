/*
 * Builds vertices and triangles without a sprite. Verts owns the vertices and Tri only points at
 * them, so a Verts has to outlive its triangles.
 */
#pragma once
// Region-model pieces built by hand: vertices with stable addresses and triangles over them.
#include <deque>
#include <initializer_list>

#include "painting/SVGColorBlock.h"

namespace painting_test {

struct Verts {
    // Appending to a deque never moves its elements, so pointers returned by Add stay valid; a
    // vector could reallocate.
    std::deque<Calderwyn::SVGVertices> list;
    Calderwyn::SVGVertices* Add(float x, float y, int index = -1) {
        Calderwyn::SVGVertices v;
        v.vector = {x, y};
        v.vx = x;
        v.vy = y;
        // A negative index means the position in the list, starting at 0.
        v.Index = index < 0 ? static_cast<int>(list.size()) : index;
        list.push_back(v);
        return &list.back();
    }
    Calderwyn::SVGVertices* operator[](size_t i) { return &list[i]; }
};

inline Calderwyn::SVGTriangle Tri(Calderwyn::SVGVertices* a, Calderwyn::SVGVertices* b,
                                  Calderwyn::SVGVertices* c) {
    Calderwyn::SVGTriangle t;
    t.ListTriangle[0] = a;
    t.ListTriangle[1] = b;
    t.ListTriangle[2] = c;
    return t;
}

}  // namespace painting_test
