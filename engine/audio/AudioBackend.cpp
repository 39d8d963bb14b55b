/*
 * Plays clips on numbered channels, through SDL_mixer or on a null backend that only counts time.
 * Play takes a free channel and has VoiceIds make an id from it and a new serial number; later
 * calls turn the id back into a channel, or do nothing once the serial is outdated. The serial
 * counter is shared by all backends. A clip owns its chunk and the pitched copies made from it, so
 * the mixer backend holds on to the clip while a channel may still read them.
 */
#include "engine/audio/AudioBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/log/Log.h"

namespace engine {

AudioClip::AudioClip(std::string name, float length, Mix_Chunk* chunk)
    : name_(std::move(name)), length_(length), chunk_(chunk) {}

AudioClip::~AudioClip() {
    for (auto& [key, chunk] : pitched_) Mix_FreeChunk(chunk);
    if (chunk_) Mix_FreeChunk(chunk_);
}

float ClampPitch(float pitch) {
    // std::clamp would hand a NaN straight back, as it fails both comparisons. An infinity also
    // becomes 1 here, not the nearest end.
    if (!std::isfinite(pitch)) return 1;
    return std::clamp(pitch, 0.1f, 10.0f);
}

Mix_Chunk* AudioClip::PitchedChunk(float pitch) {
    // Pitches are told apart in hundredths: 1.004 rounds to key 100 and plays the clip's own
    // chunk, 1.5 gives key 150.
    const int key = static_cast<int>(std::lround(ClampPitch(pitch) * 100));
    if (key == 100 || !chunk_) return chunk_;
    if (auto it = pitched_.find(key); it != pitched_.end()) return it->second;
    int freq = 0, channels = 0;
    Uint16 format = 0;
    // The copy has to match the mixer's output format, so this fails while the mixer is not open.
    if (!Mix_QuerySpec(&freq, &format, &channels)) return nullptr;
    // Read as if recorded at pitch times the mixer's rate, then converted to that rate.
    SDL_AudioStream* stream =
        SDL_NewAudioStream(format, static_cast<Uint8>(channels), freq * key / 100, format,
                           static_cast<Uint8>(channels), freq);
    Mix_Chunk* copy = nullptr;
    // The flush pushes out the samples the stream holds back for resampling; without it the end of
    // the sound would be missing. At key 150 and 44100 Hz the source counts as 66150 Hz, so the
    // copy is about two thirds as long.
    if (stream && SDL_AudioStreamPut(stream, chunk_->abuf, static_cast<int>(chunk_->alen)) == 0 &&
        SDL_AudioStreamFlush(stream) == 0) {
        const int bytes = SDL_AudioStreamAvailable(stream);
        // Taken from SDL's allocator because Mix_FreeChunk releases it later; at least one byte,
        // so that a null means failure even for an empty result.
        auto* buffer = static_cast<Uint8*>(SDL_malloc(static_cast<size_t>(std::max(bytes, 1))));
        const int got = buffer ? SDL_AudioStreamGet(stream, buffer, bytes) : -1;
        if (got >= 0) copy = Mix_QuickLoad_RAW(buffer, static_cast<Uint32>(got));
        if (copy)
            copy->allocated = 1;  // Mix_FreeChunk frees the buffer too
        else
            SDL_free(buffer);
    }
    if (stream) SDL_FreeAudioStream(stream);
    if (!copy) {
        Log::Error(fmt::format("Audio: clip '{}' cannot be pitched to {:.2f}: {}", name_,
                               key / 100.0, SDL_GetError()));
        return nullptr;
    }
    pitched_[key] = copy;
    return copy;
}

AudioClipPtr NullAudioBackend::Load(const std::string& name,
                                    const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) {
        Log::Error("Audio: clip '" + name + "' has no data");
        return nullptr;
    }
    return std::make_shared<AudioClip>(name, defaultLength);
}

namespace {
// One sequence for every backend, so that a voice of a backend that was swapped out never
// names a sound of the new one.
std::int64_t gNextSerial = 1;
}  // namespace

AudioVoice VoiceIds::Start(int channel) {
    Retire(channel);
    // With serial 5 on channel 3 the id is 5 * 65536 + 3 = 327683; Channel gets 3 back as the
    // remainder and 5 as the quotient.
    return serials_[static_cast<size_t>(channel)] * kChannelSpan + channel;
}

void VoiceIds::Retire(int channel) {
    // Uses up a serial that no id carries, since Start takes a further one; this is what makes a
    // stopped voice stale.
    serials_[static_cast<size_t>(channel)] = gNextSerial++;
}

int VoiceIds::Channel(AudioVoice voice) const {
    // Turns away kNoVoice and also ids with serial 0, which would otherwise match a channel that
    // has never played.
    if (voice < kChannelSpan) return -1;
    auto channel = static_cast<size_t>(voice % kChannelSpan);
    if (channel >= serials_.size() || serials_[channel] != voice / kChannelSpan) return -1;
    return static_cast<int>(channel);
}

NullAudioBackend::Voice* NullAudioBackend::Find(AudioVoice voice) {
    int channel = ids_.Channel(voice);
    // A sound that ended or was stopped here leaves its serial in place, so the empty clip is what
    // makes its id dead.
    if (channel < 0 || !channels_[static_cast<size_t>(channel)].clip) return nullptr;
    return &channels_[static_cast<size_t>(channel)];
}

