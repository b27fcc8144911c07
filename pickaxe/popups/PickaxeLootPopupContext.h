#pragma once

namespace campfire {

class ConfigsProviderService;
class PickaxeEquipItemSignal;
class PickaxeModel;
class PickaxeSellItemSignal;
class TutorialModel;
class WindowsService;

// What the loot popup reaches; a missing tutorial model counts as no tutorial running.
struct PickaxeLootPopupContext {
    campfire::WindowsService* WindowsService = nullptr;
    campfire::ConfigsProviderService* ConfigsProviderService = nullptr;
    campfire::PickaxeModel* PickaxeModel = nullptr;
    campfire::PickaxeEquipItemSignal* PickaxeEquipItemSignal = nullptr;
    campfire::PickaxeSellItemSignal* PickaxeSellItemSignal = nullptr;
    campfire::TutorialModel* TutorialModel = nullptr;
};

}  // namespace campfire
