/*
 * Plays a component's clip through whichever audio device the runtime holds at the moment. The
 * serial kept beside the source id tells which device that id belongs to. Calls that start a sound
 * go through Device(), which makes a source when the device has changed; the rest go through
 * Current() and do nothing then. A new clip or loop setting reaches the device only with the next
 * Play().
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Runtime.h"

namespace engine {

void AudioSource::Register(ComponentRegistry& registry) {
    registry.Register<AudioSource>("AudioSource", [](AudioSource& s, const ComponentFields& f) {
        f.Read("clip", s._clipName);
        float volume = s._volume;
        f.Read("volume", volume);
        // std::clamp lets a NaN through, so it is caught first and becomes full volume.
        s._volume = std::isnan(volume) ? 1.f : std::clamp(volume, 0.f, 1.f);
        f.Read("loop", s._loop);
        f.Read("playOnAwake", s._playOnAwake);
    });
}

audio::ClipPtr AudioSource::LoadClip(const std::string& name) {
    // The content root is the runtime's for good: the folder is made once, not per sound played.
    if (_soundsFolder.empty()) _soundsFolder = GetRuntime().GetAssets().Root() / kSoundsFolder;
    return GetRuntime().Audio().LoadClip(_soundsFolder, name);
}

void AudioSource::SetClipName(const std::string& name) {
    _clipName = name;
    _clip = name.empty() ? nullptr : LoadClip(name);
}

audio::AudioDevice* AudioSource::Current() const {
    auto& device = GetRuntime().Audio();
    return device.Serial() == _deviceSerial ? &device : nullptr;
}

void AudioSource::SetVolume(float volume) {
    if (std::isnan(volume)) return;
    _volume = std::clamp(volume, 0.f, 1.f);
    if (auto* device = Current()) device->SetVolume(_source, _volume);
}

audio::AudioDevice& AudioSource::Device() {
    auto& device = GetRuntime().Audio();
    if (device.Serial() != _deviceSerial) {
        // A new device (the window opened its sound card): start over on it.
        _deviceSerial = device.Serial();
        _source = device.CreateSource();
        // A volume set while there was no source on this device was only stored, so it is handed
        // over here.
        device.SetVolume(_source, _volume);
    }
    return device;
}

void AudioSource::Play() {
    if (_clip) Device().Play(_source, _clip, _loop);
}

void AudioSource::PlayOneShot(const audio::ClipPtr& clip, float volumeScale) {
    // A negative scale becomes 0 below; there is no upper limit.
    if (!clip || std::isnan(volumeScale)) return;
    Device().PlayOneShot(_source, clip, std::max(volumeScale, 0.f));
}

void AudioSource::Stop() {
    if (auto* device = Current()) device->Stop(_source);
}

void AudioSource::Pause() {
    if (auto* device = Current()) device->Pause(_source);
}

void AudioSource::UnPause() {
    if (auto* device = Current()) device->UnPause(_source);
}

bool AudioSource::IsPlaying() const {
    const auto* device = Current();
    return device && device->IsPlaying(_source);
}

void AudioSource::Awake() {
    // A clip already set wins over the name.
    if (!_clip && !_clipName.empty()) _clip = LoadClip(_clipName);
    if (_playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
    // Current() compares the serial, so the source must go before the serial is cleared.
    if (auto* device = Current()) device->DestroySource(_source);
    _deviceSerial = 0;
    _source = audio::AudioDevice::kNoSource;
}

}  // namespace engine
