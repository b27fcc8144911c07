#pragma once

namespace campfire::testing {

// The game-settings record a first start writes: music and sounds on at full volume, members in
// this order, no spaces or line breaks (stored as UTF-16 with a byte-order mark).
inline constexpr const char* kFreshSettingsRecord =
    R"({"music_on":true,"sounds_on":true,"music_vol":1.0,"sounds_vol":1.0,"fresh":false})";

}  // namespace campfire::testing
