/*
 * Shows either the gear-up offer or the defeat popup for a lost fight, then plays the losing sound
 * and brings back the level music whichever window was chosen.
 */
#include "pickaxe/commands/PickaxeBossDefeatCommand.h"

#include <memory>

#include "core/audio/AudioService.h"
#include "engine/di/Injector.h"
#include "pickaxe/commands/IPickaxeGearUpOffer.h"
#include "pickaxe/popups/PickaxeBossDefeatPopupRequest.h"
#include "ui/windows/WindowsService.h"

namespace campfire {

PickaxeBossDefeatCommand::PickaxeBossDefeatCommand(engine::di::Injector& injector) : _injector(injector) {}

void PickaxeBossDefeatCommand::Execute() {
    auto* offer = _injector.TryGet<IPickaxeGearUpOffer>();
    // The popup is the fallback both when no offer service is registered and when the offer
    // declines.
    if (!offer || !offer->TryOpenGearUpOffer())
        if (auto* windows = _injector.TryGet<WindowsService>()) windows->RequestWindow(std::make_shared<PickaxeBossDefeatPopupRequest>());
    if (auto* audio = _injector.TryGet<AudioService>()) {
        audio->PlaySound(eSoundType::PickaxeFightLose);
        audio->PlayMusic(eMusicType::PickaxeLevel);
    }
}

}  // namespace campfire
