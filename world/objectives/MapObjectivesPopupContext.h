#pragma once

namespace campfire {

class CameraController;
class CompleteMapObjectiveSignal;
class ConfigsProviderService;
class GameUpdateProviderService;
class InputService;
class MapObjectivesModel;
class ResourcesModel;
class StorageModel;

// What the objectives popup reaches; filled each time it opens, emptied when it closes. Any of
// them may be missing (a test game, a scene without a camera): the popup then does less, never
// more.
struct MapObjectivesPopupContext {
    ResourcesModel* resources = nullptr;
    StorageModel* storage = nullptr;
    MapObjectivesModel* objectives = nullptr;
    CameraController* camera = nullptr;
    InputService* input = nullptr;
    ConfigsProviderService* configs = nullptr;
    GameUpdateProviderService* updates = nullptr;
    CompleteMapObjectiveSignal* complete = nullptr;
};

}  // namespace campfire
