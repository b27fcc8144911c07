#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/enums/eGachaItemRarity.h"
#include "base/enums/eLootBoxType.h"
#include "config/ShopLootBoxJson.h"

namespace engine {
class Random;
namespace di {
class Injector;
}
}  // namespace engine

namespace campfire {

class GachaItem;
class GachaItemsModel;
class LootBoxRender;
class LootBoxesConfig;

// The loot boxes of the shop and other rewards: what a box of a kind holds, drawn by weight and
// capped by rarity, and the box model on screen while one opens. Nothing of it is saved.
class LootBoxesModel {
public:
    // A box without sizes holds this many items.
    static constexpr int kDefaultItemsCount = 2;

    explicit LootBoxesModel(engine::di::Injector& injector);

    // The box's items, already in the inventory, in shuffled order; none (logged) for a kind
    // the content does not hold.
    std::vector<GachaItem*> GenerateLootBoxById(eLootBoxType lootBoxType);
    // Each rarity's weight over the number of rarity entries of the box.
    std::map<eGachaItemRarity, float> GetLootBoxDropChances(eLootBoxType lootBoxType) const;
    // The template (under "Templates") of the box's model; empty when none is configured.
    std::string GetLootBoxRenderTemplate(eLootBoxType type) const;

    void SetCurrentLootBoxRender(LootBoxRender* render) { _current = render; }
    LootBoxRender* CurrentLootBoxRender() const { return _current; }

private:
    const ShopLootBoxJson* Find(eLootBoxType type) const;

    GachaItemsModel& _items;
    engine::Random& _random;
    const LootBoxesConfig* _config = nullptr;
    std::vector<ShopLootBoxJson> _boxes;
    LootBoxRender* _current = nullptr;
};

}  // namespace campfire
