#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "units/ai/AUnitAction.h"

namespace campfire {

class CurrencyIconsConfig;
class ResourcesAssetsConfig;
struct EnemyRewardJson;

// The coins of a beaten map enemy: the reference price times a multiplier drawn by weight from
// the enemy's reward row for the campfire level, doubled on a lucky roll and raised by the
// gear's boost; added at once, then shown as a coin drop whose landing raises a label over the
// survivor that struck last.
class GiveRewards : public AUnitAction {
public:
    static constexpr float kDropDistance = 1.33f;
    static constexpr float kLabelHeight = 2.5f;

    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;

    // The coins for one kill; none when there is no reference price or no usable row. `random01`
    // draws a weight, `random100` the luck roll.
    static std::optional<double> Coins(std::optional<double> referencePrice, const EnemyRewardJson* row, float luck, float boost,
                                       float weightDraw01, float luckDraw100);

private:
    void ShowDrop(double coins);
    glm::vec3 DropOffset() const;

    const ResourcesAssetsConfig* _assetsResources = nullptr;
    const CurrencyIconsConfig* _assetsStorage = nullptr;
};

}  // namespace campfire
