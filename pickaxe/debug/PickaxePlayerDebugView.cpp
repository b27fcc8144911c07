/*
 * Shows the hero's level and loot id in a label, polling the model every frame but building the
 * text only when a number differs from the last one shown.
 */
#include "pickaxe/debug/PickaxePlayerDebugView.h"

#include <string>

#include "engine/di/Injector.h"
#include "engine/ui/Label.h"
#include "pickaxe/PickaxeModel.h"
#include "units/pickaxe/IPickaxeLootData.h"

namespace campfire {

void PickaxePlayerDebugView::Inject(engine::di::Injector& injector) { _pickaxeModel = &injector.Get<PickaxeModel>(); }

void PickaxePlayerDebugView::Update() {
    if (!_pickaxeModel) return;
    const IPickaxeLootData& loot = _pickaxeModel->LootData();
    if (loot.PlayerLevel() == _lastPlayerLevel && loot.LootID() == _lastLootIndex) return;
    _lastPlayerLevel = loot.PlayerLevel();
    _lastLootIndex = loot.LootID();
    // Counts detected changes, even when no label is bound to show them.
    ++_writes;
    if (_label) _label->text = "LVL: " + std::to_string(loot.PlayerLevel()) + " / LootID: " + std::to_string(loot.LootID());
}

}  // namespace campfire
