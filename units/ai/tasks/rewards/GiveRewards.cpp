/*
 * Pays for a beaten enemy in a single update. OnStart fetches the asset configs; OnUpdate finds
 * the reward row and draws the random numbers, the static Coins turns them into an amount without
 * any state of its own, and storage is credited before ShowDrop starts the visuals. OnUpdate
 * succeeds on every path, so a missing model, row or price means no payment and not a failed task.
 */
#include "units/ai/tasks/rewards/GiveRewards.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/glm.hpp>

#include "config/CurrencyIconsConfig.h"
#include "config/MapDataEnemyJson.h"
#include "config/ResourcesAssetsConfig.h"
#include "config/eFacilityType.h"
#include "core/configs/ConfigsProviderService.h"
#include "core/pools/IPoolService.h"
#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneObject.h"
#include "units/ai/UnitAiContext.h"
#include "units/ai/tasks/rewards/IRewardPrices.h"
#include "units/core/Unit.h"
#include "units/core/UnitAiVariables.h"
#include "units/drops/WorldStorageItemDrop.h"
#include "world/drops/WorldStorageIncome.h"
#include "world/enemies/MapEnemiesModel.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/storage/StorageModel.h"

namespace campfire {

using engine::bt::TaskStatus;

void GiveRewards::OnStart() {
    const UnitAiContext* context = Context();
    ConfigsProviderService* configs = context ? context->ConfigsProviderService : nullptr;
    _assetsResources = configs ? configs->Get<ResourcesAssetsConfig>() : nullptr;
    _assetsStorage = configs ? configs->Get<CurrencyIconsConfig>() : nullptr;
}

// With a price of 100, weights 1 and 3, multipliers 2 and 5 and a weight draw of 0.5, the draw
// becomes 2 of 4, passes the first weight and picks 5, giving 500. Luck 30 against a luck draw of
// 20 doubles that to 1000, and a boost of 1.5 makes it 1500.
std::optional<double> GiveRewards::Coins(std::optional<double> referencePrice, const EnemyRewardJson* row, float luck, float boost,
                                         float weightDraw01, float luckDraw100) {
    if (!referencePrice || !std::isfinite(*referencePrice) || !row) return std::nullopt;
    // The two lists may differ in length; only entries that have both a multiplier and a weight
    // count.
    const std::size_t n = std::min(row->Multipliers.size(), row->Weights.size());
    if (n == 0) return std::nullopt;
    double total = 0;
    // Negative weights count as zero here and in the walk below, so the total matches what the
    // walk subtracts.
    for (std::size_t i = 0; i < n; ++i) total += std::max(0.f, row->Weights[i]);
    // When no weight is positive, the first multiplier is used.
    std::size_t pick = 0;
    if (total > 0) {
        double draw = std::clamp(static_cast<double>(weightDraw01), 0.0, 1.0) * total;
        // The walk stops at the last entry without testing it, so rounding in the draw cannot push
        // the index out of range.
        for (pick = 0; pick + 1 < n; ++pick) {
            const double w = std::max(0.f, row->Weights[pick]);
            if (draw < w) break;
            draw -= w;
        }
        while (pick > 0 && row->Weights[pick] <= 0.f) --pick;  // a draw at the very top lands on the last weighted one
    }
    double coins = *referencePrice * row->Multipliers[pick];
    // Luck of 1 or less never doubles, even on a luck draw of 0.
    if (luck > 1.f && luckDraw100 <= luck) coins *= 2;
    if (boost > 1.f) coins *= boost;
    return coins;
}

TaskStatus GiveRewards::OnUpdate() {
    Unit* unit = GetUnit();
    const UnitAiContext* context = Context();
    if (!unit || !context || !context->MapEnemiesModel) return TaskStatus::Success;
    const MapEnemy* enemy = context->MapEnemiesModel->GetEnemy(unit->UniqID);
    if (!enemy) return TaskStatus::Success;
    const int campfire = context->MapFacilitiesModel ? context->MapFacilitiesModel->GetFacilityLevel(eFacilityType::CampFire) : 1;
    const EnemyRewardJson* row = enemy->GetReward(campfire);
    if (!row || std::min(row->Multipliers.size(), row->Weights.size()) == 0) {
        engine::log::Warning("REWARDS :: enemy kind " + std::to_string(enemy->Config ? enemy->Config->EnemyID : 0) +
                             " has no reward row for campfire level " + std::to_string(campfire) + "; it pays nothing");
        return TaskStatus::Success;
    }
    const IRewardPrices* prices = context->RewardPrices;
    auto& random = unit->GetRuntime().GetRandom();
    // Both numbers are drawn before the price is checked, so a kill that gets this far takes two
    // draws from the generator whether or not it pays.
    const float weightDraw = random.Range(0.f, 1.f);
    const float luckDraw = random.Range(0.f, 100.f);
    const auto coins = Coins(prices ? prices->ReferencePrice() : std::nullopt, row, prices ? prices->LootLuck() : 0.f,
                             prices ? prices->EnemyLootBoost() : 1.f, weightDraw, luckDraw);
    // Written as a negated test so that NaN is turned away as well.
    if (!coins || !(*coins > 0)) return TaskStatus::Success;
    if (context->StorageModel) context->StorageModel->Add(eStorageItem::Soft, *coins, false, eStorageSource::Base);
    ShowDrop(*coins);
    return TaskStatus::Success;
}

glm::vec3 GiveRewards::DropOffset() const {
    Unit* unit = GetUnit();
    auto& random = unit->GetRuntime().GetRandom();
    glm::vec2 p{0.f};
    // A point of the unit disc.
    for (int i = 0; i < 16; ++i) {
        p = {random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)};
        if (glm::dot(p, p) <= 1.f) break;
    }
    // Tries outside the disc are thrown away to keep the directions even, since the corners of the
    // square would favour the diagonals. Should all 16 miss, the last point still gives a usable
    // direction, because only its direction is kept: the offset is 1.33 long on the ground, or
    // zero for a point at the very centre.
    const float length = glm::length(p);
    if (length < 0.00001f) return glm::vec3(0.f);
    p /= length;
    return glm::vec3(p.x, 0.f, p.y) * kDropDistance;
}

