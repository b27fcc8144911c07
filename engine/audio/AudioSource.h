#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

namespace engine {

class ComponentRegistry;

// A scene object's sound source. Template fields: "clip" (a name under "Sounds"), "volume"
// (0 to 1, the authored volume), "loop", "playOnAwake". Plays through the runtime's audio
// device; a clip that cannot be loaded plays nothing.
class AudioSource : public Component {
public:
    static constexpr const char* kSoundsFolder = "Sounds";

    static void Register(ComponentRegistry& registry);

    // The clip named under the runtime's "Sounds" folder, kept by the device for every source;
    // null (logged once) when missing.
    audio::ClipPtr LoadClip(const std::string& name);

    const audio::ClipPtr& Clip() const { return _clip; }
    void SetClip(audio::ClipPtr clip) { _clip = std::move(clip); }
    // Sets the clip by name (what the "clip" field holds).
    void SetClipName(const std::string& name);

    float Volume() const { return _volume; }
    // Clamped to 0..1; a value that is not a number is ignored.
    void SetVolume(float volume);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool PlayOnAwake() const { return _playOnAwake; }

    // The clip from its start (looping when Loop()); nothing without a clip.
    void Play();
    // Once, beside what plays, at Volume() × volumeScale.
    void PlayOneShot(const audio::ClipPtr& clip, float volumeScale = 1.f);
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;
    // This source on the runtime's device (kNoSource before its first sound).
    audio::AudioDevice::SourceId DeviceSource() const { return _source; }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The runtime's device, with this component's source on it (made on first use).
    audio::AudioDevice& Device();
    // The runtime's device when the source lives on it, else null.
    audio::AudioDevice* Current() const;

    audio::ClipPtr _clip;
    std::string _clipName;
    std::filesystem::path _soundsFolder;  // under the runtime's content root, made on first use
    float _volume = 1.f;
    bool _loop = false;
    bool _playOnAwake = false;
    std::uint64_t _deviceSerial = 0;
    audio::AudioDevice::SourceId _source = audio::AudioDevice::kNoSource;
};

}  // namespace engine
