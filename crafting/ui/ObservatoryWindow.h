#pragma once

#include <string>
#include <vector>

#include "crafting/observatory/ObservatoryModel.h"
#include "crafting/observatory/ReduceObservatoryUpgradeTimeSignal.h"
#include "crafting/observatory/SkipObservatoryUpgradeSignal.h"
#include "crafting/observatory/StartObservatoryUpgradeSignal.h"
#include "crafting/ui/ATimedUpgradeWindow.h"
#include "crafting/upgrades/ObservatoryWindowRequest.h"

namespace campfire {

class AlertsModel;
class IGearCraftingEffects;
class ResourceBenefitInfo;
class ResourcesCraftingModel;
class ResourcesModel;

// The observatory: its level, the refined resources whose craft time the next level cuts, and
// its one timed upgrade.
class ObservatoryWindow
    : public ATimedUpgradeWindow<ObservatoryWindowRequest, ObservatoryModel, StartObservatoryUpgradeSignal, SkipObservatoryUpgradeSignal,
                                 ReduceObservatoryUpgradeTimeSignal> {
public:
    static constexpr const char* kLockedText = "THIS RECIPE IS NOT UNLOCKED YET";

    engine::SceneObject* _upgradeContent = nullptr;
    engine::SceneObject* _upgradeMaxed = nullptr;
    std::vector<ResourceBenefitInfo*> _resources;

    // The craft-time divisor of the refinery's other boosts: its upgrade and the gear.
    float RefineryBoost() const { return RefineryBoost(_crafting, _gear); }
    static float RefineryBoost(ResourcesCraftingModel* crafting, const IGearCraftingEffects* gear);
    // A resource's upper-case name and icon, empty when the resources model lacks it.
    static void ResourceLooks(const ResourcesModel* resources, eResourceItem resource, std::string& name, std::string& icon);
    // A resource's craft time at the factor, through its refinery recipe; empty (logged) without one.
    static std::string CraftTime(const ResourcesCraftingModel* crafting, eResourceItem resource, float boost, float modifier);

protected:
    void InjectMore(engine::di::Injector& injector) override;
    void UninjectMore() override;
    void ShowState(State state) override;
    void ShowRows(bool maxed) override;
    void OnInfoClicked() override;
    void CloseMore() override;

private:
    void OnLockedRowClicked();

    AlertsModel* _alerts = nullptr;
    ResourcesModel* _resourcesModel = nullptr;
    ResourcesCraftingModel* _crafting = nullptr;
    IGearCraftingEffects* _gear = nullptr;
};

}  // namespace campfire
