#pragma once
// The engine's audio (a per-engine service with the null backend until a device is opened)
// and the component that plays a clip: play, loop, volume, mute (the sound keeps playing
// silently, so unmuting resumes it where it is), pause and resume.
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

namespace engine {

class Engine;

class AudioSystem {
  public:
    explicit AudioSystem(Engine& engine);
    ~AudioSystem();
    static AudioSystem& Get();
    AudioBackend& backend() { return *backend_; }
    // Switches to SDL2_mixer; false (the null backend stays) when there is no device.
    bool OpenDevice();
    void UseBackend(std::unique_ptr<AudioBackend> backend) { backend_ = std::move(backend); }

  private:
    Engine& engine_;
    std::unique_ptr<AudioBackend> backend_;
    int hook_ = 0;
};

class AudioSource : public Behaviour {
  public:
    AudioClipPtr clip;
    bool loop = false;
    // The rate a sound plays at from its start (2: an octave up, in half the time); a change
    // reaches the next Play, since the mixer cannot change a playing sound's rate.
    float pitch = 1;
    float volume() const { return volume_; }
    void SetVolume(float v);
    bool mute() const { return mute_; }
    void SetMute(bool m);

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;
    // The backend's voice of the sound started last, kNoVoice when stopped; it goes stale
    // (and every call through it does nothing) once that sound ends.
    AudioVoice voice() const { return voice_; }

    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

  private:
    float Effective() const { return mute_ ? 0 : volume_; }
    float volume_ = 1;
    bool mute_ = false;
    AudioVoice voice_ = kNoVoice;
};

}  // namespace engine
