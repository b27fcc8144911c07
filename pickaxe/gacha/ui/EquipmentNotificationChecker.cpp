/*
 * Shows or hides a badge according to whether the gear model reports a new item. Start paints it
 * once and OnNewEquip repaints it later, both through Refresh, which asks the model afresh.
 */
#include "pickaxe/gacha/ui/EquipmentNotificationChecker.h"

#include "engine/assets/ComponentFields.h"
#include "engine/di/Injector.h"
#include "engine/scene/SceneObject.h"
#include "pickaxe/gacha/GachaItemsModel.h"

namespace campfire {

void EquipmentNotificationChecker::ReadFields(EquipmentNotificationChecker& c, const engine::ComponentFields& f) {
    f.ReadObject("notification", c.notification);
}

// The model may be missing; the badge then stays off.
void EquipmentNotificationChecker::Inject(engine::di::Injector& injector) { _items = injector.TryGet<GachaItemsModel>(); }

void EquipmentNotificationChecker::Start() {
    if (_items) _newEquip = _items->OnNewEquip.Subscribe([this] { Refresh(); });
    Refresh();
}

void EquipmentNotificationChecker::Refresh() {
    _shown = _items && _items->IsAnyNewItem();
    if (notification) notification->SetActive(_shown);
}

void EquipmentNotificationChecker::OnDestroy() { _newEquip.Reset(); }

}  // namespace campfire