const NullAudioBackend::Voice* NullAudioBackend::Find(AudioVoice voice) const {
    return const_cast<NullAudioBackend*>(this)->Find(voice);
}

AudioVoice NullAudioBackend::Play(const AudioClipPtr& clip, bool loop, float volume, float pitch) {
    if (!clip) return kNoVoice;
    for (size_t channel = 0; channel < channels_.size(); ++channel) {
        if (channels_[channel].clip) continue;
        channels_[channel] = {clip, loop, false, std::clamp(volume, 0.0f, 1.0f), ClampPitch(pitch),
                              0};
        return ids_.Start(static_cast<int>(channel));
    }
    return kNoVoice;  // every channel busy, as the mixer refuses then
}

void NullAudioBackend::SetVolume(AudioVoice voice, float volume) {
    if (Voice* v = Find(voice)) v->volume = std::clamp(volume, 0.0f, 1.0f);
}
void NullAudioBackend::Pause(AudioVoice voice) {
    if (Voice* v = Find(voice)) v->paused = true;
}
void NullAudioBackend::Resume(AudioVoice voice) {
    if (Voice* v = Find(voice)) v->paused = false;
}
void NullAudioBackend::Stop(AudioVoice voice) {
    if (Voice* v = Find(voice)) *v = {};
}
bool NullAudioBackend::IsPlaying(AudioVoice voice) const {
    const Voice* v = Find(voice);
    return v && !v->paused;
}
float NullAudioBackend::Volume(AudioVoice voice) const {
    const Voice* v = Find(voice);
    return v ? v->volume : 0;
}
float NullAudioBackend::Pitch(AudioVoice voice) const {
    const Voice* v = Find(voice);
    return v ? v->pitch : 0;
}
int NullAudioBackend::ChannelOf(AudioVoice voice) const {
    return Find(voice) ? ids_.Channel(voice) : -1;
}

void NullAudioBackend::Advance(double seconds) {
    for (Voice& v : channels_) {
        if (!v.clip) continue;
        // Position counts seconds of the clip, not of real time: a clip of length 1 at pitch 2
        // ends after 0.5 seconds. A paused voice keeps its channel and place.
        if (!v.paused) v.position += seconds * v.pitch;
        if (!v.loop && v.position >= v.clip->length()) v = {};
    }
}

MixerAudioBackend::~MixerAudioBackend() {
    if (!open_) return;
    // Halting comes first, so no channel still reads a chunk when clearing the map frees its clip.
    // The map is cleared here because its own destruction would come after the mixer has closed.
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
        // Undone here because the destructor does nothing unless open_ is set.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kAudioChannels);
    open_ = true;
    return true;
}

AudioClipPtr MixerAudioBackend::Load(const std::string& name,
                                     const std::vector<std::uint8_t>& bytes) {
    if (!open_ || bytes.empty()) {
        Log::Error("Audio: clip '" + name + "' cannot be loaded");
        return nullptr;
    }
    // The stream reads `bytes` in place, and the 1 passed to Mix_LoadWAV_RW closes it on success
    // and failure alike.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        Log::Error("Audio: clip '" + name + "' is no sound: " + Mix_GetError());
        return nullptr;
    }
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    // The loaded chunk is already in the output format, so its size gives the length: at 44100 Hz,
    // two channels and 16 bits that is 176400 bytes a second, and 88200 bytes last 0.5 seconds.
    float bytesPerSecond = static_cast<float>(freq * channels * (SDL_AUDIO_BITSIZE(format) / 8));
    return std::make_shared<AudioClip>(
        name, bytesPerSecond > 0 ? static_cast<float>(chunk->alen) / bytesPerSecond : 0, chunk);
}

AudioVoice MixerAudioBackend::Play(const AudioClipPtr& clip, bool loop, float volume, float pitch) {
    Mix_Chunk* chunk = open_ && clip ? clip->PitchedChunk(pitch) : nullptr;
    if (!chunk) return kNoVoice;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= ids_.channels()) {
        // No id could name a channel outside the table, so a sound there could not be stopped
        // later.
        if (channel >= 0) Mix_HaltChannel(channel);
        return kNoVoice;
    }
    // Volume belongs to the channel and outlasts a sound, so it is set anew for each one.
    Mix_Volume(channel,
               static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    playing_[channel] = clip;
    return ids_.Start(channel);
}

void MixerAudioBackend::SetVolume(AudioVoice voice, float volume) {
    if (int channel = Channel(voice); channel >= 0)
        Mix_Volume(channel,
                   static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}
void MixerAudioBackend::Pause(AudioVoice voice) {
    if (int channel = Channel(voice); channel >= 0) Mix_Pause(channel);
}
void MixerAudioBackend::Resume(AudioVoice voice) {
    if (int channel = Channel(voice); channel >= 0) Mix_Resume(channel);
}
void MixerAudioBackend::Stop(AudioVoice voice) {
    int channel = Channel(voice);
    if (channel < 0) return;
    // Halt before erase: dropping the map's entry may free the chunk the channel was reading.
    Mix_HaltChannel(channel);
    playing_.erase(channel);
    ids_.Retire(channel);
}
bool MixerAudioBackend::IsPlaying(AudioVoice voice) const {
    int channel = Channel(voice);
    // Mix_Playing also counts a paused channel, hence the second test.
    return channel >= 0 && Mix_Playing(channel) && !Mix_Paused(channel);
}

}  // namespace engine
