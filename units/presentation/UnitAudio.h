#pragma once

#include "base/enums/eResourceItem.h"
#include "core/audio/eSoundType.h"
#include "engine/core/Subscription.h"
#include "units/core/AUnitModule.h"
#include "units/presentation/UnitAudioClipInfo.h"

namespace engine {
class AudioSource;
class ComponentFields;
}  // namespace engine

namespace campfire {

class AudioService;
class GameSettingsModel;

// The unit's own sound source for its action sounds (a chop, a pick on stone), following the
// player's sound switch and volume.
class UnitAudio : public AUnitModule {
public:
    // Template field "audioSource": the object with the source (this one when absent).
    static void ReadFields(UnitAudio& c, const engine::ComponentFields& f);
    static eSoundType GetSoundTypeByResourceType(eResourceItem resourceType);

    engine::AudioSource* audioSource = nullptr;

    void Inject(engine::di::Injector& injector) override;
    void PlaySound(eSoundType soundType);
    void PlayResourceCollectSound(eResourceItem resourceType);
    void UpdateVolume(float volume);
    void OnEnableSounds(bool state);

    const UnitAudioClipInfo& CurrentClip() const { return _currentClipInfo; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    AudioService* _audioService = nullptr;
    GameSettingsModel* _settings = nullptr;
    UnitAudioClipInfo _currentClipInfo;
    bool _hasClip = false;
    float _baseVolume = 1.f;
    engine::Subscription _volumeChanged, _soundsSwitched;
};

}  // namespace campfire
