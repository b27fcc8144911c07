#pragma once

#include "core/audio/eSoundType.h"
#include "engine/audio/AudioClip.h"

namespace campfire {

// The sound a unit played last, kept so the next play of the same kind asks for nothing.
struct UnitAudioClipInfo {
    eSoundType Type = eSoundType::CampfireEvolution;
    engine::audio::ClipPtr Clip;
    float VolumeScale = 1.f;
};

}  // namespace campfire
