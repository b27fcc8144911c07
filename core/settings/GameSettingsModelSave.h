#pragma once

#include "core/saves/ASaveData.h"

namespace campfire {

// The player's music and sound switches and volumes (0 to 1).
struct GameSettingsModelSave : ASaveData {
    bool IsMusicEnable = true;
    bool IsSoundsEnable = true;
    float MusicVolume = 1.f;
    float SoundsVolume = 1.f;

    template <class V>
    void Visit(V& v) {
        v("music_on", IsMusicEnable);
        v("sounds_on", IsSoundsEnable);
        v("music_vol", MusicVolume);
        v("sounds_vol", SoundsVolume);
        ASaveData::Visit(v);
    }
};

}  // namespace campfire
