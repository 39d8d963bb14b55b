#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"

using namespace engine;

TEST(AudioSourceTest, PlaysForTheClipsLengthOnTheNullBackend) {
    test::Harness h(0.1);
    auto* src = GameObject::Create("Sound")->AddComponent<AudioSource>();
    src->clip = std::make_shared<AudioClip>("tap", 0.5f);
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    h.Step(3);
    EXPECT_TRUE(src->isPlaying());
    src->Pause();
    EXPECT_FALSE(src->isPlaying());
    h.Step(10);  // paused time does not count
    src->UnPause();
    EXPECT_TRUE(src->isPlaying());
    h.Step(3);
    EXPECT_FALSE(src->isPlaying());
}

TEST(AudioSourceTest, MuteKeepsALoopPlayingSilently) {
    test::Harness h(0.1);
    auto& backend = dynamic_cast<NullAudioBackend&>(AudioSystem::Get().backend());
    auto* src = GameObject::Create("Music")->AddComponent<AudioSource>();
    src->clip = std::make_shared<AudioClip>("theme", 0.2f);
    src->loop = true;
    src->SetVolume(0.8f);
    src->Play();
    src->SetMute(true);
    h.Step(10);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_EQ(backend.Volume(1), 0);
    src->SetMute(false);
    src->SetVolume(2);  // clamps
    EXPECT_TRUE(src->isPlaying());
    EXPECT_FLOAT_EQ(src->volume(), 1);
    src->gameObject()->SetActive(false);
    EXPECT_FALSE(src->isPlaying());
}
