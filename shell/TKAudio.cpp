/*
 * Plays sounds by id over a fixed pool of audio sources. Awake gives each ListAudio entry its own
 * channels, so the list must be filled before then. Play and PlayMusic start a free channel of the
 * entry, and the mute, pause and volume calls walk the same channels. Awake also installs the hook
 * through which DataManager mutes everything, and OnDestroy removes it.
 */
#include "shell/TKAudio.h"

#include <fstream>
#include <iterator>
#include <set>

#include "data/DataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/routine/Routine.h"

namespace Torvesk {

void AudioData::SetMute(bool flag) {
    for (auto& ref : ListAudioSource)
        if (auto* s = ref.Get()) s->SetMute(flag);
}

engine::AudioClipPtr TKAudio::LoadClip(const std::string& id) {
    // Shared by all calls, so an id that keeps failing is logged once and not at each attempt.
    static std::set<std::string> reported;
    auto file = engine::Engine::Get().GetPaths().streamingAssets / "Sounds" / (id + ".wav");
    std::ifstream in(file, std::ios::binary);
    // A missing file gives no bytes, just like an empty one, and neither is passed to the audio
    // backend.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    auto clip = bytes.empty() ? nullptr : engine::AudioSystem::Get().backend().Load(id, bytes);
    if (!clip && reported.insert(id).second)
        engine::Log::Error("TKAudio: the sound '" + id + "' does not load from " + file.string() +
                           "; it will not play");
    return clip;
}

void TKAudio::Awake() {
    Instance = this;
    for (AudioData& entry : ListAudio)
        for (int i = 0; i < entry.MaxChannel; ++i) {
            auto* source = gameObject()->AddComponent<engine::AudioSource>();
            source->clip = entry.audio;
            entry.ListAudioSource.emplace_back(source);
        }
    // The "Music" switch: muted exactly when it is off, music and effects alike.
    DataManager::MuteSound = [](bool mute) {
        if (TKAudio* player = Instance.Get()) player->SetAllMute(mute);
    };
}

void TKAudio::OnDestroy() {
    // Only the current instance clears the reference and the hook, so an old player going away
    // does not cut off its successor.
    if (Instance.Get() == this) {
        Instance = nullptr;
        DataManager::MuteSound = nullptr;
    }
}

engine::Routine TKAudio::Initialize(std::function<void(bool)> onComplete) {
    // Has no work of its own to wait for: it reports success one frame later.
    co_await engine::NextFrame();
    if (onComplete) onComplete(true);
}

// Uses the first channel that is not playing and never interrupts one. With two channels, a third
// overlapping request returns false and is dropped.
bool TKAudio::StartOnFreeChannel(AudioData& entry, bool loop, float volume, float pitch) {
    if (!entry.audio) return false;
    for (auto& ref : entry.ListAudioSource) {
        engine::AudioSource* s = ref.Get();
        if (!s || s->isPlaying()) continue;
        s->loop = loop;
        s->SetVolume(volume);
        s->pitch = pitch;
        s->Play();
        return true;
    }
    return false;
}

void TKAudio::Play(const std::string& id, bool loop, float volume, float pinch) {
    for (AudioData& entry : ListAudio)
        if (entry.AudioID == id) {
            StartOnFreeChannel(entry, loop, volume, pinch);
            return;
        }
}

// Unlike Play it goes on after the match, because every other music entry has to be stopped; sound
// effects keep playing. If the track's only channel is already playing, it carries on without a
// restart.
void TKAudio::PlayMusic(const std::string& id, bool loop, float volume, float pinch) {
    for (AudioData& entry : ListAudio) {
        if (entry.AudioID == id) {
            StartOnFreeChannel(entry, loop, volume, pinch);
        } else if (entry.Music) {
            for (auto& ref : entry.ListAudioSource)
                if (auto* s = ref.Get(); s && s->isPlaying()) s->Stop();
        }
    }
}

// Touches only channels that are playing now; the values are not stored in the entry, and the next
// start sets its own.
void TKAudio::SetAuidio(const std::string& id, float volume, float pinch) {
    for (AudioData& entry : ListAudio)
        if (entry.AudioID == id)
            for (auto& ref : entry.ListAudioSource)
                if (auto* s = ref.Get(); s && s->isPlaying()) {
                    s->SetVolume(volume);
                    s->pitch = pinch;  // heard from the channel's next start
                }
}

void TKAudio::SetMuteMusic(bool flag) {
    for (AudioData& entry : ListAudio)
        if (entry.Music) entry.SetMute(flag);
}

void TKAudio::SetMuteSound(bool flag) {
    for (AudioData& entry : ListAudio)
        if (!entry.Music) entry.SetMute(flag);
}

void TKAudio::SetAllMute(bool flag) {
    for (AudioData& entry : ListAudio) entry.SetMute(flag);
}

void TKAudio::PauseAll() {
    for (AudioData& entry : ListAudio)
        for (auto& ref : entry.ListAudioSource)
            if (auto* s = ref.Get(); s && s->isPlaying()) s->Pause();
}

// Has no isPlaying test, unlike PauseAll: the channels to resume are the ones not sounding at the
// moment.
void TKAudio::ResumeAll() {
    for (AudioData& entry : ListAudio)
        for (auto& ref : entry.ListAudioSource)
            if (auto* s = ref.Get()) s->UnPause();
}

}  // namespace Torvesk
