#pragma once

namespace campfire {

class AudioService;
class PickaxeModel;

// What the worn-piece popup reaches.
struct PickaxeItemInfoPopupContext {
    campfire::AudioService* AudioService = nullptr;
    campfire::PickaxeModel* PickaxeModel = nullptr;
};

}  // namespace campfire
