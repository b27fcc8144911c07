#pragma once

namespace engine::di {
class Injector;
}

namespace campfire {

class AlertsModel;
class AudioService;
class StorageModel;
class SurvivorsModel;
class WindowsService;

// What the survivors window hands to its tab; filled when the window opens.
struct SurvivorsWindowContext {
    campfire::SurvivorsModel* SurvivorsModel = nullptr;
    campfire::StorageModel* StorageModel = nullptr;
    campfire::WindowsService* WindowsService = nullptr;
    campfire::AlertsModel* AlertsModel = nullptr;

    void Fill(engine::di::Injector& injector);
};

}  // namespace campfire
