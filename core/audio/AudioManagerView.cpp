/*
 * Plays music through a looping source and sounds through a one-shot source, on behalf of
 * AudioService. Inject registers the view with the service and OnDestroy takes it back. Either
 * source may be absent, in which case its calls have no audible effect.
 */
#include "core/audio/AudioManagerView.h"

#include <algorithm>

#include "core/audio/AudioService.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"

namespace campfire {

void AudioManagerView::Register(engine::ComponentRegistry& registry) {
    registry.Register<AudioManagerView>("AudioManagerView", [](AudioManagerView& v, const engine::ComponentFields& f) {
        f.ReadRef("loopSource", v.loopSource);
        f.ReadRef("oneShotSource", v.oneShotSource);
    });
}

void AudioManagerView::Inject(engine::di::Injector& injector) {
    // Reported below, not fatal: without the audio module the game plays silent.
    _audioService = injector.TryGet<AudioService>();
    if (!_audioService) {
        engine::log::Warning("AUDIO :: AudioManagerView finds no AudioService; nothing is heard");
        return;
    }
    if (!loopSource || !oneShotSource)
        engine::log::Warning("AUDIO :: AudioManagerView lacks its loop or one-shot source; that part stays silent");
    // The authored volumes are taken before registering, so they are known before the service can
    // set a volume.
    if (oneShotSource) _baseSoundsVolume = oneShotSource->Volume();
    if (loopSource) _baseMusicVolume = loopSource->Volume();
    _audioService->RegisterAudioManagerView(this);
}

void AudioManagerView::OnDestroy() {
    // Keeps the service from holding a pointer to a destroyed view.
    if (_audioService) _audioService->UnregisterAudioManagerView(this);
    _audioService = nullptr;
}

engine::audio::ClipPtr AudioManagerView::Load(const std::string& clip) {
    // Either source can load a clip, so one is enough for both kinds.
    engine::AudioSource* any = loopSource ? loopSource : oneShotSource;
    return any ? any->LoadClip(clip) : nullptr;
}

void AudioManagerView::PlayLoopAudio(const std::string& clip) {
    _activeLoopAudio = Load(clip);
    if (!loopSource) return;
    loopSource->SetClip(_activeLoopAudio);
    loopSource->Play();
}

void AudioManagerView::PlayOneShot(const SoundData& sound) {
    if (oneShotSource) oneShotSource->PlayOneShot(Load(sound.Clip), sound.VolumeScale);
}

// Pauses without forgetting the clip, so ResumeLoopAudio can play it again.
void AudioManagerView::StopLoopAudio() {
    if (loopSource) loopSource->Pause();
}

void AudioManagerView::ResumeLoopAudio() {
    if (!_activeLoopAudio || !loopSource) return;
    loopSource->SetClip(_activeLoopAudio);
    loopSource->Play();
}

void AudioManagerView::StopOneShotAudio() {
    if (oneShotSource) oneShotSource->Stop();
}

// Changes only the remembered clip; it is heard at the next ResumeLoopAudio.
void AudioManagerView::SetActiveLoopAudio(const std::string& clip) { _activeLoopAudio = Load(clip); }

void AudioManagerView::SetMusicVolume(float volume) {
    // Scales the authored volume, not the current one, so repeated calls do not add up: base 0.5
    // at 0.4 gives 0.2 each time, and 1.5 is clamped to 1, giving 0.5.
    if (loopSource) loopSource->SetVolume(_baseMusicVolume * std::clamp(volume, 0.f, 1.f));
}

void AudioManagerView::SetSoundsVolume(float volume) {
    if (oneShotSource) oneShotSource->SetVolume(_baseSoundsVolume * std::clamp(volume, 0.f, 1.f));
}

}  // namespace campfire
