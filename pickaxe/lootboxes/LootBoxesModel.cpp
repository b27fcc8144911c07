/*
 * Builds the contents of a loot box from its config: a weighted draw picks the size, then each
 * item gets a rarity drawn from a working list that caps shrink along the way. Find serves both
 * the generation and the chance table, and a box it does not know gives an empty result in either.
 */
#include "pickaxe/lootboxes/LootBoxesModel.h"

#include <string>

#include "core/configs/ConfigsProviderService.h"
#include "core/configs/LocalConfigsService.h"
#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "pickaxe/gacha/GachaItemsModel.h"
#include "pickaxe/lootboxes/LootBoxDraw.h"
#include "pickaxe/lootboxes/LootBoxesConfig.h"

namespace campfire {

LootBoxesModel::LootBoxesModel(engine::di::Injector& injector)
    : _items(injector.Get<GachaItemsModel>()), _random(injector.Get<engine::Runtime>().GetRandom()) {
    if (auto list = injector.Get<LocalConfigsService>().GetConfigList<ShopLootBoxJson>()) _boxes = *list;
    if (auto* assets = injector.TryGet<ConfigsProviderService>()) _config = assets->Get<LootBoxesConfig>();
}

// The pointer leads into _boxes, so it holds only while that list is unchanged.
const ShopLootBoxJson* LootBoxesModel::Find(eLootBoxType type) const {
    for (const auto& box : _boxes)
        if (box.Type == type) return &box;
    return nullptr;
}

std::vector<GachaItem*> LootBoxesModel::GenerateLootBoxById(eLootBoxType lootBoxType) {
    std::vector<GachaItem*> box;
    const ShopLootBoxJson* config = Find(lootBoxType);
    if (!config) {
        engine::log::Error("GACHA :: \"ShopLootBoxes\" holds no box " + std::string(EnumInfo<eLootBoxType>::NameOf(lootBoxType)) + "; it gives nothing");
        return box;
    }
    int count = kDefaultItemsCount;
    if (!config->BoxVariants.empty()) {
        int v = LootBoxDraw::Index(config->BoxVariants, _random);
        if (v < 0) {
            engine::log::Error("GACHA :: every size of the box " + std::string(EnumInfo<eLootBoxType>::NameOf(lootBoxType)) +
                               " weighs 0; the first one is given");
            v = 0;
        }
        count = config->BoxVariants[static_cast<std::size_t>(v)].ItemsCount;
    }
    // A copy, because ApplyCaps erases entries; the config must stay whole for the next box and
    // for the drop chances.
    std::vector<GachaLootBoxItemJson> entries = config->Items;
    for (int i = 0; i < count; ++i) {
        // A null item is left out, so count is an upper limit on the box's size. With MaxCount 1,
        // a non-Common entry whose item lands first is gone before the second draw; once no entry
        // has weight, the rarity falls back to Common.
        if (GachaItem* item = _items.CreateRandomGachaItem(LootBoxDraw::Rarity(entries, _random))) box.push_back(item);
        LootBoxDraw::ApplyCaps(entries, box);
    }
    LootBoxDraw::Shuffle(box, _random);
    return box;
}

std::map<eGachaItemRarity, float> LootBoxesModel::GetLootBoxDropChances(eLootBoxType lootBoxType) const {
    std::map<eGachaItemRarity, float> chances;
    const ShopLootBoxJson* config = Find(lootBoxType);
    // The exit on an empty list also keeps the divisor below from being zero.
    if (!config || config->Items.empty()) return chances;
    const float entries = static_cast<float>(config->Items.size());
    for (const auto& entry : config->Items) chances[entry.Rarity] += static_cast<float>(entry.Weight) / entries;
    return chances;
}

std::string LootBoxesModel::GetLootBoxRenderTemplate(eLootBoxType type) const { return _config ? _config->GetLootBoxTemplate(type) : std::string(); }

}  // namespace campfire
