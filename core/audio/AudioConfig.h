#pragma once

#include <string_view>
#include <vector>

#include "core/audio/MusicData.h"
#include "core/audio/SoundData.h"
#include "core/configs/AAssetConfig.h"
#include "base/json/JsonFieldReader.h"

namespace engine {
class Assets;
}

namespace campfire {

// Which clip each sound and music type plays: the asset configuration "Configs/AudioConfig".
// The lists are authored content; a type may be missing (it plays nothing) or repeated (the
// first entry wins).
class AudioConfig : public AAssetConfig {
public:
    static constexpr std::string_view ConfigPath = "Configs/AudioConfig";

    std::vector<SoundData> SoundClips;
    std::vector<MusicData> MusicClips;

    void ReadFields(JsonFieldReader& r) {
        r.Read("SoundClips", SoundClips);
        r.Read("MusicClips", MusicClips);
    }

    // The first entry of the type, else null.
    const SoundData* GetSound(eSoundType type) const;
    const MusicData* GetMusic(eMusicType type) const;

    // The document at ConfigPath; an empty configuration (logged) when it is missing or
    // unreadable, so the game goes on without sound.
    static AudioConfig LoadAudioConfigFromResources(const engine::Assets& assets);
    static AudioConfig FromText(std::string_view text, std::string_view path);
};

}  // namespace campfire
