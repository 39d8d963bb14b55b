/*
 * Routes playback from AudioSource components to the single backend that AudioSystem owns. A
 * source keeps just a voice handle, and its calls reach the backend only while that handle is not
 * kNoVoice. The frame hook advances whichever backend is installed at that moment.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

AudioSystem::AudioSystem(Engine& engine)
    : engine_(engine), backend_(std::make_unique<NullAudioBackend>()) {
    // The null backend keeps time on the unscaled clock, as real sound would.
    hook_ = engine_.AddFrameHook(FrameStage::Animation,
                                 [this] { backend_->Advance(engine_.Time().unscaledDeltaTime); });
}

AudioSystem::~AudioSystem() {
    // The hook's lambda captures this, so it must not outlive the system.
    engine_.RemoveFrameHook(hook_);
}

AudioSystem& AudioSystem::Get() {
    return Engine::Get().Service<AudioSystem>();
}

bool AudioSystem::OpenDevice() {
    auto mixer = std::make_unique<MixerAudioBackend>();
    // Opened before the swap, so a failure leaves the current backend in place.
    if (!mixer->Open()) return false;
    backend_ = std::move(mixer);
    return true;
}

void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    if (voice_ != kNoVoice) AudioSystem::Get().backend().SetVolume(voice_, Effective());
}

void AudioSource::SetMute(bool m) {
    // With volume 0.8 the backend gets 0 while muted and 0.8 again afterwards; volume_ itself is
    // untouched.
    mute_ = m;
    if (voice_ != kNoVoice) AudioSystem::Get().backend().SetVolume(voice_, Effective());
}

void AudioSource::Play() {
    // Comes before the checks, so a Play that is then refused still ends the old sound.
    Stop();
    if (!clip || !IsActiveAndEnabled()) return;
    voice_ = AudioSystem::Get().backend().Play(clip, loop, Effective(), pitch);
}

void AudioSource::Stop() {
    if (voice_ == kNoVoice) return;
    // Tolerates a missing engine or audio service, and the voice is forgotten either way.
    if (Engine* e = Engine::Current())
        if (auto* a = e->FindService<AudioSystem>()) a->backend().Stop(voice_);
    voice_ = kNoVoice;
}

void AudioSource::Pause() {
    if (voice_ != kNoVoice) AudioSystem::Get().backend().Pause(voice_);
}

void AudioSource::UnPause() {
    if (voice_ != kNoVoice) AudioSystem::Get().backend().Resume(voice_);
}

bool AudioSource::isPlaying() const {
    return voice_ != kNoVoice && AudioSystem::Get().backend().IsPlaying(voice_);
}

}  // namespace engine
