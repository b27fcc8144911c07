#pragma once

namespace campfire {

class PickaxeModel;
class PickaxeStartIdleSignal;

// What the defeat popup reaches, filled when it opens.
struct PickaxeBossDefeatPopupContext {
    campfire::PickaxeModel* PickaxeModel = nullptr;
    campfire::PickaxeStartIdleSignal* PickaxeStartIdleSignal = nullptr;
};

}  // namespace campfire
