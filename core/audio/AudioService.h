#pragma once

#include <set>

#include "core/audio/AudioConfig.h"
#include "engine/core/Event.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class AudioManagerView;

// Plays the one music theme at a time and the sound effects by type, through the registered
// AudioManagerView, and applies the player's switches and volumes. Both switches are off
// until Initialize. Shared by every context.
class AudioService {
public:
    // Loads the audio configuration from the running game's content.
    explicit AudioService(engine::di::Injector& injector);
    explicit AudioService(AudioConfig config);

    engine::Event<bool> OnUpdateSoundsEnable;
    engine::Event<float> OnUpdateSoundsVolume;

    void RegisterAudioManagerView(AudioManagerView* audioView);
    // Forgets the view when it is the registered one (the view is going away).
    void UnregisterAudioManagerView(AudioManagerView* audioView);

    // Sets both switches and the two volumes; starts and stops nothing.
    void Initialize(bool isMusicEnable, bool isSoundsEnable, float musicVolume, float soundsVolume);

    // From its start, also when it already plays; with music off it only becomes the theme
    // that switching music on starts.
    void PlayMusic(eMusicType type);
    void PlaySound(eSoundType type);

    void SetMusicEnable(bool state);
    void SetSoundsEnable(bool state);
    void UpdateMusicVolume(float volume);
    void UpdateSoundsVolume(float volume);

    // For callers that play on their own source: they check IsSoundsEnable first.
    const SoundData* GetSoundData(eSoundType type) const;

    bool IsSoundsEnable() const { return _isSoundsEnable; }
    bool IsMusicEnable() const { return _isMusicEnable; }
    const AudioConfig& Config() const { return _config; }

private:
    // The view, or null with one log line the first time it is missing.
    AudioManagerView* View();

    AudioManagerView* _audioView = nullptr;
    AudioConfig _config;
    bool _isMusicEnable = false;
    bool _isSoundsEnable = false;
    bool _missingViewLogged = false;
    // Types that have no entry: logged once each.
    mutable std::set<int> _missingTypesLogged;
};

}  // namespace campfire
