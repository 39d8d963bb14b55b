#pragma once
// The app's single audio player: a table of clips, each with a fixed number of channels (audio
// sources on the player's object), played by text id on a free channel; music and sound
// effects mute apart. A start-up module. Main thread only.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "framework/IInitializable.h"

namespace Torvesk {

struct AudioData {
    std::string AudioID;
    engine::AudioClipPtr audio;  // null: a clip that did not load; it never plays
    int MaxChannel = 1;
    bool Music = false;
    std::vector<engine::Ref<engine::AudioSource>> ListAudioSource;

    void SetMute(bool flag);
};

class TKAudio : public engine::Behaviour, public IInitializable {
  public:
    static inline engine::Ref<TKAudio> Instance;
    bool Flag_MuteMusic = false;  // kept as the player's fields; no operation reads them
    bool Flag_MuteSound = false;
    std::vector<AudioData> ListAudio;

    // The clip of `id` from the packaged sounds ("Sounds/<id>.wav"); null, logged once per id,
    // when it is missing or unreadable.
    static engine::AudioClipPtr LoadClip(const std::string& id);

    engine::Routine Initialize(std::function<void(bool)> onComplete) override;
    // `pinch` is the pitch the clip plays at (a resampled copy; a playing channel's pitch
    // changes from its next start, as the mixer cannot change a playing sound's rate).
    void Play(const std::string& AudioId, bool loop, float volume, float pinch);
    void PlayMusic(const std::string& AudioId, bool loop, float volume, float pinch);
    void SetAuidio(const std::string& AudioId, float volume, float pinch);
    void SetMuteMusic(bool flag);
    void SetMuteSound(bool flag);
    void SetAllMute(bool flag);
    void PauseAll();
    void ResumeAll();

    void Awake() override;
    void OnDestroy() override;

  private:
    static bool StartOnFreeChannel(AudioData& entry, bool loop, float volume, float pitch);
};

}  // namespace Torvesk
