/*
 * Renders small lit scenes and checks the colour of single pixels. The fixture starts a 160 x 160
 * renderer and a camera; Put and Spot fill the scene, and At draws a new frame and reads the pixel
 * where a world point lands. Since At steps the engine before it captures, a change made to the
 * scene just before the call is part of the picture it reads. The colour limits are loose, as they
 * tell lit from unlit and not exact shades.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/scene3d/Camera3D.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/Primitives.h"
#include "engine/scene3d/Transform3D.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

class LitRenderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* d = std::getenv("DISPLAY");
        // SDL chooses its video driver when video starts, so the variable has to be set before the
        // renderer is started.
        if (!(d && *d)) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        h = std::make_unique<test::Harness>();
        renderer = &h->engine().Service<Renderer>();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without a
        // renderer.
        ASSERT_TRUE(renderer->Start({true, 160, 160, "test"}));
        GameObject* cam = GameObject::Create("cam");
        cam->tag = "MainCamera";
        auto* t = Transform3D::Of(cam);
        // The camera looks down at 45 degrees along (0, -10, 10), which puts the world origin in
        // the middle of the view.
        t->SetLocalPosition({0, 10, -10});
        t->SetLocalRotation(Quaternion::LookRotation({0, -10, 10}));
        camera = cam->AddComponent<Camera3D>();
        camera->backgroundColor = {0, 0, 0, 1};
    }
    // Makes a new material for each object, so setting the colour of one leaves the others alone.
    MeshRenderer* Put(Mesh3DPtr mesh, Vector3 at, Color c, Vector3 scale = {1, 1, 1}) {
        GameObject* o = GameObject::Create(mesh->name);
        auto* t = Transform3D::Of(o);
        t->SetLocalPosition(at);
        t->SetLocalScale(scale);
        auto* r = o->AddComponent<MeshRenderer>();
        r->mesh = mesh;
        auto m = Material::Create("Lit");
        m->SetColor("_BaseColor", c);
        r->SetSharedMaterial(m);
        return r;
    }
    Light* Spot(LightShadows shadows) {
        GameObject* o = GameObject::Create("spot");
        auto* t = Transform3D::Of(o);
        t->SetLocalPosition({0, 12, 0});
        // Turning 90 degrees about x points the light's forward axis from +z straight down, at the
        // floor 12 units below.
        t->SetLocalRotation(Quaternion::Euler(90, 0, 0));
        auto* l = o->AddComponent<Light>();
        l->type = LightType::Spot;
        l->range = 40;
        l->spotAngle = 60;
        l->intensity = 2;
        l->shadows = shadows;
        return l;
    }
    // The pixel shows whatever is nearest to the camera along that line, which need not be the
    // object at the given point. The point must lie in view.
    Color32 At(Vector3 world) {
        h->Step();
        auto frame = renderer->CaptureFrame();
        Vector3 s = camera->WorldToScreenPoint(world);
        return frame->GetPixel32(static_cast<int>(s.x), static_cast<int>(s.y));
    }
    std::unique_ptr<test::Harness> h;
    Renderer* renderer = nullptr;
    Camera3D* camera = nullptr;
};

TEST_F(LitRenderTest, SpotShadowDarkensTheFloorThatReceivesIt) {
    MeshRenderer* floor = Put(Primitives::Plane(), {0, 0, 0}, {1, 1, 1});
    // The top of the box is 8 below the light and the floor 12, so its half width of 1 casts a
    // shadow reaching 1.5 from the centre. The point at x 3.5 is well outside it. The camera's
    // line to the origin passes in front of the box and does not touch it.
    Put(Primitives::Box({2, 2, 2}), {0, 3, 0}, {1, 0, 0});
    Spot(LightShadows::Soft);
    Color32 shadowed = At({0, 0, 0}), lit = At({3.5f, 0, 0});
    EXPECT_GT(lit.r, 100);
    EXPECT_LT(shadowed.r + 40, lit.r);
    floor->receiveShadows = false;
    EXPECT_GT(At({0, 0, 0}).r, lit.r - 20);  // the same floor, unshadowed
}

TEST_F(LitRenderTest, PointLightsEmissionDepthAndUiOnTop) {
    Put(Primitives::Plane(), {0, 0, 0}, {1, 1, 1});
    EXPECT_LT(At({0, 0, 0}).g, 70);  // only ambient
    GameObject* lo = GameObject::Create("point");
    Transform3D::Of(lo)->SetLocalPosition({0, 1, 0});
    auto* l = lo->AddComponent<Light>();
    l->color = {0, 1, 0, 1};
    // The light is 1 above the origin, well within range. The point at x 4.5 is about 4.6 away,
    // just past the range of 4.
    l->range = 4;
    l->intensity = 2;
    EXPECT_GT(At({0, 0, 0}).g, 150);
    EXPECT_LT(At({4.5f, 0, 0}).g, 70);  // out of range
    // A glowing ball in front of a dark one: depth decides, not order.
    MeshRenderer* front = Put(Primitives::Sphere(), {0, 3, -1}, {0, 0, 0});
    front->material()->SetColor("_EmissionColor", {0, 0, 1, 1});
    // Created later and scaled up by three, this ball would cover the glowing one if objects were
    // simply painted in order of creation.
    Put(Primitives::Sphere(), {0, 3, 2}, {0, 0, 0}, {3, 3, 3});
    Color32 c = At({0, 3, -1});
    EXPECT_GT(c.b, 200);
    // The UI draws over the 3D scene.
    GameObject* canvas = CreateUIObject("Canvas");
    canvas->AddComponent<Canvas>();
    auto* rt = RectOf(CreateUIObject("img", canvas));
    // Anchors at opposite corners with no size delta stretch the image over the whole canvas, so
    // it covers the pixel of the ball.
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    rt->gameObject()->AddComponent<Image>()->SetColor({1, 0, 0, 1});
    Color32 ui = At({0, 3, -1});
    EXPECT_EQ(ui.r, 255);
    EXPECT_EQ(ui.b, 0);
}

}  // namespace
}  // namespace engine
