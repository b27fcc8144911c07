/*
 * Ties one authored audio source to the player's sound settings. Inject finds the settings, the
 * service and the source; Start applies the current settings and then subscribes to the service's
 * events for later changes. If any of the three is missing, Start does nothing.
 */
#include "core/audio/AudioSourceController.h"

#include <algorithm>

#include "core/audio/AudioService.h"
#include "core/settings/GameSettingsModel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"

namespace campfire {

void AudioSourceController::Register(engine::ComponentRegistry& registry) {
    registry.Register<AudioSourceController>("AudioSourceController",
                                             [](AudioSourceController& c, const engine::ComponentFields& f) {
                                                 f.ReadRef("audioSource", c.audioSource);
                                             });
}

void AudioSourceController::Inject(engine::di::Injector& injector) {
    // Outside the game context (a loader scene) there are no settings: the source stays as authored.
    _settings = injector.TryGet<GameSettingsModel>();
    _audioService = injector.TryGet<AudioService>();
    if (!_settings || !_audioService)
        engine::log::Warning("AUDIO :: " + Object().Path() + " has an AudioSourceController outside the game; its source does not follow the settings");
    // A source named by the template wins over the one on this object.
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    if (!audioSource) engine::log::Warning("AUDIO :: " + Object().Path() + " has an AudioSourceController but no AudioSource");
}

void AudioSourceController::Start() {
    if (!audioSource || !_settings || !_audioService) return;
    // Read before UpdateVolume first overwrites it, since every later volume is scaled from this
    // value.
    _baseVolume = audioSource->Volume();
    // Also silences a source authored to play on awake while the player has sounds off.
    UpdateEnableSounds(_settings->IsSoundsEnable());
    UpdateVolume(_settings->SoundsVolume());
    // Both handlers capture this, so OnDestroy resets the tokens.
    _enableToken = _audioService->OnUpdateSoundsEnable.Subscribe([this](bool state) { UpdateEnableSounds(state); });
    _volumeToken = _audioService->OnUpdateSoundsVolume.Subscribe([this](float volume) { UpdateVolume(volume); });
}

void AudioSourceController::UpdateEnableSounds(bool state) {
    if (!audioSource) return;
    if (state)
        audioSource->Play();
    else
        audioSource->Stop();
}

void AudioSourceController::UpdateVolume(float volume) {
    // Scaling from the base keeps repeated changes from piling up: base 0.8 at 0.5 gives 0.4, and
    // back at 1 gives 0.8 again. A setting of 1.5 counts as 1.
    if (audioSource) audioSource->SetVolume(_baseVolume * std::clamp(volume, 0.f, 1.f));
}

void AudioSourceController::OnDestroy() {
    if (!_audioService) return;
    _enableToken.Reset();
    _volumeToken.Reset();
}

}  // namespace campfire
