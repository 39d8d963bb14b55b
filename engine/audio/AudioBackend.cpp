#include "engine/audio/AudioBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"

namespace engine {

AudioClip::AudioClip(std::string name, float length, Mix_Chunk* chunk)
    : name_(std::move(name)), length_(length), chunk_(chunk) {}

AudioClip::~AudioClip() {
    if (chunk_) Mix_FreeChunk(chunk_);
}

AudioClipPtr NullAudioBackend::Load(const std::string& name,
                                    const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) {
        Log::Error("Audio: clip '" + name + "' has no data");
        return nullptr;
    }
    return std::make_shared<AudioClip>(name, defaultLength);
}

int NullAudioBackend::Play(const AudioClipPtr& clip, bool loop, float volume) {
    if (!clip) return -1;
    voices_[next_] = {clip, loop, false, std::clamp(volume, 0.0f, 1.0f), 0};
    return next_++;
}

void NullAudioBackend::SetVolume(int voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end())
        it->second.volume = std::clamp(volume, 0.0f, 1.0f);
}
void NullAudioBackend::Pause(int voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = true;
}
void NullAudioBackend::Resume(int voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = false;
}
void NullAudioBackend::Stop(int voice) {
    voices_.erase(voice);
}
bool NullAudioBackend::IsPlaying(int voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && !it->second.paused;
}
float NullAudioBackend::Volume(int voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0 : it->second.volume;
}

void NullAudioBackend::Advance(double seconds) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        if (!v.paused) v.position += seconds;
        if (!v.loop && v.position >= v.clip->length())
            it = voices_.erase(it);
        else
            ++it;
    }
}

MixerAudioBackend::~MixerAudioBackend() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    playing_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioBackend::Open() {
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Audio: no audio device: ") + SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("Audio: cannot open the mixer: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(32);
    open_ = true;
    return true;
}

AudioClipPtr MixerAudioBackend::Load(const std::string& name,
                                     const std::vector<std::uint8_t>& bytes) {
    if (!open_ || bytes.empty()) {
        Log::Error("Audio: clip '" + name + "' cannot be loaded");
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        Log::Error("Audio: clip '" + name + "' is no sound: " + Mix_GetError());
        return nullptr;
    }
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    float bytesPerSecond = static_cast<float>(freq * channels * (SDL_AUDIO_BITSIZE(format) / 8));
    return std::make_shared<AudioClip>(
        name, bytesPerSecond > 0 ? static_cast<float>(chunk->alen) / bytesPerSecond : 0, chunk);
}

int MixerAudioBackend::Play(const AudioClipPtr& clip, bool loop, float volume) {
    if (!open_ || !clip || !clip->chunk()) return -1;
    int channel = Mix_PlayChannel(-1, clip->chunk(), loop ? -1 : 0);
    if (channel < 0) return -1;
    Mix_Volume(channel,
               static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    playing_[channel] = clip;
    return channel;
}

void MixerAudioBackend::SetVolume(int voice, float volume) {
    if (open_ && voice >= 0)
        Mix_Volume(voice,
                   static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}
void MixerAudioBackend::Pause(int voice) {
    if (open_ && voice >= 0) Mix_Pause(voice);
}
void MixerAudioBackend::Resume(int voice) {
    if (open_ && voice >= 0) Mix_Resume(voice);
}
void MixerAudioBackend::Stop(int voice) {
    if (open_ && voice >= 0) Mix_HaltChannel(voice);
    playing_.erase(voice);
}
bool MixerAudioBackend::IsPlaying(int voice) const {
    return open_ && voice >= 0 && Mix_Playing(voice) && !Mix_Paused(voice);
}

}  // namespace engine
