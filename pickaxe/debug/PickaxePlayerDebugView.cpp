#include "pickaxe/debug/PickaxePlayerDebugView.h"

#include <string>

#include "engine/di/Injector.h"
#include "engine/ui/Label.h"
#include "pickaxe/PickaxeModel.h"

namespace campfire {

void PickaxePlayerDebugView::Inject(engine::di::Injector& injector) { _pickaxeModel = &injector.Get<PickaxeModel>(); }

void PickaxePlayerDebugView::Update() {
    if (!_pickaxeModel) return;
    const auto& loot = _pickaxeModel->Loot();
    if (loot.PlayerLevel == _lastPlayerLevel && loot.LootIndex == _lastLootIndex) return;
    _lastPlayerLevel = loot.PlayerLevel;
    _lastLootIndex = loot.LootIndex;
    ++_writes;
    if (_label) _label->text = "LVL: " + std::to_string(loot.PlayerLevel) + " / LootID: " + std::to_string(loot.LootIndex);
}

}  // namespace campfire
