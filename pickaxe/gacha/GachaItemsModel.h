#pragma once

#include <vector>

#include "core/saves/ASavableModel.h"
#include "engine/core/Event.h"
#include "pickaxe/gacha/GachaInventorySlot.h"
#include "pickaxe/gacha/GachaItemsBenefitsEffects.h"
#include "pickaxe/gacha/GachaItemsModelSave.h"

namespace campfire {

// The gear inventory and what the equipped gear adds.
class GachaItemsModel : public ASavableModel<GachaItemsModelSave> {
public:
    explicit GachaItemsModel(engine::di::Injector& injector);

    GachaItemsBenefitsEffects& Effects() { return _effects; }
    // A new list of the slots in record order; the slots stay the model's.
    std::vector<GachaInventorySlot> Slots() const;

    // The equipped gear changed.
    engine::Event<> OnEquipUpdated;

private:
    void CheckRanges();
    GachaItemsBenefitsEffects _effects;
};

}  // namespace campfire
