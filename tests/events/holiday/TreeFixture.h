/*
 * Builds the tree on its own, without the showcase scene, and gives tests the means to fill,
 * scatter and tap it. Clicks and visibility checks go through the same camera projection, so an
 * item found visible is the one a click at that point meets. The random generator is seeded before
 * the build, which makes the scattered poses the same in every run.
 */
#pragma once
// The showcase's tree built headless, with numbered picture textures to hang on it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/InjectedInput.h"
#include "engine/input/Input.h"
#include "engine/scene3d/Camera3D.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/Physics3D.h"
#include "engine/scene3d/Transform3D.h"
#include "engine/testing/Harness.h"
#include "events/holiday/TreeContent.h"
#include "events/holiday/TreeVFXController.h"

class TreeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        harness = std::make_unique<engine::test::Harness>();
        engine::Random::Current().Seed(42);
        tree = TreeContent::Build();
        c = tree.controller.Get();
        ASSERT_TRUE(c);
    }
    void TearDown() override { harness.reset(); }

    // Square textures named pic0, pic1 and so on unless a size is given; the names let a test
    // match a picture with a catalogue entry.
    static std::vector<engine::TexturePtr> Pictures(int n, int w = 64, int h = 64) {
        std::vector<engine::TexturePtr> out;
        for (int i = 0; i < n; ++i)
            out.push_back(engine::Texture2D::Create(w, h, engine::TextureFormat::RGBA32,
                                                    "pic" + std::to_string(i)));
        return out;
    }
    // Selects by object name, so empty slots are included; isPhoto tells the filled ones apart.
    // The pointers lead into the controller's own item list, so fetch them again after a gallery
    // update or rebuild.
    std::vector<TreeVFXController::ItemData*> Photos() {
        std::vector<TreeVFXController::ItemData*> out;
        for (auto& i : c->allItems)
            if (i.transform && i.transform->gameObject()->name() == "Photo") out.push_back(&i);
        return out;
    }
    // Scatters the tree fully and holds it still.
    void Scatter() {
        c->rotationSpeed = 0;
        c->targetMorph = 1;
        ASSERT_TRUE(harness->StepUntil([&] { return c->morphProgress == 1; }, 400));
        // One more frame after the progress reaches 1, so that the items are placed at their final
        // poses before anything is aimed at them.
        harness->Step();
    }
    // Presses the primary pointer over `world` for one frame.
    void ClickAt(engine::Vector3 world) {
        engine::Vector3 s = tree.camera->WorldToScreenPoint(world);
        auto& in = engine::Input::Get().UseInjected();
        in.Press({s.x, s.y});
        harness->Step();
        in.Release();
        harness->Step();
    }
    // Whether a ray from the camera through `world` first meets `item`.
    bool Visible(engine::Transform3D* item, engine::Vector3 world) {
        engine::Vector3 s = tree.camera->WorldToScreenPoint(world);
        // The first collider on the ray decides, so an item behind another counts as hidden. A
        // collider on the item's direct child counts for the item.
        auto hit = engine::Physics3D::Raycast(tree.camera->ScreenPointToRay({s.x, s.y}));
        return hit && (hit->transform == item || hit->transform->parent() == item);
    }

    std::unique_ptr<engine::test::Harness> harness;
    TreeContent::Tree tree;
    TreeVFXController* c = nullptr;
};
