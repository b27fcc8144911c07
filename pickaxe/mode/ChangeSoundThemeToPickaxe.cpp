#include "pickaxe/mode/ChangeSoundThemeToPickaxe.h"

#include "core/audio/AudioService.h"
#include "engine/di/Injector.h"
#include "pickaxe/PickaxeModel.h"
#include "pickaxe/mode/PickaxeModeSwitch.h"

namespace campfire {

ChangeSoundThemeToPickaxe::ChangeSoundThemeToPickaxe(engine::di::Injector& injector)
    : _audio(injector.Get<AudioService>()), _pickaxe(injector.Get<PickaxeModel>()), _switch(injector.Get<PickaxeModeSwitch>()) {}

void ChangeSoundThemeToPickaxe::Execute() {
    // The ignored entry's sequence ends here; one still waiting on its load goes on unhindered.
    if (_switch.EntryIgnored()) {
        _switch.SetEntryIgnored(false);
        return;
    }
    _audio.PlayMusic(_pickaxe.CurrentMode() == ePickaxeMode::BossFight ? eMusicType::PickaxeFight : eMusicType::PickaxeLevel);
}

}  // namespace campfire
