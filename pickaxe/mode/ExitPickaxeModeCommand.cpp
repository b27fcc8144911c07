/*
 * Leaves the mode in the model, then dispatches true to the two mission signals, undoing the false
 * sent on entry. A signal the injector does not have stays null and is skipped.
 */
#include "pickaxe/mode/ExitPickaxeModeCommand.h"

#include "engine/di/Injector.h"
#include "pickaxe/PickaxeModel.h"
#include "progression/missions/ShowActiveMissionItemSignal.h"
#include "progression/missions/ShowMissionPanelSignal.h"

namespace campfire {

ExitPickaxeModeCommand::ExitPickaxeModeCommand(engine::di::Injector& injector)
    : _pickaxe(injector.Get<PickaxeModel>()),
      _missionItem(injector.TryGet<ShowActiveMissionItemSignal>()),
      _missionPanel(injector.TryGet<ShowMissionPanelSignal>()) {}

void ExitPickaxeModeCommand::Execute() {
    _pickaxe.ExitPickaxeMode();
    if (_missionItem) _missionItem->Dispatch(true);
    if (_missionPanel) _missionPanel->Dispatch(true);
}

}  // namespace campfire
