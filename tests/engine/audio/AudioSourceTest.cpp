#include <gtest/gtest.h>

#include <cstdlib>

#include <SDL2/SDL_mixer.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {
// A silent 8 kHz, 8-bit mono WAV file of `seconds`.
std::vector<std::uint8_t> SilentWav(int seconds) {
    std::uint32_t samples = 8000u * static_cast<std::uint32_t>(seconds);
    std::vector<std::uint8_t> wav;
    auto text = [&](const char* t) {
        for (int i = 0; i < 4; ++i) wav.push_back(static_cast<std::uint8_t>(t[i]));
    };
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) wav.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        wav.push_back(static_cast<std::uint8_t>(v));
        wav.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    text("RIFF");
    u32(36 + samples);
    text("WAVE");
    text("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(8000);
    u32(8000);  // bytes a second
    u16(1);
    u16(8);
    text("data");
    u32(samples);
    wav.resize(wav.size() + samples, 128);
    return wav;
}
}  // namespace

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
    EXPECT_EQ(backend.Volume(src->voice()), 0);
    src->SetMute(false);
    src->SetVolume(2);  // clamps
    EXPECT_TRUE(src->isPlaying());
    EXPECT_FLOAT_EQ(src->volume(), 1);
    src->gameObject()->SetActive(false);
    EXPECT_FALSE(src->isPlaying());
}

// Channels are reused as soon as a sound ends; a source that still holds the voice of its
// ended sound must not stop, mute or report the sound that plays on that channel now.
TEST(AudioSourceTest, AnEndedVoiceDoesNotReachTheNextSoundOnItsChannel) {
    test::Harness h(0.1);
    auto& backend = dynamic_cast<NullAudioBackend&>(AudioSystem::Get().backend());
    auto* tap = GameObject::Create("Tap")->AddComponent<AudioSource>();
    tap->clip = std::make_shared<AudioClip>("tap", 0.2f);
    auto* music = GameObject::Create("Music")->AddComponent<AudioSource>();
    music->clip = std::make_shared<AudioClip>("theme", 1);
    music->loop = true;

    tap->Play();
    int channel = backend.ChannelOf(tap->voice());
    h.Step(3);
    ASSERT_FALSE(tap->isPlaying()) << "the tap has ended";
    music->Play();
    ASSERT_EQ(backend.ChannelOf(music->voice()), channel) << "the music takes the free channel";
    EXPECT_NE(music->voice(), tap->voice());

    EXPECT_FALSE(tap->isPlaying());
    tap->SetVolume(0.1f);
    tap->Pause();
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(backend.Volume(music->voice()), 1);
    tap->Stop();
    EXPECT_TRUE(music->isPlaying());

    // Every channel busy: a new sound is refused, as the mixer refuses it.
    std::vector<AudioVoice> voices;
    for (int i = 0; i < kAudioChannels; ++i) voices.push_back(backend.Play(tap->clip, true, 1));
    EXPECT_EQ(voices.back(), kNoVoice);
    for (auto v : voices) backend.Stop(v);
    EXPECT_TRUE(music->isPlaying());
}

// The same on SDL_mixer, through its dummy driver (plays nothing, keeps real time).
namespace {
// The mixer on SDL's silent audio driver.
class MixerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!mixer.Open()) GTEST_SKIP() << "SDL_mixer has no dummy audio driver here";
    }
    MixerAudioBackend mixer;
};
}  // namespace

TEST_F(MixerTest, VoiceIdsGoStaleWhenTheirChannelIsReused) {
    auto clip = mixer.Load("hum", SilentWav(30));
    ASSERT_TRUE(clip);
    AudioVoice first = mixer.Play(clip, false, 1);
    ASSERT_NE(first, kNoVoice);
    mixer.Stop(first);
    AudioVoice second = mixer.Play(clip, false, 1);  // the channel first had
    ASSERT_NE(second, kNoVoice);
    EXPECT_NE(first, second);
    EXPECT_FALSE(mixer.IsPlaying(first));
    mixer.Pause(first);
    mixer.Stop(first);
    EXPECT_TRUE(mixer.IsPlaying(second));
    mixer.Stop(second);
    EXPECT_FALSE(mixer.IsPlaying(second));
}

// A pitched sound is a copy of the clip at the mixer's rate: pitch 2 lasts half as long, 0.5
// twice as long (to the resampler's last few frames); each pitch is made once, and pitch 1
// is the clip itself.
TEST_F(MixerTest, PlaysAPitchedCopyOfTheClip) {
    auto clip = mixer.Load("hum", SilentWav(2));
    ASSERT_TRUE(clip);
    const double bytes = clip->chunk()->alen;
    Mix_Chunk* up = clip->PitchedChunk(2);
    ASSERT_TRUE(up);
    EXPECT_NEAR(up->alen / bytes, 0.5, 0.02);
    EXPECT_EQ(clip->PitchedChunk(2.001f), up) << "one copy per pitch";
    ASSERT_TRUE(clip->PitchedChunk(0.5f));
    EXPECT_NEAR(clip->PitchedChunk(0.5f)->alen / bytes, 2.0, 0.02);
    EXPECT_EQ(clip->PitchedChunk(1), clip->chunk());
    AudioVoice voice = mixer.Play(clip, false, 1, 2);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    mixer.Stop(voice);
}

// The source's pitch sets the rate of the sound it starts: at 2 a 1 s clip ends in 0.5 s.
TEST(AudioSourceTest, PitchSetsTheRateOfTheSoundItStarts) {
    test::Harness h(0.1);
    auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    source->clip = std::make_shared<AudioClip>("beep", 1.0f);
    source->pitch = 2;
    source->Play();
    auto& null = static_cast<NullAudioBackend&>(AudioSystem::Get().backend());
    EXPECT_FLOAT_EQ(null.Pitch(source->voice()), 2);
    h.Step(4);
    EXPECT_TRUE(source->isPlaying());
    h.Step(2);
    EXPECT_FALSE(source->isPlaying()) << "done after 0.5 s of its 1 s";
    source->pitch = 0;  // no rate: the slowest there is
    source->Play();
    EXPECT_FLOAT_EQ(null.Pitch(source->voice()), 0.1f);
}
