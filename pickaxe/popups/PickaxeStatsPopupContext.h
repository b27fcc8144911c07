#pragma once

namespace campfire {

class AudioService;
class InputService;

// What the stats popup reaches, filled when it opens.
struct PickaxeStatsPopupContext {
    campfire::InputService* InputService = nullptr;
    campfire::AudioService* AudioService = nullptr;
};

}  // namespace campfire
