// The audio player on the silent backend, which keeps time as the mixer does.
#include <gtest/gtest.h>

#include <tuple>

#include "data/DataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "shell/TKAudio.h"
#include "shell/TKPlayAudio.h"

using namespace engine;
using Torvesk::AudioData;
using Torvesk::TKAudio;

namespace {

// Builds a player from a small table and counts its busy or muted channels. The clips have a
// length but no sound data, so a test only has to step the harness past that length to see them
// end.
class TKAudioTest : public ::testing::Test {
  protected:
    // Entries of (id, channels, music); every clip lasts 2 s.
    TKAudio* Make(std::vector<std::tuple<std::string, int, bool>> table) {
        GameObject* o = GameObject::Create("TKAudio");
        // The entries are added while the scope is open. Tests find the channels as soon as Make
        // returns, without running a frame.
        Engine::ConstructionScope scope;
        auto* a = o->AddComponent<TKAudio>();
        for (auto& [id, channels, music] : table) {
            AudioData e;
            e.AudioID = id;
            e.audio = std::make_shared<AudioClip>(id, 2.0f);
            e.MaxChannel = channels;
            e.Music = music;
            a->ListAudio.push_back(std::move(e));
        }
        return a;
    }
    static int Playing(const AudioData& e) {
        int n = 0;
        // A channel whose source is gone counts as not playing.
        for (auto& s : e.ListAudioSource) n += s.Get() && s.Get()->isPlaying();
        return n;
    }
    static int Muted(const AudioData& e) {
        int n = 0;
        for (auto& s : e.ListAudioSource) n += s.Get() && s.Get()->mute();
        return n;
    }
    test::Harness h;
};

}  // namespace

// A call that cannot play does nothing and must not fail: no free channel, an entry with 0
// channels, an entry without a clip, an unknown id.
TEST_F(TKAudioTest, EachClipPlaysOnItsOwnFreeChannelsOnly) {
    TKAudio* a = Make({{"reward", 2, false}, {"none", 0, false}, {"star", 1, false}});
    a->ListAudio[2].audio = nullptr;  // a clip that did not load
    ASSERT_EQ(TKAudio::Instance.Get(), a);
    ASSERT_EQ(a->ListAudio[0].ListAudioSource.size(), 2u);
    for (int i = 0; i < 3; ++i) a->Play("reward", false, 1, 1);
    EXPECT_EQ(Playing(a->ListAudio[0]), 2) << "the third call finds no free channel";
    a->Play("none", false, 1, 1);
    a->Play("star", false, 1, 1);
    a->Play("unknown", false, 1, 1);
    EXPECT_EQ(Playing(a->ListAudio[1]), 0);
    EXPECT_EQ(Playing(a->ListAudio[2]), 0);
    // A clip that ended frees its channel.
    h.StepSeconds(2.1);
    EXPECT_EQ(Playing(a->ListAudio[0]), 0);
    a->Play("reward", false, 1, 1);
    EXPECT_EQ(Playing(a->ListAudio[0]), 1);
}

// PlayMusic stops music of other ids, here "calm", and leaves effects alone. It does not stop its
// own id, so "theme" with two channels ends up playing twice.
TEST_F(TKAudioTest, MusicReplacesMusicButNotEffects) {
    TKAudio* a = Make({{"calm", 1, true}, {"theme", 2, true}, {"reward", 1, false}});
    a->PlayMusic("calm", true, 1, 1);
    a->Play("reward", false, 1, 1);
    a->PlayMusic("theme", true, 1, 1);
    EXPECT_EQ(Playing(a->ListAudio[0]), 0);
    EXPECT_EQ(Playing(a->ListAudio[1]), 1);
    EXPECT_EQ(Playing(a->ListAudio[2]), 1);
    a->PlayMusic("theme", true, 1, 1);  // takes the free channel; the playing one goes on
    EXPECT_EQ(Playing(a->ListAudio[1]), 2);
}

