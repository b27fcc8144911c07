/*
 * Opens loot boxes: it picks a variant by weight, draws a rarity for each position and has
 * GachaItemsModel create the items, so they are owned before the box is returned. The saved count
 * of opened boxes steers the contents of the second box, and an active gacha tutorial changes how
 * a box is filled.
 */
#include "pickaxe/gacha/GachaLootBoxesModel.h"

#include <string>

#include "core/configs/LocalConfigsService.h"
#include "core/saves/SaveRangeCheck.h"
#include "core/tutorial/ITutorialProgress.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "pickaxe/gacha/GachaItemsModel.h"
#include "pickaxe/lootboxes/LootBoxDraw.h"

namespace campfire {

namespace {

std::string BoxName(eLootBoxType type, eLootBoxSubtype subtype) {
    return std::string(EnumInfo<eLootBoxType>::NameOf(type)) + " / " + std::string(EnumInfo<eLootBoxSubtype>::NameOf(subtype));
}

}  // namespace

GachaLootBoxesModel::GachaLootBoxesModel(engine::di::Injector& injector)
    : ASavableModel(injector), _items(injector.Get<GachaItemsModel>()), _random(injector.Get<engine::Runtime>().GetRandom()) {
    SavesLoad();
    CheckRanges();
    if (auto list = injector.Get<LocalConfigsService>().GetConfigList<GachaLootBoxJson>()) _boxes = *list;
    // Null when no tutorial service is registered; boxes are then drawn as outside the tutorial.
    _tutorials = injector.TryGet<ITutorialProgress>();
}

void GachaLootBoxesModel::CheckRanges() {
    SaveRangeCheck check("GachaLootBoxesModelSave");
    check.AtLeast("opened", SaveData->OpenLootBoxesCount, 0);
    if (check.Report()) SavesUpdate();
}

const GachaLootRarityJson* GachaLootBoxesModel::Find(eLootBoxType type, eLootBoxSubtype subtype) const {
    for (const auto& box : _boxes) {
        // The first box of the type decides: if it lacks the subtype, later entries of the same
        // type are not searched.
        if (box.Type != type) continue;
        for (const auto& rarity : box.Rarities)
            if (rarity.SubType == subtype) return &rarity;
        return nullptr;
    }
    return nullptr;
}

std::vector<GachaItem*> GachaLootBoxesModel::GenerateLootBoxById(eLootBoxType type, eLootBoxSubtype lootBoxType) {
    std::vector<GachaItem*> box;
    const GachaLootRarityJson* config = Find(type, lootBoxType);
    if (!config || config->BoxVariants.empty()) {
        engine::log::Error("GACHA :: \"GachaLootBoxes\" holds no variant of the box " + BoxName(type, lootBoxType) + "; it gives nothing");
        return box;
    }
    int v = LootBoxDraw::Index(config->BoxVariants, _random);
    if (v < 0) {
        engine::log::Error("GACHA :: every variant of the box " + BoxName(type, lootBoxType) + " weighs 0; the first one is given");
        v = 0;
    }
    const GachaLootBoxVariantJson& variant = config->BoxVariants[static_cast<std::size_t>(v)];
    // A copy, because ApplyCaps changes the entries between draws and the configured variant must
    // stay whole for the next box.
    std::vector<GachaLootBoxItemJson> entries = variant.Items;
    const bool tutorial = _tutorials && _tutorials->IsTutorialActive(eTutorials::T8_Gacha);
    // The count goes up only after the items are made, so 1 here means one box was opened before
    // this one.
    const bool secondBox = SaveData->OpenLootBoxesCount == 1;

    for (int i = 0; i < variant.ItemsCount; ++i) {
        if (secondBox && i <= 1) {
            GachaItem* item = i == 0 ? _items.CreateRandomGachaItem(eGachaItemRarity::Rare, eGachaItemType::Head)
                                     : _items.CreateRandomGachaItem(eGachaItemRarity::Common, eGachaItemType::Random);
            if (item) box.push_back(item);
            continue;
        }
        const eGachaItemRarity rarity = LootBoxDraw::Rarity(entries, _random);
        // In the tutorial the first item is headgear, though its rarity is still drawn.
        GachaItem* item = i == 0 && tutorial ? _items.CreateRandomGachaItem(rarity, eGachaItemType::Head) : _items.CreateRandomGachaItem(rarity);
        // A rarity without a matching item gives null, so the box can hold fewer than ItemsCount
        // items.
        if (item) box.push_back(item);
        if (!tutorial) LootBoxDraw::ApplyCaps(entries, box);
    }
    // Saved at once with the items: a kill after a box must not give the second box twice.
    ++SaveData->OpenLootBoxesCount;
    SavesUpdate();
    // Without the shuffle, an item forced into the first position would also be first in the
    // result.
    LootBoxDraw::Shuffle(box, _random);
    return box;
}

std::map<eGachaItemRarity, float> GachaLootBoxesModel::GetLootboxDropChances(eLootBoxType type, eLootBoxSubtype lootBoxType) const {
    std::map<eGachaItemRarity, float> chances;
    const GachaLootRarityJson* config = Find(type, lootBoxType);
    if (!config || config->BoxVariants.empty()) return chances;
    const float variants = static_cast<float>(config->BoxVariants.size());
    for (const auto& variant : config->BoxVariants)
        for (const auto& entry : variant.Items) chances[entry.Rarity] += static_cast<float>(entry.Weight) / variants;
    return chances;
}

}  // namespace campfire
