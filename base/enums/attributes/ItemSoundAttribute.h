#pragma once

#include <cstdint>

namespace campfire {

// The sound of a member, held as the numeric eSoundType value so this header does not
// depend on the audio module; readers cast it back.
struct ItemSoundAttribute {
    std::int32_t Sound = -1;
};

}  // namespace campfire
