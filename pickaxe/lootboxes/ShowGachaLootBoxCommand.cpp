/*
 * Opens a box in one pass: the type goes out on the render signal, the items are drawn, and a
 * window request carries them to the windows service, so the window is handed a finished result.
 */
#include "pickaxe/lootboxes/ShowGachaLootBoxCommand.h"

#include <memory>

#include "engine/di/Injector.h"
#include "pickaxe/gacha/GachaLootBoxesModel.h"
#include "pickaxe/lootboxes/GachaLootBoxWindowRequest.h"
#include "pickaxe/lootboxes/LootBoxesModel.h"
#include "pickaxe/lootboxes/ShowGachaLootBoxRenderSignal.h"
#include "ui/windows/WindowsService.h"

namespace campfire {

ShowGachaLootBoxCommand::ShowGachaLootBoxCommand(engine::di::Injector& injector, const eLootBoxType& type, const eLootBoxSubtype& subtype)
    : _injector(injector), _type(type), _subtype(subtype) {}

void ShowGachaLootBoxCommand::Execute() {
    _injector.Get<ShowGachaLootBoxRenderSignal>().Dispatch(_type);
    auto request = std::make_shared<GachaLootBoxWindowRequest>();
    // The two pickaxe kinds are drawn by the model that also takes the subtype; for other kinds
    // the subtype goes unused.
    if (_type == eLootBoxType::Pickaxe || _type == eLootBoxType::PickaxeRV)
        request->GachaItems = _injector.Get<GachaLootBoxesModel>().GenerateLootBoxById(_type, _subtype);
    else
        request->GachaItems = _injector.Get<LootBoxesModel>().GenerateLootBoxById(_type);
    request->QueueType = eWindowQueueType::Above;
    auto& windows = _injector.Get<WindowsService>();
    windows.CloseActiveWindowsByType(eWindowType::Popup, false, true);
    windows.RequestWindow(request);
}

}  // namespace campfire
