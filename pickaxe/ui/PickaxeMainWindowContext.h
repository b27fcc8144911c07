#pragma once

namespace campfire {

class AudioService;
class ConfigsProviderService;
class PickaxeModel;
class PickaxeStartLootSignal;
class StorageModel;
class WindowsService;

// What the expedition's main panel reaches; any may be missing (a bare test scene): the panel
// then does less, never more.
struct PickaxeMainWindowContext {
    campfire::AudioService* AudioService = nullptr;
    campfire::WindowsService* WindowsService = nullptr;
    campfire::ConfigsProviderService* ConfigsProviderService = nullptr;
    campfire::PickaxeModel* PickaxeModel = nullptr;
    campfire::StorageModel* StorageModel = nullptr;
    campfire::PickaxeStartLootSignal* PickaxeStartLootSignal = nullptr;
};

}  // namespace campfire
