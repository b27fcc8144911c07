#pragma once

#include "engine/di/Command.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class PickaxeModel;
class PickaxeModeSwitch;
class ShowActiveMissionItemSignal;
class ShowMissionPanelSignal;

// Marks the expedition active and hides the mission widgets. An entry while the expedition is already on is ignored: the rest of the sequence leaves the camera memo and the music as they are.
class EnterPickaxeModeCommand : public engine::di::Command {
public:
    explicit EnterPickaxeModeCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    PickaxeModel& _pickaxe;
    PickaxeModeSwitch& _switch;
    ShowActiveMissionItemSignal* _missionItem;
    ShowMissionPanelSignal* _missionPanel;
};

}  // namespace campfire
