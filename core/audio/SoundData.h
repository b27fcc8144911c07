#pragma once

#include <string>

#include "core/audio/eSoundType.h"
#include "base/json/JsonFieldReader.h"

namespace campfire {

// One sound effect of the audio configuration: its clip (a name under "Sounds") and how loud
// it plays against the other effects.
struct SoundData {
    eSoundType Type = eSoundType::CampfireEvolution;
    std::string Clip;
    float VolumeScale = 1.f;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Type", Type);
        r.Read("Clip", Clip);
        r.Read("VolumeScale", VolumeScale);
    }
};

}  // namespace campfire
