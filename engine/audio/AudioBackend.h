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

  private:
    std::string name_;
    float length_;
    Mix_Chunk* chunk_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    // Null (logged) when the bytes are no sound this backend reads.
    virtual AudioClipPtr Load(const std::string& name, const std::vector<std::uint8_t>& bytes) = 0;
    // A voice id, or -1 when it cannot play.
    virtual int Play(const AudioClipPtr& clip, bool loop, float volume) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice) = 0;
    virtual void Stop(int voice) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    virtual void Advance(double /*seconds*/) {}
};

class NullAudioBackend final : public AudioBackend {
  public:
    // Clips keep the length they are made with; loaded bytes give a clip of `defaultLength`.
    float defaultLength = 1;
    AudioClipPtr Load(const std::string& name, const std::vector<std::uint8_t>& bytes) override;
    int Play(const AudioClipPtr& clip, bool loop, float volume) override;
    void SetVolume(int voice, float volume) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    void Advance(double seconds) override;
    float Volume(int voice) const;

  private:
    struct Voice {
        AudioClipPtr clip;
        bool loop = false, paused = false;
        float volume = 1;
        double position = 0;
    };
    std::map<int, Voice> voices_;
    int next_ = 1;
};

class MixerAudioBackend final : public AudioBackend {
  public:
    MixerAudioBackend() = default;
    ~MixerAudioBackend() override;
    // Opens the audio device; false (logged) when there is none.
    bool Open();
    AudioClipPtr Load(const std::string& name, const std::vector<std::uint8_t>& bytes) override;
    int Play(const AudioClipPtr& clip, bool loop, float volume) override;
    void SetVolume(int voice, float volume) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;

  private:
    bool open_ = false;
    std::map<int, AudioClipPtr> playing_;  // channel to clip, so a clip outlives its sound
};

}  // namespace engine
