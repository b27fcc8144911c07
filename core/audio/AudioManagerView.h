#pragma once

#include <string>

#include "core/audio/SoundData.h"
#include "engine/audio/AudioClip.h"
#include "engine/di/View.h"

namespace engine {
class AudioSource;
class ComponentRegistry;
}  // namespace engine

namespace campfire {

class AudioService;

// Owns the two sources the audio service plays through: the looping music source and the
// one-shot source of the sound effects. Template fields "loopSource" and "oneShotSource" name
// the objects that carry them. Their authored volumes stay the base of every volume set later.
class AudioManagerView : public engine::di::View {
public:
    static void Register(engine::ComponentRegistry& registry);

    engine::AudioSource* loopSource = nullptr;
    engine::AudioSource* oneShotSource = nullptr;

    // Sets the loop source's clip, plays it from its start and keeps it as the active theme.
    void PlayLoopAudio(const std::string& clip);
    void PlayOneShot(const SoundData& sound);
    // Pauses the loop source.
    void StopLoopAudio();
    // Plays the active theme from its start, when there is one.
    void ResumeLoopAudio();
    void StopOneShotAudio();
    // Keeps the theme without playing it.
    void SetActiveLoopAudio(const std::string& clip);
    // The authored volume × `volume` (0 to 1).
    void SetMusicVolume(float volume);
    void SetSoundsVolume(float volume);

    const engine::audio::ClipPtr& ActiveLoopAudio() const { return _activeLoopAudio; }
    float BaseMusicVolume() const { return _baseMusicVolume; }
    float BaseSoundsVolume() const { return _baseSoundsVolume; }

protected:
    void Inject(engine::di::Injector& injector) override;
    void OnDestroy() override;

private:
    engine::audio::ClipPtr Load(const std::string& clip);

    AudioService* _audioService = nullptr;
    engine::audio::ClipPtr _activeLoopAudio;
    float _baseSoundsVolume = 1.f;
    float _baseMusicVolume = 1.f;
};

}  // namespace campfire
