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
    go->SetActive(false);
    auto* ps = go->AddComponent<UIParticleSystem>();
    ps->duration = 0.2f;
    ps->startLifetime = 0.3f;
    go->AddComponent<ParticleHelper>();
    go->SetActive(true);

    // The opening burst lives 0.3 s: past the 0.2 s of emission.
    harness.StepSeconds(0.25);
    EXPECT_TRUE(go->activeSelf()) << "still playing";
    harness.StepSeconds(0.1);
    EXPECT_FALSE(go->activeSelf());

    go->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    harness.StepSeconds(0.6);
    EXPECT_FALSE(go->activeSelf());
}
