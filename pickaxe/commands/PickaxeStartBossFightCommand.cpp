/*
 * Puts the model into boss fight mode, counts the attempt and starts the fight music.
 */
#include "pickaxe/commands/PickaxeStartBossFightCommand.h"

#include "core/audio/AudioService.h"
#include "engine/di/Injector.h"
#include "pickaxe/PickaxeModel.h"

namespace campfire {

PickaxeStartBossFightCommand::PickaxeStartBossFightCommand(engine::di::Injector& injector) : _injector(injector) {}

void PickaxeStartBossFightCommand::Execute() {
    auto& pickaxe = _injector.Get<PickaxeModel>();
    pickaxe.SwitchToBossFightMode();
    // Counted as the fight starts, so the attempt stands whatever the outcome.
    pickaxe.IncreaseBossFightAttempts();
    if (auto* audio = _injector.TryGet<AudioService>()) audio->PlayMusic(eMusicType::PickaxeFight);
}

}  // namespace campfire
