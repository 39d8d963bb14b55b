/*
 * Checks that an effect object switches itself off once its particles are gone, and that it can be
 * shown again afterwards. Each test builds the object inactive, sets the particle timings, adds
 * the helper, and then drives simulated time through the harness.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIParticleSystem.h"
#include "framework/ParticleHelper.h"

using namespace engine;

TEST(ParticleHelper, HidesTheEffectWhenItStopsAndAShownEffectPlaysAgain) {
    test::Harness harness;
    GameObject* canvas = CreateUIObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* go = CreateUIObject("BucketCompleteParticle", canvas);
    // Kept inactive while it is put together, so that nothing plays before the duration and
    // lifetime are set.
    go->SetActive(false);
    auto* ps = go->AddComponent<UIParticleSystem>();
    ps->duration = 0.2f;
    ps->startLifetime = 0.3f;
    go->AddComponent<ParticleHelper>();
    go->SetActive(true);

    // The opening burst lives 0.3 s: past the 0.2 s of emission.
    harness.StepSeconds(0.25);
    EXPECT_TRUE(go->activeSelf()) << "still playing";
    // Now 0.35 s in, past the 0.3 s lifetime, so the object must have hidden itself.
    harness.StepSeconds(0.1);
    EXPECT_FALSE(go->activeSelf());

    go->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    harness.StepSeconds(0.6);
    EXPECT_FALSE(go->activeSelf());
}

TEST(ParticleHelper, PlaysAnEffectAtAScreenPointAfreshWhenItIsShowingAlready) {
    test::Harness harness;
    GameObject* canvas = CreateUIObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* go = CreateUIObject("DropperPanelCompleteParticle", canvas);
    go->SetActive(false);
    auto* ps = go->AddComponent<UIParticleSystem>();
    ps->burstCount = 5;
    ps->startLifetime = 0.5f;
    ps->duration = 0.1f;
    go->AddComponent<ParticleHelper>();
    int stops = 0;
    ps->onStopped.AddListener([&] { ++stops; });

    ParticleHelper::PlayAt(go, {120, 80});
    EXPECT_TRUE(go->activeSelf());
    EXPECT_NEAR(RectOf(go)->position().x, 120, 1e-3);
    EXPECT_NEAR(RectOf(go)->position().y, 80, 1e-3);
    harness.StepSeconds(0.3);
    // At 0.3 s the first burst has stopped emitting (0.1 s) but its particles live until 0.5 s.
    // The replay adds 5 to those 5, hence 10.
    ParticleHelper::PlayAt(go, {40, 40});  // a second use before the first effect ended
    EXPECT_TRUE(ps->isEmitting());
    EXPECT_EQ(ps->particleCount(), 10);
    // At 0.7 s the first burst is gone, while the second lasts until 0.3 + 0.5 = 0.8 s.
    harness.StepSeconds(0.4);
    EXPECT_TRUE(go->activeSelf()) << "the second play runs its full life";
    harness.StepSeconds(0.3);
    EXPECT_FALSE(go->activeSelf());
    // The interrupted first play reports no stop of its own.
    EXPECT_EQ(stops, 1);
    ParticleHelper::Play(nullptr);  // nothing to show
}
