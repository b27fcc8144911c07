/*
 * Collects the services that the inventory window and its tabs share, and plays their tap sound.
 */
#include "pickaxe/gacha/ui/GachaInventoryWindowContext.h"

#include "core/audio/AudioService.h"
#include "core/audio/eSoundType.h"
#include "engine/di/Injector.h"
#include "pickaxe/PickaxeModel.h"
#include "pickaxe/gacha/GachaItemsModel.h"
#include "pickaxe/mode/SwitchToPickaxeModeSignal.h"
#include "pickaxe/renderers/GachaCharRenderController.h"
#include "progression/tutorial/TutorialModel.h"
#include "ui/windows/WindowsService.h"

namespace campfire {

// Each of the seven pointers is assigned anew, so a repeated call keeps nothing from an earlier
// injector.
void GachaInventoryWindowContext::Fill(engine::di::Injector& injector) {
    Items = injector.TryGet<GachaItemsModel>();
    Windows = injector.TryGet<WindowsService>();
    Audio = injector.TryGet<AudioService>();
    Tutorials = injector.TryGet<TutorialModel>();
    Renderer = injector.TryGet<GachaCharRenderController>();
    SwitchToPickaxe = injector.TryGet<SwitchToPickaxeModeSignal>();
    Pickaxe = injector.TryGet<PickaxeModel>();
}

// Without an audio service the tap stays silent, so callers need no test of their own.
void GachaInventoryWindowContext::PlayTap() const {
    if (Audio) Audio->PlaySound(eSoundType::UIDefaultTap);
}

}  // namespace campfire
