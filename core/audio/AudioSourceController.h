#pragma once

#include "engine/core/Event.h"
#include "engine/di/View.h"

namespace engine {
class AudioSource;
class ComponentRegistry;
}  // namespace engine

namespace campfire {

class AudioService;
class GameSettingsModel;

// Makes an object's own sound source (an ambient or looping sound on the map) follow the
// player's sound switch and sound volume. Template field "audioSource" names the object that
// carries the source; without it, the source on this object.
class AudioSourceController : public engine::di::View {
public:
    static void Register(engine::ComponentRegistry& registry);

    engine::AudioSource* audioSource = nullptr;

    // On: the source plays from its start; off: it stops.
    void UpdateEnableSounds(bool state);
    // The source's authored volume × `volume`.
    void UpdateVolume(float volume);

    float BaseVolume() const { return _baseVolume; }

protected:
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void OnDestroy() override;

private:
    GameSettingsModel* _settings = nullptr;
    AudioService* _audioService = nullptr;
    float _baseVolume = 1.f;
    engine::Subscription _enableToken;
    engine::Subscription _volumeToken;
};

}  // namespace campfire
