#pragma once
// Layer sprites built in code, a few triangles each, passed through the bundle's sprite
// payload so that the layer reads what a picture bundle would hand it. The sprite is 200 x 200
// pixels at one pixel per unit with a centred pivot: on a 200 x 200 graphic a vertex's layer
// position is its sprite position.
#include <cstdint>
#include <string>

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
