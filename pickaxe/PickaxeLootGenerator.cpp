/*
 * Rolls a piece of loot from weighted tables and from what the expedition reports about levels and
 * base stats. The model overload gathers those inputs, and the other overload does the rolling, so
 * it can run without a model. Weighted picks come first, then the fixed starting loot may replace
 * them, and the stats are worked out last from the final rarity and level.
 */
#include "pickaxe/PickaxeLootGenerator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/constants/PickaxeItems.h"
#include "engine/random/Random.h"
#include "pickaxe/PickaxeModel.h"
#include "units/pickaxe/IPickaxeLootData.h"

namespace campfire {

namespace {

// RandomUtils::GetItemByChance over the weights without `leaveOut`, draw for draw and sum for
// sum, without building its lists: a roll is on the hot path of the loot run.
template <class K, class Map>
K Draw(engine::Random& random, const Map& weights, K leaveOut) {
    // Summed in the same order as the spans below, so the last span ends on exactly this total and
    // rounding leaves no gap at the top.
    float total = 0.f;
    int count = 0;
    for (const auto& [key, weight] : weights)
        if (key != leaveOut) {
            total = total + weight;
            ++count;
        }
    const float r = random.Range(0.f, total);
    float from = 0.f;
    for (const auto& [key, weight] : weights) {
        if (key == leaveOut) continue;
        const float to = from + weight;
        // With weights 1 and 3 and r = 2.5, the spans are 0 to 1 and 1 to 4, so the second key
        // wins. A value on a shared border goes to the earlier key.
        if (from <= r && r <= to) return key;
        from = to;
    }
    // Only negative weights leave a draw outside every entry; then any one of them.
    if (count == 0) return K{};
    int pick = random.Range(0, count);
    // The count drops only on keys that take part, because the left-out key fails the first test.
    for (const auto& [key, weight] : weights)
        if (key != leaveOut && pick-- == 0) return key;
    return K{};
}

// A stat missing from the map counts as 0.
float At(const std::map<eUnitStats, float>& map, eUnitStats stat) {
    const auto it = map.find(stat);
    return it == map.end() ? 0.f : it->second;
}

// A stat without a randomiser entry is doubled, as the document's default (1, 1) does.
float Randomise(engine::Random& random, const GenerationInfo& g, eUnitStats stat) {
    const auto it = g.StatRandomizerValues.find(stat);
    const auto [min, max] = it == g.StatRandomizerValues.end() ? std::pair{1.f, 1.f} : it->second;
    return random.Range(min, max);
}

}  // namespace

PickaxePlayerEquip PickaxeLootGenerator::Generate(engine::Random& random, const PickaxeModel& model) {
    Inputs in;
    in.Generation = &model.LootGenerationInfo();
    in.LootIndex = model.LootData().LootID();
    in.PlayerLevel = model.LootData().PlayerLevel();
    in.PlayerMaxLevel = model.PlayerMaxLevel();
    in.RarityChances = model.GetRarityChancesForPickaxe();
    // The lambda and the Generation pointer refer to the model, so these inputs must not outlive
    // it.
    in.BaseStats = [&model](ePickaxeRarity rarity) { return model.GetItemBaseStats(rarity); };
    return Generate(random, in);
}

PickaxePlayerEquip PickaxeLootGenerator::Generate(engine::Random& random, const Inputs& in) {
    static const GenerationInfo none;
    const GenerationInfo& g = in.Generation ? *in.Generation : none;
    const int playerLevel = in.PlayerLevel;

    ePickaxeRarity rarity = Draw(random, in.RarityChances, ePickaxeRarity::Undefined);
    ePickaxeItemType type = Draw(random, g.LootDropTypeWeights, ePickaxeItemType::Undefined);
    const eUnitStats special = Draw(random, g.SpecialStatWeights, eUnitStats::Undefined);
    ePickaxeItems item = PickaxeItems::GetItemWithRarityOfType(random, type, rarity);
    // An int has no Undefined value, so the lowest int stands for a key no table would hold.
    const int offset = Draw(random, g.DropLevelWeights, std::numeric_limits<int>::min());

    int level = 1;
    const int index = in.LootIndex;
    if (index >= 0 && index < static_cast<int>(START_LOOT_ITEMS.size())) {
        type = START_LOOT_ITEMS[static_cast<std::size_t>(index)];
        item = PickaxeItems::GetItemWithRarityOfType(random, type, ePickaxeRarity::Common);
        rarity = ePickaxeRarity::Common;
    } else {
        // The inner max keeps the upper bound at 1 or more, which std::clamp needs. Hero level 10
        // with offset -2 gives 8; level 1 with -3 gives 1.
        level = std::clamp(playerLevel + offset, 1, std::max(1, in.PlayerMaxLevel));
    }

    const auto base = in.BaseStats ? in.BaseStats(rarity) : std::map<eUnitStats, float>{};
    const float grownHealth = At(base, eUnitStats::Health) + At(g.StatMultiplierValues, eUnitStats::Health) * static_cast<float>(level - 1);
    const float grownDamage = At(base, eUnitStats::Damage) + At(g.StatMultiplierValues, eUnitStats::Damage) * static_cast<float>(level - 1);
    const float specialBase = At(base, special);
    const float rH = Randomise(random, g, eUnitStats::Health);
    const float rD = Randomise(random, g, eUnitStats::Damage);
    const float rS = Randomise(random, g, special);

    PickaxePlayerEquip piece;
    piece.ItemStats.reserve(3);
    piece.Item = item;
    piece.SlotType = type;
    piece.ItemRarity = static_cast<std::int32_t>(rarity);
    piece.Level = level;
    // Adding 0.5 before floor rounds to the nearest whole number. Base 50, growth 10 and level 3
    // give 70; a factor of 1 makes it 140.
    piece.ItemStats.push_back({static_cast<std::int32_t>(eUnitStats::Health), std::floor(grownHealth + grownHealth * rH + 0.5f)});
    piece.ItemStats.push_back({static_cast<std::int32_t>(eUnitStats::Damage), std::floor(grownDamage + grownDamage * rD + 0.5f)});
    // Cut to three decimals, not rounded: 0.0246 becomes 0.024.
    const float value = std::trunc((specialBase + specialBase * rS) * 1000.f) / 1000.f;
    if (value > 0.f) piece.ItemStats.push_back({static_cast<std::int32_t>(special), value});
    return piece;
}

}  // namespace campfire
