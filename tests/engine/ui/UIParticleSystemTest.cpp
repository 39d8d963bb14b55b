/*
 * Runs a UI particle effect on a headless canvas and checks its life cycle, its emission and the
 * quads it draws. The effect is built on an inactive object, so a test can change its settings
 * first and then start play with SetActive(true). The harness steps time, after which the tests
 * read the particle count, the playing state and the mesh. A listener counts stop reports, so a
 * missing or repeated one shows up.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UITestScene.h"
#include "engine/core/Random.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UIParticleSystem.h"

using namespace engine;

namespace {

// The stop listener captures this, so an Effect must stay where it was built. The scene is the
// first member because the constructor body needs its root.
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

    // Emission ends at 0.5 s, but a particle born just before that lives 0.25 s more, so the
    // effect still plays and has not reported its stop.
    ASSERT_TRUE(e.s.harness.StepUntil([&] { return !e.ps->isEmitting(); }, 40));
    EXPECT_TRUE(e.ps->isPlaying()) << "particles still in flight";
    EXPECT_EQ(e.stops, 0);
    ASSERT_TRUE(e.s.harness.StepUntil([&] { return e.ps->isStopped(); }, 20));
    EXPECT_EQ(e.stops, 1);
    e.s.harness.Step(30);
    EXPECT_EQ(e.stops, 1);
    EXPECT_EQ(e.ps->mesh().VertexCount(), 0u);

    // No step runs before the check, so StopAndClear has to raise onStopped within the call
    // itself.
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
    // Stop ends the emission alone. The report waits for particles that live 0.25 s, which the 0.3
    // s below outlasts.
    e.ps->Stop();
    EXPECT_EQ(e.stops, 0);
    e.s.harness.StepSeconds(0.3);
    EXPECT_EQ(e.stops, 1);
}

}  // namespace

namespace {

// The centres of the drawn particles, from their quads.
std::vector<Vector2> Centres(const UIMesh& mesh) {
    std::vector<Vector2> out;
    // Corners i and i + 2 lie diagonally across a quad, so their mean is its centre. Testing i + 3
    // rather than size() - 3 avoids unsigned wrap-around on an empty mesh.
    for (size_t i = 0; i + 3 < mesh.positions.size(); i += 4) {
        const Vector3 a = mesh.positions[i], c = mesh.positions[i + 2];
        out.push_back({(a.x + c.x) / 2, (a.y + c.y) / 2});
    }
    return out;
}

float Length(Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

}  // namespace

TEST(UIParticleSystemTest, DeactivatedMidPlayItClearsAndReportsItsStopOnce) {
    Effect e;
    e.ps->gameObject()->SetActive(true);
    e.s.harness.StepSeconds(0.1);
    ASSERT_GT(e.ps->particleCount(), 0);
    e.ps->gameObject()->SetActive(false);
    EXPECT_EQ(e.ps->particleCount(), 0);
    EXPECT_FALSE(e.ps->isEmitting());
    EXPECT_EQ(e.stops, 1);

    // Shown again it plays afresh; hidden with its parent it stops once more, and only once.
    e.ps->gameObject()->SetActive(true);
    EXPECT_EQ(e.ps->particleCount(), 10);
    e.s.harness.StepSeconds(0.1);
    e.s.root->SetActive(false);
    EXPECT_EQ(e.ps->particleCount(), 0);
    EXPECT_EQ(e.stops, 2);
    e.s.harness.StepSeconds(1);
    // The object is already inactive through its parent, so clearing its own flag must not count
    // as another stop.
    e.ps->gameObject()->SetActive(false);
    EXPECT_EQ(e.stops, 2) << "a stopped effect has nothing more to report";
}

TEST(UIParticleSystemTest, ParticlesTakeTheSpriteStartColourRangeAndTheirLifesColourSizeAndTurn) {
    Effect e;
    auto texture = Texture2D::Create(4, 2, TextureFormat::RGBA32, "sheet");
    // Texels 2 to 4 of a width of 4 give u from 0.5 to 1; the lower row of two gives v up to 0.5.
    e.ps->SetSprite(Sprite::Create("spark", texture, {2, 0, 2, 1}, {1, 0.5f}));
    e.ps->gravity = {0, 0};
    e.ps->rateOverTime = 0;
    e.ps->startSize = 10;
    e.ps->startColorMin = {1, 0, 0, 1};
    e.ps->startColorMax = {0, 0, 1, 1};
    e.ps->colorOverLifetime = {{0, Color::white()}, {1, {0, 0, 0, 1}}};
    e.ps->sizeOverLifetime = AnimationCurve::Linear(0, 1, 1, 3);
    // With no steady emission the ten burst particles share one age, and 0.5 s is half this life.
    // Ten quads make the 40 vertices expected below.
    e.ps->startLifetime = 1;
    e.ps->startRotationMin = e.ps->startRotationMax = 90;
    e.ps->gameObject()->SetActive(true);
    EXPECT_EQ(e.ps->mainTexture(), texture.get());
    e.s.harness.StepSeconds(0.5);
    e.s.harness.Step();
    const UIMesh& m = e.ps->mesh();
    ASSERT_EQ(m.positions.size(), 40u);
    for (size_t i = 0; i < m.positions.size(); i += 4) {
        // The sprite's part of the sheet, turned a quarter: its width now runs up the screen.
        EXPECT_EQ(m.uv0[i].x, 0.5f);
        EXPECT_EQ(m.uv0[i + 2].x, 1.0f);
        EXPECT_EQ(m.uv0[i + 2].y, 0.5f);
        const Vector3 a = m.positions[i], b = m.positions[i + 1], d = m.positions[i + 3];
        EXPECT_NEAR(b.x - a.x, 0, 1e-3);
        EXPECT_GT(b.y - a.y, 0);
        // Half-way through the life the size curve has doubled the width (10 -> 20); the
        // sprite is half as high as it is wide.
        EXPECT_NEAR(b.y - a.y, 20, 1.0);
        EXPECT_NEAR(Length({d.x - a.x, d.y - a.y}), 10, 0.5);
        // Between red and blue, darkened half-way to black.
        const Color32 c = m.colors[i];
        EXPECT_EQ(c.g, 0);
        // For a blend t, red is 255(1 - t) and blue 255t, so they sum to 255 whatever was drawn;
        // darkening halves that to 127.5.
        EXPECT_NEAR(c.r + c.b, 128, 6);
        EXPECT_EQ(c.a, 255);
    }
}

TEST(UIParticleSystemTest, EmitsUpItsConeAndFiresItsBurstsOnTime) {
    Effect e;
    e.ps->gravity = {0, 0};
    e.ps->rateOverTime = 0;
    e.ps->burstCount = 20;
    e.ps->maxParticles = 100;
    e.ps->startLifetime = 2;
    e.ps->duration = 1;
    e.ps->bursts = {{0.5f, 7}};
    e.ps->shape = ParticleShape::Cone;
    e.ps->coneDirection = 90;
    e.ps->coneAngle = 10;
    e.ps->gameObject()->SetActive(true);
    e.s.harness.StepSeconds(0.2);
    e.s.harness.Step();
    for (Vector2 c : Centres(e.ps->mesh())) {
        EXPECT_GT(c.y, 0) << "up the cone";
        // Without gravity the paths are straight, so the cone's side bounds x: at y = 100 the
        // limit is about 17.6 + 0.5 = 18.1.
        EXPECT_LE(std::fabs(c.x), c.y * std::tan(10 * 3.14159265f / 180) + 0.5f);
    }
    EXPECT_EQ(e.ps->particleCount(), 20);
    e.s.harness.StepSeconds(0.4);
    // The clock is just past 0.6 s and the opening 20 live for 2 s, so 20 + 7 are alive.
    EXPECT_EQ(e.ps->particleCount(), 27) << "the burst at half a second";
}

TEST(UIParticleSystemTest, EmitsAllRoundFromADiscAndPlaysOnUnscaledTimeWhileTheGamePauses) {
    Effect round;
    round.ps->shape = ParticleShape::Circle;
    round.ps->shapeRadius = 50;
    round.ps->startSpeed = 0;
    round.ps->gravity = {0, 0};
    round.ps->startLifetime = 0.5f;
    round.ps->gameObject()->SetActive(true);
    round.s.harness.Step();
    bool spread = false;
    for (Vector2 c : Centres(round.ps->mesh())) {
        EXPECT_LE(Length(c), 50.01f);
        // Without speed or gravity particles stay where they were born. The radius check would
        // also pass with them all at the centre, so one must lie beyond 10.
        spread = spread || Length(c) > 10;
    }
    EXPECT_TRUE(spread);
    Time::SetTimeScale(0);
    round.s.harness.Step(60);
    EXPECT_TRUE(round.ps->isPlaying()) << "game time stands still";
    round.ps->useUnscaledTime = true;
    round.s.harness.Step(60);
    EXPECT_TRUE(round.ps->isStopped());
    Time::SetTimeScale(1);
}
