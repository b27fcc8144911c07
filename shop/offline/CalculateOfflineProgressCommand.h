#pragma once

#include <utility>
#include <vector>

#include "base/enums/eResourceItem.h"
#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace campfire {

class LostTempleModel;
class MapDepositesModel;
class MapSlimesModel;
class ObservatoryModel;
class OfflineProgressModel;
class PickaxeModel;
class ResourcesCraftingModel;
class ResourcesModel;
class RewardedCarouselModel;
class RewardedLuckyWheelModel;
class ShopModel;
class SurvivorsModel;
class TutorialModel;

// Turns the time away into progress once the resource-sales tutorial is behind the player:
// the timers run for the real time, income and crafting for the capped time.
class CalculateOfflineProgressCommand : public engine::di::Command {
public:
    explicit CalculateOfflineProgressCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    void CalculateRawResourcesCollect();
    void CalculateRecipesSimulation();
    void ShowRawReceivedResourcesLog();

    OfflineProgressModel& _offline;
    ResourcesModel& _resources;
    SurvivorsModel& _survivors;
    PickaxeModel& _pickaxe;
    MapSlimesModel& _slimes;
    ObservatoryModel& _observatory;
    LostTempleModel& _temple;
    ResourcesCraftingModel& _crafting;
    RewardedCarouselModel& _carousel;
    RewardedLuckyWheelModel& _wheel;
    MapDepositesModel& _deposits;
    TutorialModel& _tutorial;
    ShopModel& _shop;
    double _offlineTime = 0.0;
    double _realOfflineTime = 0.0;
    std::vector<std::pair<eResourceItem, double>> _rawResourcesIncome;
};

}  // namespace campfire