// Only a show: the coins are already in storage, so a drop or label that cannot be made
// costs nothing.
void GiveRewards::ShowDrop(double coins) {
    Unit* unit = GetUnit();
    IPoolService* pool = Context()->Pool;
    if (!pool || !_assetsResources) return;
    auto& assets = unit->GetRuntime().GetAssets();
    auto dropTemplate = assets.LoadTemplate("Templates", _assetsResources->WorldStorageItemDrop_Soft);
    auto labelTemplate = assets.LoadTemplate("Templates", _assetsResources->WorldStorageUnload);
    // Both templates are needed before anything is taken from the pool, so no drop starts without
    // a label to follow it.
    if (!dropTemplate || !labelTemplate) return;
    auto* drop = pool->GetOrCreateObjectComponent<WorldStorageItemDrop>(dropTemplate, true);
    if (!drop) return;
    drop->Init(unit);
    const std::string icon = _assetsStorage ? _assetsStorage->Icons.GetSprite(eStorageItem::Soft) : std::string();
    // The label cuts off the fraction while storage gets the full amount: 12.9 coins show as 12.
    const int shown = static_cast<int>(std::trunc(coins));
    // Runs on landing, after OnUpdate has returned, so it captures copies and pointers and not the
    // task itself.
    drop->Animate(DropOffset(), 0.f, [pool, drop, labelTemplate, icon, shown, unit] {
        pool->Store(drop);
        auto* label = pool->GetOrCreateObjectComponent<WorldStorageIncome>(labelTemplate, true);
        if (!label) return;
        label->Show(icon, shown, 0.f, [pool, label] { pool->Store(label); });
        const UnitAiVariables* vars = unit->AiVariables();
        // Without a recorded attacker the label hangs over the beaten unit.
        Unit* receiver = vars && vars->LastAttackedBy ? vars->LastAttackedBy : unit;
        label->LinkTo(receiver->GetTransform(), glm::vec3(0.f, kLabelHeight, 0.f));
    });
}

}  // namespace campfire
