/*
 * Checks 3D transforms, ray casts, the camera, particles and effect graphs against values worked
 * out by hand. Each test starts a Harness, which the engine objects live in, and places its
 * objects with Object3D. Transform, ray and camera results are read straight after a change, with
 * no step between, so they must not wait for the next frame. Particles and effects move on only as
 * the Harness steps, so their counts follow from the time stepped.
 */
#include <gtest/gtest.h>

#include "Expect3D.h"

#include "engine/core/GameObject.h"
#include "engine/scene3d/Camera3D.h"
#include "engine/scene3d/EffectGraph.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/ParticleSystem3D.h"
#include "engine/scene3d/Physics3D.h"
#include "engine/scene3d/Transform3D.h"
#include "engine/testing/Harness.h"

namespace engine {
namespace {

// The position is local to the parent, and the transform is added on first use by Of.
GameObject* Object3D(const char* name, GameObject* parent = nullptr, Vector3 at = {}) {
    GameObject* o = GameObject::Create(name, parent);
    Transform3D::Of(o)->SetLocalPosition(at);
    return o;
}

TEST(Transform3DTest, ParentChainAndCacheFollowMoves) {
    test::Harness h;
    GameObject* root = Object3D("root", nullptr, {1, 0, 0});
    GameObject* plain = GameObject::Create("no transform", root);  // skipped in the chain
    GameObject* child = Object3D("child", plain, {0, 0, 1});
    auto* rt = Transform3D::Of(root);
    auto* ct = Transform3D::Of(child);
    rt->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    rt->SetLocalScale({2, 2, 2});
    // The child's (0, 0, 1) is doubled to (0, 0, 2), turned onto x as (2, 0, 0), then moved by the
    // root's (1, 0, 0) to give (3, 0, 0).
    ExpectNear(ct->position(), {3, 0, 0});
    ExpectNear(ct->forward(), {1, 0, 0});
    rt->SetLocalPosition({0, 5, 0});  // the child's cached matrix must follow
    ExpectNear(ct->position(), {2, 5, 0});
    // This sets the world position. It equals the root's own position, so the local one comes out
    // as zero.
    ct->SetPosition({0, 5, 0});
    ExpectNear(ct->localPosition(), {0, 0, 0});
    // A world rotation too: the local one has to cancel the root's 90 degree turn for forward to
    // be +z.
    ct->SetRotation(Quaternion::Identity());
    ExpectNear(ct->forward(), {0, 0, 1});
    ExpectNear(ct->InverseTransformPoint(ct->TransformPoint({1, 2, 3})), {1, 2, 3}, 1e-3f);
}

TEST(Physics3DTest, RaycastGivesTheNearestHitWithPointAndDistance) {
    test::Harness h;
    GameObject* far = Object3D("far", nullptr, {0, 0, 10});
    far->AddComponent<BoxCollider>();
    GameObject* nearObj = Object3D("near", nullptr, {0, 0, 5});
    nearObj->AddComponent<BoxCollider>()->size = {2, 2, 2};
    GameObject* side = Object3D("side", nullptr, {5, 0, 5});
    side->AddComponent<BoxCollider>();
    Ray ray{{0, 0, 0}, {0, 0, 1}};
    auto hit = Physics3D::Raycast(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->transform->gameObject(), nearObj);
    // The box is centred at z 5 and is 2 deep, so its near face is at 4. A ray limited to 3.5
    // stops short of it.
    EXPECT_NEAR(hit->distance, 4, 1e-4f);
    ExpectNear(hit->point, {0, 0, 4});
    EXPECT_FALSE(Physics3D::Raycast(ray, 3.5f));
    // An inactive object must drop out of ray casts at once, which leaves the box behind it as the
    // nearest.
    nearObj->SetActive(false);
    EXPECT_EQ(Physics3D::Raycast(ray)->transform->gameObject(), far);
    // A turned, scaled box: the ray meets its turned face.
    auto* ft = Transform3D::Of(far);
    ft->SetLocalScale({4, 1, 1});
    ft->SetLocalRotation(Quaternion::Euler(0, 90, 0));  // now 4 deep along z
    // Half of the depth of 4 taken from the centre at 10 gives 8. If the turn were ignored, the
    // depth would be 1 and the distance 9.5.
    EXPECT_NEAR(Physics3D::Raycast(ray)->distance, 8, 1e-3f);
    // Three units up, the ray passes over the remaining boxes, whose tops are at 0.5.
    EXPECT_FALSE(Physics3D::Raycast({{0, 3, 0}, {0, 0, 1}}));
}

TEST(Camera3DTest, ScreenPointRayThroughTheCentreIsForward) {
    test::Harness h;
    GameObject* cam = Object3D("cam", nullptr, {0, 1, -10});
    auto* c = cam->AddComponent<Camera3D>();
    Transform3D::Of(cam)->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    Ray r = c->ScreenPointToRay({540, 960});  // the default screen is 1080 x 1920
    ExpectNear(r.origin, {0, 1, -10});
    ExpectNear(r.direction, {1, 0, 0});
    Vector3 p = c->WorldToScreenPoint(r.GetPoint(7));
    // The z of a screen point is the depth along the view, here the 7 units travelled along the
    // central ray.
    EXPECT_NEAR(p.x, 540, 0.01f);
    EXPECT_NEAR(p.z, 7, 1e-3f);
    Ray top = c->ScreenPointToRay({540, 1920});
    // Screen y grows upwards, so 1920 is the top edge. The ray there rises by half of the vertical
    // field of view, 30 of 60 degrees.
    EXPECT_NEAR(std::atan2(top.direction.y, top.direction.x) * Mathf::Rad2Deg, 30, 0.01f);
    EXPECT_EQ(Camera3D::main(), c);
}

TEST(ParticleSystem3DTest, RateBurstsLifetimeAndGravity) {
    test::Harness h;
    GameObject* o = Object3D("fx");
    auto* ps = o->AddComponent<ParticleSystem3D>();
    ps->playOnAwake = false;
    ps->emissionRate = 10;
    ps->startLifetime = 1.5f;
    ps->startSpeed = 0;
    ps->gravity = 10;
    ps->bursts = {{0.5f, 25}};
    ps->looping = false;
    ps->duration = 1;
    ps->shapeRadius = 0;
    ps->Play();
    h.StepSeconds(1.05);
    // Ten a second for one second plus the burst of 25 make 35, and none has reached its lifetime
    // of 1.5 s. The tolerance covers an emission that falls on a frame's edge.
    EXPECT_NEAR(ps->particleCount(), 35, 1);
    EXPECT_FALSE(ps->isPlaying());  // one second, not looping
    // Particles start at rest, so a downward speed can come only from gravity. The newest are
    // passed over, as gravity may not have acted on them yet.
    for (auto& p : ps->particles())
        if (p.age > 0.02f) {
            EXPECT_LT(p.velocity.y, 0);
        }
    // The last particles appear at about 1 s and die by about 2.5 s, while the clock now stands at
    // 2.65 s.
    h.StepSeconds(1.6);
    EXPECT_EQ(ps->particleCount(), 0);  // all outlived
    ps->Play();
    ps->Stop(true);
    h.Step();
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST(EffectGraphTest, DeclaredPropertiesDriveTheProgram) {
    test::Harness h;
    GameObject* tree = Object3D("tree");
    EffectGraph* g = EffectPrograms::AddTreeGlow(tree, 50);
    EXPECT_TRUE(g->HasFloat("MorphFactor"));
    EXPECT_FALSE(g->HasInt("SnowRate"));
    // Setting a name the program did not declare must not add it as a property.
    g->SetFloat("Unknown", 1);
    EXPECT_FALSE(g->HasFloat("Unknown"));
    g->SetFloat("ScatterRadius", 15);
    h.Step();
    auto* ps = tree->GetComponent<ParticleSystem3D>();
    ASSERT_EQ(ps->particleCount(), 50);
    // Measures the widest distance from the vertical axis, so height does not count.
    float maxR = 0;
    for (auto& p : ps->particles())
        maxR = std::max(maxR, Vector2{p.position.x, p.position.z}.Magnitude());
    EXPECT_LE(maxR, 1.6f);  // on the cone
    g->SetFloat("MorphFactor", 1);
    h.Step();
    maxR = 0;
    for (auto& p : ps->particles())
        maxR = std::max(maxR, Vector2{p.position.x, p.position.z}.Magnitude());
    EXPECT_GT(maxR, 5);  // spread out

    GameObject* sky = Object3D("snow");
    EffectGraph* snow = EffectPrograms::AddSnow(sky);
    snow->SetInt("SnowRate", 100);
    h.StepSeconds(1.0);
    // A rate of 100 a second over one second, with a few either way for frame edges.
    EXPECT_NEAR(sky->GetComponent<ParticleSystem3D>()->particleCount(), 100, 3);
}

}  // namespace
}  // namespace engine
