/*
 * Reads the audio configuration from JSON text and looks up clips by type. Loading ends in an
 * empty configuration on failure, so lookups then return null and callers must expect that.
 */
#include "core/audio/AudioConfig.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/BoundedJsonParser.h"
#include "engine/log/Log.h"

namespace campfire {

// The pointer refers into SoundClips: it is valid only while this configuration lives and the list
// is unchanged.
const SoundData* AudioConfig::GetSound(eSoundType type) const {
    for (const auto& s : SoundClips)
        if (s.Type == type) return &s;
    return nullptr;
}

const MusicData* AudioConfig::GetMusic(eMusicType type) const {
    for (const auto& m : MusicClips)
        if (m.Type == type) return &m;
    return nullptr;
}

AudioConfig AudioConfig::LoadAudioConfigFromResources(const engine::Assets& assets) {
    // ConfigPath has no extension, so the file read is "Configs/AudioConfig.json".
    const std::string path = std::string(ConfigPath) + ".json";
    const auto text = assets.ReadText(path);
    if (!text) {
        engine::log::Warning("AUDIO :: \"" + path + "\" is missing; the game plays no sound");
        return {};
    }
    return FromText(*text, path);
}

AudioConfig AudioConfig::FromText(std::string_view text, std::string_view path) {
    AudioConfig config;
    config.Name = "AudioConfig";
    nlohmann::json document;
    std::string error;
    // Valid JSON is not enough: "[1, 2]" parses but has no named fields to read, so it is refused
    // too.
    if (!engine::BoundedJsonParser::Parse(text, document, error) || !document.is_object()) {
        engine::log::Warning("AUDIO :: \"" + std::string(path) + "\" is not a JSON object; the game plays no sound");
        return config;
    }
    JsonFieldReader reader(document, std::string(path));
    config.ReadFields(reader);
    return config;
}

}  // namespace campfire
