/*
 * Decides whether an entry counts and leaves the verdict in PickaxeModeSwitch, where
 * LoadPickaxeMapCommand and ChangeSoundThemeToPickaxe look it up; the latter clears it.
 */
#include "pickaxe/mode/EnterPickaxeModeCommand.h"

#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "pickaxe/PickaxeModel.h"
#include "pickaxe/mode/PickaxeModeSwitch.h"
#include "progression/missions/ShowActiveMissionItemSignal.h"
#include "progression/missions/ShowMissionPanelSignal.h"

namespace campfire {

EnterPickaxeModeCommand::EnterPickaxeModeCommand(engine::di::Injector& injector)
    : _pickaxe(injector.Get<PickaxeModel>()),
      _switch(injector.Get<PickaxeModeSwitch>()),
      _missionItem(injector.TryGet<ShowActiveMissionItemSignal>()),
      _missionPanel(injector.TryGet<ShowMissionPanelSignal>()) {}

void EnterPickaxeModeCommand::Execute() {
    // Read before EnterPickaxeMode marks the expedition active; read afterwards, a first entry
    // would look like a repeated one and be ignored.
    _switch.SetEntryIgnored(_pickaxe.IsPickaxeActive());
    if (_switch.EntryIgnored()) {
        engine::log::Warning("PICKAXE :: the expedition is on already; the entry is ignored and the island view kept");
        return;
    }
    _pickaxe.EnterPickaxeMode();
    if (_missionItem) _missionItem->Dispatch(false);
    if (_missionPanel) _missionPanel->Dispatch(false);
}

}  // namespace campfire
