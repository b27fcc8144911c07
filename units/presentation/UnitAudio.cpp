/*
 * Plays a unit's one-shot action sounds through its audio source and keeps that source in step
 * with the player's sound settings. Inject fetches the services, Start finds the source and
 * subscribes to settings changes, and OnDestroy ends the subscriptions. PlaySound keeps the last
 * clip it loaded, so repeats of one kind skip the lookup and the load.
 */
#include "units/presentation/UnitAudio.h"

#include "core/audio/AudioService.h"
#include "core/audio/SoundData.h"
#include "core/settings/GameSettingsModel.h"
#include "engine/assets/ComponentFields.h"
#include "engine/audio/AudioSource.h"
#include "engine/di/Injector.h"
#include "engine/scene/SceneObject.h"

namespace campfire {

void UnitAudio::ReadFields(UnitAudio& c, const engine::ComponentFields& f) { f.ReadRef("audioSource", c.audioSource); }

eSoundType UnitAudio::GetSoundTypeByResourceType(eResourceItem resourceType) {
    switch (resourceType) {
        case eResourceItem::Stone:
        case eResourceItem::IronOre: return eSoundType::MiningRock;
        case eResourceItem::Food: return eSoundType::MeatGathering;
        case eResourceItem::Herb: return eSoundType::GatheringHerbs;
        default: return eSoundType::ChoppingWood;
    }
}

void UnitAudio::Inject(engine::di::Injector& injector) {
    // Both may be missing outside the game (a unit made by a tool): it stays silent.
    _audioService = injector.TryGet<AudioService>();  // none: silent, as without the audio module
    _settings = injector.TryGet<GameSettingsModel>();  // made with the audio module: none, silent
}

void UnitAudio::Start() {
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    if (!audioSource) return;
    // Read before the first scaling: UpdateVolume multiplies this base and not the current volume,
    // so changes do not compound. A base of 0.8 at setting 0.5 plays at 0.4, and back at 1 it is
    // 0.8 again.
    _baseVolume = audioSource->Volume();
    UpdateVolume(_settings ? _settings->SoundsVolume() : 0.f);
    if (!_audioService) return;
    _volumeChanged = _audioService->OnUpdateSoundsVolume.Subscribe([this](float volume) { UpdateVolume(volume); });
    _soundsSwitched = _audioService->OnUpdateSoundsEnable.Subscribe([this](bool state) { OnEnableSounds(state); });
}

void UnitAudio::OnDestroy() {
    // Both handlers capture this, so they must not outlive the module.
    _volumeChanged.Reset();
    _soundsSwitched.Reset();
}

void UnitAudio::PlaySound(eSoundType soundType) {
    if (!_audioService || !_audioService->IsSoundsEnable() || !audioSource) return;
    // The flag is needed because a fresh clip record already names a real sound type; without it a
    // first request for that type would pass as cached and play nothing.
    if (!_hasClip || soundType != _currentClipInfo.Type) {
        const SoundData* data = _audioService->GetSoundData(soundType);
        if (!data) return;
        _currentClipInfo = {soundType, audioSource->LoadClip(data->Clip), data->VolumeScale};
        _hasClip = true;
    }
    if (_currentClipInfo.Clip) audioSource->PlayOneShot(_currentClipInfo.Clip, _currentClipInfo.VolumeScale);
}

void UnitAudio::PlayResourceCollectSound(eResourceItem resourceType) { PlaySound(GetSoundTypeByResourceType(resourceType)); }

void UnitAudio::UpdateVolume(float volume) {
    if (audioSource) audioSource->SetVolume(_baseVolume * volume);
}

void UnitAudio::OnEnableSounds(bool state) {
    // Switching sounds on restarts nothing; the next PlaySound is heard again.
    if (!state && audioSource) audioSource->Stop();
}

}  // namespace campfire
