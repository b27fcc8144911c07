#pragma once

namespace engine::di {
class Injector;
}

namespace campfire {

class AudioService;
class GachaCharRenderController;
class GachaItemsModel;
class PickaxeModel;
class SwitchToPickaxeModeSignal;
class TutorialModel;
class WindowsService;

// What the inventory window and its tabs use, filled when the window opens. Any of them may be
// missing in a reduced game; the users check.
struct GachaInventoryWindowContext {
    GachaItemsModel* Items = nullptr;
    WindowsService* Windows = nullptr;
    AudioService* Audio = nullptr;
    TutorialModel* Tutorials = nullptr;
    GachaCharRenderController* Renderer = nullptr;
    SwitchToPickaxeModeSignal* SwitchToPickaxe = nullptr;
    PickaxeModel* Pickaxe = nullptr;

    void Fill(engine::di::Injector& injector);
    void PlayTap() const;
};

}  // namespace campfire
