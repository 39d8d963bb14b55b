#pragma once
// Layer sprites built in code, a few triangles each, passed through the bundle's sprite
// payload so that the layer reads what a picture bundle would hand it. The sprite is 200 x 200
// pixels at one pixel per unit with a centred pivot: on a 200 x 200 graphic a vertex's layer
// position is its sprite position.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/bundle/SpritePayload.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "painting/CWSVGIMAGE.h"
#include "tests/engine/ui/UITestScene.h"

namespace painting_test {

using engine::Color32;
using engine::Vector2;

inline const Color32 kRed{200, 30, 30}, kBlue{30, 30, 200}, kBlack{0, 0, 0}, kWhite{255, 255, 255},
    kGreyInvisible{191, 191, 191}, kGreyVisible{190, 190, 190};

struct SpriteMaker {
    engine::SpritePayload p;
    std::uint32_t V(float x, float y, Color32 c = kRed) {
        p.vertices.push_back({x, y});
        p.uv.push_back({x / 200 + 0.5f, y / 200 + 0.5f});
        p.colors.push_back(c);
        return static_cast<std::uint32_t>(p.vertices.size() - 1);
    }
    void T(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        p.triangles.insert(p.triangles.end(), {a, b, c});
    }
    // A separate triangle of three new vertices around (x, y).
    std::uint32_t Tri(float x, float y, Color32 c, float size = 10) {
        const std::uint32_t a = V(x, y, c);
        V(x + size, y, c);
        V(x, y + size, c);
        T(a, a + 1, a + 2);
        return a;
    }
    engine::SpritePtr Make(bool withColors = true) {
        p.rect = {0, 0, 200, 200};
        p.pivot = {100, 100};
        p.pixelsPerUnit = 1;
        p.boundsCenter = {0, 0};
        p.boundsExtents = {100, 100};
        if (!withColors) p.colors.clear();
        std::string error;
        auto bytes = engine::EncodeSpritePayload(p, &error);
        EXPECT_TRUE(bytes) << error;
        engine::SpritePayload back;
        EXPECT_TRUE(engine::DecodeSpritePayload(*bytes, back, error)) << error;
        return back.ToSprite("0", nullptr);
    }
};

// The fixtures, each with the vertex numbers its tests rely on.

// Red: two shapes touching only at vertex 2 (triangles 0-1-2 and 2-3-4) and one apart (5..7).
// Blue: three triangles from vertices 8, 11 and 14 joined by a fourth through their second
// corners, then one apart (17..19).
inline SpriteMaker JoinedShapes() {
    SpriteMaker m;
    m.Tri(-90, -90, kRed);
    const auto d = m.V(-60, -60), e = m.V(-60, -40);
    m.T(2, d, e);
    m.Tri(50, 50, kRed);
    const auto b0 = m.Tri(-90, 20, kBlue), b1 = m.Tri(-60, 20, kBlue), b2 = m.Tri(-30, 20, kBlue);
    m.T(b0 + 1, b1 + 1, b2 + 1);
    m.Tri(0, 60, kBlue);
    return m;
}

// A red triangle (0..2), and blue triangles 3-1-4 and 5-3-4 that borrow red vertex 1.
inline SpriteMaker StrayIndex() {
    SpriteMaker m;
    m.Tri(0, 0, kRed);
    const auto b = m.V(20, 0, kBlue), c = m.V(20, 20, kBlue);
    m.T(b, 1, c);
    const auto b2 = m.V(40, 0, kBlue);
    m.T(b2, b, c);
    return m;
}

// One triangle each, from vertex 0 in steps of 3: red, black line work, the invisible grey,
// the visible grey 190, white.
inline SpriteMaker AllStates() {
    SpriteMaker m;
    m.Tri(-50, -50, kRed);
    m.Tri(0, 0, kBlack);
    m.Tri(30, 30, kGreyInvisible);
    m.Tri(60, 60, kGreyVisible);
    m.Tri(-80, 60, kWhite);
    return m;
}

// A blue triangle (0..2) and a red square of two triangles over vertices 3..6.
inline SpriteMaker MaskSquare() {
    SpriteMaker m;
    m.Tri(-90, -90, kBlue);
    const auto a = m.V(10, 10), b = m.V(30, 10), c = m.V(30, 30), d = m.V(10, 30);
    m.T(c, d, a);
    m.T(a, b, c);
    return m;
}

// A red sliver 1.5 high (only its bottom edge lies on the 40-step grid), a blue triangle
// smaller than the finest spacing, a grey-190 triangle with all vertices on one x, and white,
// black and invisible grey triangles.
inline SpriteMaker ThinTinyFlat() {
    SpriteMaker m;
    const auto a = m.V(-50, 10), b = m.V(50, 10), c = m.V(50, 11.5f), d = m.V(-50, 11.5f);
    m.T(a, b, c);
    m.T(a, c, d);
    const auto t = m.V(-80.25f, -80.25f, kBlue), u = m.V(-79.5f, -80.25f, kBlue),
               v = m.V(-80.25f, -79.5f, kBlue);
    m.T(t, u, v);
    const auto z = m.V(70, 0, kGreyVisible), z1 = m.V(70, 10, kGreyVisible),
               z2 = m.V(70, 20, kGreyVisible);
    m.T(z, z1, z2);
    m.Tri(0, -60, kWhite, 30);
    m.Tri(40, -60, kBlack, 30);
    m.Tri(-40, -60, kGreyInvisible, 30);
    return m;
}

inline std::vector<SpriteMaker (*)()> AllFixtures() {
    return {JoinedShapes, StrayIndex, AllStates, MaskSquare, ThinTinyFlat};
}

// A scene with one layer graphic reading `sprite` as layer `layer`.
struct LayerScene {
    engine::test::UIScene scene;
    Calderwyn::CWSVGIMAGE* image = nullptr;
    int reports = 0;
    LayerScene(engine::SpritePtr sprite, int layer = 0, int maskCount = 1) {
        auto* go = engine::CreateUIObject("Layer", scene.root);
        engine::RectOf(go)->SetSizeDelta({200, 200});
        image = go->AddComponent<Calderwyn::CWSVGIMAGE>();
        image->ReadReport = [this](Calderwyn::CWSVGIMAGE&) { ++reports; };
        image->SetSprite(std::move(sprite));
        image->ReadData(layer, maskCount, true, 2048, 2048, false);
        scene.harness.Step();
    }
    Calderwyn::SVGColorGroup& Group(size_t i) { return *image->ListGroup().at(i); }
};

}  // namespace painting_test
