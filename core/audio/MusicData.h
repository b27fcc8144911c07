#pragma once

#include <string>

#include "core/audio/eMusicType.h"
#include "base/json/JsonFieldReader.h"

namespace campfire {

// One music theme of the audio configuration: its clip, a name under "Sounds".
struct MusicData {
    eMusicType Type = eMusicType::Main;
    std::string Clip;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Type", Type);
        r.Read("Clip", Clip);
    }
};

}  // namespace campfire
