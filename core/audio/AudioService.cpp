/*
 * Turns requests by music or sound type into calls on the one registered view. Entries come from
 * the audio configuration, the two switches decide what is played, and View() hands out the view
 * or null; without one the playback call is dropped. Volumes are passed on and not kept here, so
 * the view has to be registered before Initialize for them to reach it. Later changes to the
 * sounds switch and volume are also raised as events, for sources that play outside the view.
 */
#include "core/audio/AudioService.h"

#include <cmath>
#include <string>

#include "core/audio/AudioManagerView.h"
#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"

namespace campfire {

namespace {
// Music types are remembered under their own range of keys.
constexpr int kMusicKey = 1000;

template <class E>
std::string TypeText(E type) {
    const auto name = EnumInfo<E>::NameOf(type);
    // A value with no name is logged as its number, so an unnamed 99 reads "99".
    return name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name);
}
}  // namespace

AudioService::AudioService(engine::di::Injector& injector)
    : AudioService(AudioConfig::LoadAudioConfigFromResources(injector.Get<engine::Runtime>().GetAssets())) {}

AudioService::AudioService(AudioConfig config) : _config(std::move(config)) {}

void AudioService::RegisterAudioManagerView(AudioManagerView* audioView) { _audioView = audioView; }

void AudioService::UnregisterAudioManagerView(AudioManagerView* audioView) {
    // A view that goes away after another has registered must not clear the newer one.
    if (_audioView == audioView) _audioView = nullptr;
}

AudioManagerView* AudioService::View() {
    if (!_audioView && !_missingViewLogged) {
        _missingViewLogged = true;
        engine::log::Warning("AUDIO :: no AudioManagerView is registered; nothing is heard");
    }
    return _audioView;
}

void AudioService::Initialize(bool isMusicEnable, bool isSoundsEnable, float musicVolume, float soundsVolume) {
    _isMusicEnable = isMusicEnable;
    _isSoundsEnable = isSoundsEnable;
    UpdateMusicVolume(musicVolume);
    // Set on the view directly, so Initialize raises neither of the two events.
    if (auto* view = View(); view && std::isfinite(soundsVolume)) view->SetSoundsVolume(soundsVolume);
}

void AudioService::PlayMusic(eMusicType type) {
    const MusicData* music = _config.GetMusic(type);
    if (!music) {
        // insert().second is true only for a new key. The offset keeps music 2 (1002) apart from
        // sound 2, so neither hides the other's warning.
        if (_missingTypesLogged.insert(kMusicKey + static_cast<int>(type)).second)
            engine::log::Warning("AUDIO :: the audio configuration has no music of type " +
                                 TypeText(type));
        return;
    }
    auto* view = View();
    if (!view) return;
    if (_isMusicEnable)
        view->PlayLoopAudio(music->Clip);
    else
        view->SetActiveLoopAudio(music->Clip);
}

void AudioService::PlaySound(eSoundType type) {
    // Checked before the lookup: with sounds off, a missing entry is not logged here.
    if (!_isSoundsEnable) return;
    const SoundData* sound = GetSoundData(type);
    if (!sound) return;
    if (auto* view = View()) view->PlayOneShot(*sound);
}

void AudioService::SetMusicEnable(bool state) {
    // Without this return, a repeated "on" would start the theme over.
    if (state == _isMusicEnable) return;
    _isMusicEnable = state;
    auto* view = View();
    if (!view) return;
    if (state)
        view->ResumeLoopAudio();
    else
        view->StopLoopAudio();
}

void AudioService::SetSoundsEnable(bool state) {
    if (state == _isSoundsEnable) return;
    _isSoundsEnable = state;
    if (!state)
        if (auto* view = View()) view->StopOneShotAudio();
    // Raised after the flag has changed, so handlers that ask IsSoundsEnable get the new state.
    OnUpdateSoundsEnable.Raise(state);
}

void AudioService::UpdateMusicVolume(float volume) {
    // NaN or infinity is dropped and the last volume stays.
    if (!std::isfinite(volume)) return;
    if (auto* view = View()) view->SetMusicVolume(volume);
}

void AudioService::UpdateSoundsVolume(float volume) {
    if (!std::isfinite(volume)) return;
    if (auto* view = View()) view->SetSoundsVolume(volume);
    OnUpdateSoundsVolume.Raise(volume);
}

const SoundData* AudioService::GetSoundData(eSoundType type) const {
    const SoundData* sound = _config.GetSound(type);
    if (!sound && _missingTypesLogged.insert(static_cast<int>(type)).second)
        engine::log::Warning("AUDIO :: the audio configuration has no sound of type " +
                             TypeText(type));
    return sound;
}

}  // namespace campfire
