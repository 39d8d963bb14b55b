#pragma once
// Where sounds go: SDL2_mixer, or a null backend for tests and headless runs that plays
// nothing but keeps time, so a clip that is not looped ends after its length.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

class AudioClip {
  public:
    AudioClip(std::string name, float length, Mix_Chunk* chunk = nullptr);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    const std::string& name() const { return name_; }
    float length() const { return length_; }
    Mix_Chunk* chunk() const { return chunk_; }
    // The sound played at `pitch` (2: an octave up, in half the time): the mixer has no rate
    // of its own, so a copy resampled to the mixer's rate is made once per pitch (to 1/100)
    // and kept with the clip. The clip's own chunk at pitch 1; null when there is no chunk or
    // the copy cannot be made (logged).
    Mix_Chunk* PitchedChunk(float pitch);

  private:
    std::string name_;
    float length_;
    Mix_Chunk* chunk_;
    std::map<int, Mix_Chunk*> pitched_;
};

// Pitches a sound can play at: a pitch outside [0.1, 10] is taken as the nearest end, and one
// that is no number as 1, so a copy never grows past ten times its clip.
float ClampPitch(float pitch);

using AudioClipPtr = std::shared_ptr<AudioClip>;

// A playing sound, as a backend hands it out: its channel and that channel's generation, so
// an id whose sound has ended never reaches the sound that took its channel over.
using AudioVoice = std::int64_t;
inline constexpr AudioVoice kNoVoice = -1;

// Voice ids: a serial number for every sound started, and its channel. Both backends hand
// out channels as SDL_mixer does (the lowest free one), so tests on the null backend see the
// same channel reuse.
class VoiceIds {
  public:
    explicit VoiceIds(int channels) : serials_(static_cast<size_t>(channels), 0) {}
    int channels() const { return static_cast<int>(serials_.size()); }
    // A fresh id for a sound that starts on `channel`; the channel's older ids go stale.
    AudioVoice Start(int channel);
    // Makes the channel's ids stale (its sound was stopped).
    void Retire(int channel);
    // The channel of the channel's latest id; -1 for a stale, foreign or empty id.
    int Channel(AudioVoice voice) const;

  private:
    static constexpr AudioVoice kChannelSpan = 1 << 16;
    std::vector<std::int64_t> serials_;
};

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    // Null (logged) when the bytes are no sound this backend reads.
    virtual AudioClipPtr Load(const std::string& name, const std::vector<std::uint8_t>& bytes) = 0;
    // A voice, or kNoVoice when it cannot play. Calls with a voice whose sound has ended (or
    // was stopped) do nothing, whatever plays on its channel now. The pitch is the rate the
    // sound plays at, for as long as it plays.
    virtual AudioVoice Play(const AudioClipPtr& clip, bool loop, float volume, float pitch = 1) = 0;
    virtual void SetVolume(AudioVoice voice, float volume) = 0;
    virtual void Pause(AudioVoice voice) = 0;
    virtual void Resume(AudioVoice voice) = 0;
    virtual void Stop(AudioVoice voice) = 0;
    virtual bool IsPlaying(AudioVoice voice) const = 0;
    virtual void Advance(double /*seconds*/) {}
};

inline constexpr int kAudioChannels = 32;

class NullAudioBackend final : public AudioBackend {
  public:
    // Clips keep the length they are made with; loaded bytes give a clip of `defaultLength`.
    float defaultLength = 1;
    AudioClipPtr Load(const std::string& name, const std::vector<std::uint8_t>& bytes) override;
    AudioVoice Play(const AudioClipPtr& clip, bool loop, float volume, float pitch = 1) override;
    void SetVolume(AudioVoice voice, float volume) override;
    void Pause(AudioVoice voice) override;
    void Resume(AudioVoice voice) override;
    void Stop(AudioVoice voice) override;
    bool IsPlaying(AudioVoice voice) const override;
    void Advance(double seconds) override;
    // The volume of a current voice, 0 for any other.
    float Volume(AudioVoice voice) const;
    // The channel a current voice plays on, -1 for any other.
    int ChannelOf(AudioVoice voice) const;
    // The pitch of a current voice, 0 for any other.
    float Pitch(AudioVoice voice) const;

  private:
    struct Voice {
        AudioClipPtr clip;  // null: the channel is free
        bool loop = false, paused = false;
        float volume = 1, pitch = 1;
        double position = 0;  // seconds of the clip played
    };
    Voice* Find(AudioVoice voice);
    const Voice* Find(AudioVoice voice) const;
    VoiceIds ids_{kAudioChannels};
    std::vector<Voice> channels_ = std::vector<Voice>(kAudioChannels);
};

class MixerAudioBackend final : public AudioBackend {
  public:
    MixerAudioBackend() = default;
    ~MixerAudioBackend() override;
    // Opens the audio device; false (logged) when there is none.
    bool Open();
    AudioClipPtr Load(const std::string& name, const std::vector<std::uint8_t>& bytes) override;
    AudioVoice Play(const AudioClipPtr& clip, bool loop, float volume, float pitch = 1) override;
    void SetVolume(AudioVoice voice, float volume) override;
    void Pause(AudioVoice voice) override;
    void Resume(AudioVoice voice) override;
    void Stop(AudioVoice voice) override;
    bool IsPlaying(AudioVoice voice) const override;

  private:
    // The channel of a current voice on an open mixer, else -1.
    int Channel(AudioVoice voice) const { return open_ ? ids_.Channel(voice) : -1; }
    bool open_ = false;
    VoiceIds ids_{kAudioChannels};
    std::map<int, AudioClipPtr> playing_;  // channel to clip, so a clip outlives its sound
};

}  // namespace engine
