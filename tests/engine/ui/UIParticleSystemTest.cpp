#include <gtest/gtest.h>

#include "UITestScene.h"
#include "engine/core/Random.h"
#include "engine/ui/UIParticleSystem.h"

using namespace engine;

namespace {

struct Effect {
    test::UIScene s;
    UIParticleSystem* ps = nullptr;
    int stops = 0;
    Effect() {
        Random::Current().Seed(7);
        GameObject* go = CreateUIObject("Effect", s.root);
        go->SetActive(false);
        ps = go->AddComponent<UIParticleSystem>();
        ps->duration = 0.5f;
        ps->startLifetime = 0.25f;
        ps->burstCount = 10;
        ps->rateOverTime = 60;
        ps->maxParticles = 30;
        ps->onStopped.AddListener([this] { ++stops; });
    }
};

TEST(UIParticleSystemTest, PlaysItsDurationThenStopsOnceItsLastParticleDies) {
    Effect e;
    e.ps->gameObject()->SetActive(true);  // plays on activation
    EXPECT_TRUE(e.ps->isEmitting());
    EXPECT_EQ(e.ps->particleCount(), 10) << "the opening burst";
    e.s.harness.Step();
    EXPECT_EQ(e.ps->mesh().VertexCount(), 4u * static_cast<size_t>(e.ps->particleCount()));
    e.s.harness.StepSeconds(0.4);
    EXPECT_LE(e.ps->particleCount(), 30) << "capped";
    EXPECT_GT(e.ps->particleCount(), 0);

    ASSERT_TRUE(e.s.harness.StepUntil([&] { return !e.ps->isEmitting(); }, 40));
    EXPECT_TRUE(e.ps->isPlaying()) << "particles still in flight";
    EXPECT_EQ(e.stops, 0);
    ASSERT_TRUE(e.s.harness.StepUntil([&] { return e.ps->isStopped(); }, 20));
    EXPECT_EQ(e.stops, 1);
    e.s.harness.Step(30);
    EXPECT_EQ(e.stops, 1);
    EXPECT_EQ(e.ps->mesh().VertexCount(), 0u);

    e.ps->Play();
    e.ps->StopAndClear();
    EXPECT_EQ(e.stops, 2) << "a cleared effect has stopped at once";
}

TEST(UIParticleSystemTest, ALoopingEffectStopsOnlyWhenAskedAndItsParticlesAreGone) {
    Effect e;
    e.ps->loop = true;
    e.ps->gameObject()->SetActive(true);
    e.s.harness.StepSeconds(3);
    EXPECT_TRUE(e.ps->isEmitting());
    EXPECT_EQ(e.stops, 0);
    e.ps->Stop();
    EXPECT_EQ(e.stops, 0);
    e.s.harness.StepSeconds(0.3);
    EXPECT_EQ(e.stops, 1);
}

}  // namespace