// Play and PlayMusic treat a shared id differently, and the volume is set on every entry that has
// the id. PlayMusic also starts entries that are not marked as music.
TEST_F(TKAudioTest, EntriesSharingAnIdAndTheVolume) {
    TKAudio* a = Make({{"star", 1, false}, {"star", 1, false}});
    a->Play("star", false, 1, 1);
    EXPECT_EQ(Playing(a->ListAudio[0]), 1);
    EXPECT_EQ(Playing(a->ListAudio[1]), 0) << "Play takes the first entry only";
    a->PlayMusic("star", false, 1, 1);
    EXPECT_EQ(Playing(a->ListAudio[1]), 1) << "PlayMusic starts every entry of the id";
    a->SetAuidio("star", 0.25f, 1);
    for (auto& e : a->ListAudio) EXPECT_FLOAT_EQ(e.ListAudioSource[0].Get()->volume(), 0.25f);
}

// The pitch reaches the channel: a 2 s clip played at pitch 2 ends after 1 s.
TEST_F(TKAudioTest, PlayHonoursThePitch) {
    // Two channels, so that the same clip can run at both pitches side by side: after 1.1 s the
    // one at pitch 2 is over (2 s / 2 = 1 s) and the one at pitch 1 has 0.9 s left.
    TKAudio* a = Make({{"star", 2, false}});
    a->Play("star", false, 1, 2);
    a->Play("star", false, 1, 1);
    EXPECT_FLOAT_EQ(a->ListAudio[0].ListAudioSource[0].Get()->pitch, 2);
    h.StepSeconds(1.1);
    EXPECT_EQ(Playing(a->ListAudio[0]), 1) << "the pitched one has ended, the other plays on";
    EXPECT_FALSE(a->ListAudio[0].ListAudioSource[0].Get()->isPlaying());
}

// One music channel and two effect channels, so the counts tell the groups apart: 2 for the
// effects, 1 for the music, 3 for both.
TEST_F(TKAudioTest, MusicAndEffectsMuteApartAndTheSwitchMutesBoth) {
    TKAudio* a = Make({{"theme", 1, true}, {"reward", 2, false}});
    a->SetMuteSound(true);
    EXPECT_EQ(Muted(a->ListAudio[0]), 0);
    EXPECT_EQ(Muted(a->ListAudio[1]), 2);
    a->SetMuteMusic(true);
    EXPECT_EQ(Muted(a->ListAudio[0]), 1);
    a->SetAllMute(false);
    EXPECT_EQ(Muted(a->ListAudio[0]) + Muted(a->ListAudio[1]), 0);
    // The "Music" switch: muted exactly when it is off, for music and effects alike.
    ASSERT_TRUE(DataManager::MuteSound);
    DataManager::MuteSound(true);
    EXPECT_EQ(Muted(a->ListAudio[0]) + Muted(a->ListAudio[1]), 3);
    DataManager::MuteSound(false);
    EXPECT_EQ(Muted(a->ListAudio[0]) + Muted(a->ListAudio[1]), 0);
    // A muted channel keeps playing silently.
    a->Play("reward", false, 1, 1);
    a->SetAllMute(true);
    EXPECT_EQ(Playing(a->ListAudio[1]), 1);
    DestroyImmediate(a->gameObject());
    EXPECT_FALSE(TKAudio::Instance.Get());
    EXPECT_FALSE(DataManager::MuteSound);
}

// Initialize is a routine: starting it does not report ready yet, and the report comes within two
// frames.
TEST_F(TKAudioTest, ReportsReadyAFrameAfterStartingAndPlaysWhenAnObjectIsShown) {
    TKAudio* a = Make({{"begin", 1, false}});
    bool ready = false;
    h.engine().Routines().Start(a->Initialize([&](bool ok) { ready = ok; }), a, {});
    EXPECT_FALSE(ready);
    h.Step(2);
    EXPECT_TRUE(ready);

    GameObject* logo = GameObject::Create("Logo");
    // Switched off before the component is added, so that AudioID is set by the time the object is
    // shown and the sound is played.
    logo->SetActive(false);
    logo->AddComponent<Torvesk::TKPlayAudio>()->AudioID = "begin";
    EXPECT_EQ(Playing(a->ListAudio[0]), 0);
    logo->SetActive(true);
    EXPECT_EQ(Playing(a->ListAudio[0]), 1);
}
