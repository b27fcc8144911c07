/*
 * Shows the equipped piece for one slot, looked up afresh on each opening. OnOpened takes the slot
 * from the window arguments, copies the matching entry out of the battle data, and hands that copy
 * to the header and the panel. The injected model supplies the entry, so injection has to come
 * before opening. The close button's subscription lasts from opening to closing.
 */
#include "pickaxe/popups/PickaxeItemInfoPopup.h"

#include <string>

#include "base/enums/EnumExtensions.h"
#include "core/audio/AudioService.h"
#include "engine/assets/ComponentFields.h"
#include "engine/di/Injector.h"
#include "engine/ui/Label.h"
#include "pickaxe/PickaxeModel.h"
#include "pickaxe/ui/PickaxeItemInfoPanel.h"
#include "ui/buttons/UIButtonComponent.h"
#include "units/pickaxe/IPickaxeBattleData.h"

namespace campfire {

void PickaxeItemInfoPopup::ReadFields(PickaxeItemInfoPopup& c, const engine::ComponentFields& f) {
    f.ReadRef("_header", c._header);
    f.ReadRef("_closeButton", c._closeButton);
    f.ReadRef("_panel", c._panel);
}

void PickaxeItemInfoPopup::Inject(engine::di::Injector& injector) {
    Context.AudioService = injector.TryGet<AudioService>();
    Context.PickaxeModel = injector.TryGet<PickaxeModel>();
}

void PickaxeItemInfoPopup::Uninject() { Context = {}; }

void PickaxeItemInfoPopup::OnOpened() {
    _close.Reset();
    if (_closeButton) _close = _closeButton->OnClicked.Subscribe([this] { Close(); });
    // Cleared first, so an empty slot or a missing model shows a default piece instead of the one
    // from the last opening.
    _item = PickaxePlayerEquip{};
    const ePickaxeItemType slot = WindowArgs ? WindowArgs->SlotType : ePickaxeItemType::Undefined;
    if (Context.PickaxeModel)
        for (const PickaxePlayerEquip& e : Context.PickaxeModel->BattleData().PlayerEquip())
            if (e.SlotType == slot) {
                _item = e;
                break;
            }
    if (_header) _header->text = std::string(EnumExtensions::exGetName(_item.Item));
    if (_panel) _panel->InitItemData(_item);
}

void PickaxeItemInfoPopup::OnBeforeClose() { _close.Reset(); }

}  // namespace campfire
