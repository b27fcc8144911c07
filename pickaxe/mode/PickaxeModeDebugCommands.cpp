/*
 * Adds two console lines that put an idle hero into a loot run or a boss fight by calling the
 * model directly. Each handler looks the model up when the line is typed, answers with a short
 * refusal unless the expedition is active and its mode is Idle, and only then switches the mode.
 */
#include "pickaxe/mode/PickaxeModeDebugCommands.h"

#include <string>
#include <vector>

#include "core/debug/DebugConsole.h"
#include "engine/di/Injector.h"
#include "pickaxe/PickaxeModel.h"
#include "units/pickaxe/IPickaxeBattleData.h"

namespace campfire {

void PickaxeModeDebugCommands::RegisterCommands(DebugConsole& console, engine::di::Injector& injector) {
    // The handlers outlive this call, so they keep the injector's address; it has to live for as
    // long as the console can run them.
    engine::di::Injector* in = &injector;
    console.Register("pickaxe_loot", "a loot run on the expedition (enter it first)", [in](const std::vector<std::string>&) -> std::string {
        auto* pickaxe = in->TryGet<PickaxeModel>();
        if (!pickaxe) return "no game";
        if (!pickaxe->IsPickaxeActive()) return "enter the expedition first";
        if (pickaxe->CurrentMode() != ePickaxeMode::Idle) return "the hero is busy";
        pickaxe->SwitchToLootMode();
        return "a loot run";
    });
    console.Register("pickaxe_boss", "the next boss fight on the expedition (enter it first)", [in](const std::vector<std::string>&) -> std::string {
        auto* pickaxe = in->TryGet<PickaxeModel>();
        if (!pickaxe) return "no game";
        if (!pickaxe->IsPickaxeActive()) return "enter the expedition first";
        if (pickaxe->CurrentMode() != ePickaxeMode::Idle) return "the hero is busy";
        if (!pickaxe->HasMoreEmenies()) return "every boss is beaten";
        // All the time left is taken off first, so the fight does not have to wait for the timer.
        if (pickaxe->BattleData().IsBossAtCooldown()) pickaxe->ReduceBossCooldownTime(pickaxe->BattleData().BossCooldownLeft());
        pickaxe->IncreaseBossFightAttempts();
        pickaxe->SwitchToBossFightMode();
        return "the boss comes";
    });
}

}  // namespace campfire
