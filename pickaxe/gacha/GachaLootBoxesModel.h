#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "base/enums/eGachaItemRarity.h"
#include "base/enums/eLootBoxSubtype.h"
#include "base/enums/eLootBoxType.h"
#include "config/GachaLootBoxJson.h"
#include "core/saves/ASavableModel.h"
#include "pickaxe/gacha/GachaLootBoxesModelSave.h"

namespace engine {
class Random;
}

namespace campfire {

class GachaItem;
class GachaItemsModel;
class ITutorialProgress;

// The expedition's loot boxes: what a box of a kind and subtype holds, drawn by weight and
// capped by rarity, and how many the player has opened.
class GachaLootBoxesModel : public ASavableModel<GachaLootBoxesModelSave> {
public:
    explicit GachaLootBoxesModel(engine::di::Injector& injector);

    std::int32_t OpenLootBoxesCount() const { return SaveData->OpenLootBoxesCount; }

    // The box's items, already in the inventory, in shuffled order; none (logged) for a kind or
    // subtype the content does not hold.
    std::vector<GachaItem*> GenerateLootBoxById(eLootBoxType type, eLootBoxSubtype lootBoxType);
    // The average weight of each rarity over the box's variants.
    std::map<eGachaItemRarity, float> GetLootboxDropChances(eLootBoxType type, eLootBoxSubtype lootBoxType) const;

private:
    void CheckRanges();
    const GachaLootRarityJson* Find(eLootBoxType type, eLootBoxSubtype subtype) const;

    GachaItemsModel& _items;
    engine::Random& _random;
    ITutorialProgress* _tutorials = nullptr;
    std::vector<GachaLootBoxJson> _boxes;
};

}  // namespace campfire
