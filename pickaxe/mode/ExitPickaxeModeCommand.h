#pragma once

#include "engine/di/Command.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class PickaxeModel;
class ShowActiveMissionItemSignal;
class ShowMissionPanelSignal;

// Marks the expedition inactive and shows the mission widgets again.
class ExitPickaxeModeCommand : public engine::di::Command {
public:
    explicit ExitPickaxeModeCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    PickaxeModel& _pickaxe;
    ShowActiveMissionItemSignal* _missionItem;
    ShowMissionPanelSignal* _missionPanel;
};

}  // namespace campfire
