/*
 * Applies a counted absence to the game in two stages. The timers of the shop, pickaxe, slimes and
 * the other ticking models first advance by the full real time, however short it was. Only when
 * the absence is long enough for the popup and no tutorial runs does the capped time yield raw
 * resources and then crafting. That order matters, since crafting is replayed on stocks that
 * already hold the raw income. OfflineProgressModel must have counted its spans beforehand, as
 * this command only reads them.
 */
#include "shop/offline/CalculateOfflineProgressCommand.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/enums/EnumInfo.h"
#include "crafting/observatory/LostTempleModel.h"
#include "crafting/observatory/ObservatoryModel.h"
#include "crafting/resources/ResourcesCraftingModel.h"
#include "engine/log/Log.h"
#include "pickaxe/PickaxeModel.h"
#include "progression/tutorial/TutorialModel.h"
#include "shop/carousel/RewardedCarouselModel.h"
#include "shop/offers/ShopModel.h"
#include "shop/offline/OfflineProgressModel.h"
#include "shop/wheel/RewardedLuckyWheelModel.h"
#include "survivors/Survivor.h"
#include "survivors/SurvivorsModel.h"
#include "units/slimes/MapSlimesModel.h"
#include "world/deposits/MapDepositesModel.h"
#include "world/resources/RawResource.h"
#include "world/resources/ResourcesModel.h"

namespace campfire {

namespace {
// Falls back to the enum's name when there is no resource object. The cast cuts the fraction from
// the logged number only, not from the stock.
void LogIncome(const Resource* resource, eResourceItem type, double value) {
    const std::string name = resource ? resource->ResourceName() : std::string(EnumInfo<eResourceItem>::NameOf(type));
    engine::log::Info("Offline income: resource: " + name + " -> income: " + std::to_string(static_cast<long long>(value)));
}
}  // namespace

CalculateOfflineProgressCommand::CalculateOfflineProgressCommand(engine::di::Injector& injector)
    : _offline(injector.Get<OfflineProgressModel>()),
      _resources(injector.Get<ResourcesModel>()),
      _survivors(injector.Get<SurvivorsModel>()),
      _pickaxe(injector.Get<PickaxeModel>()),
      _slimes(injector.Get<MapSlimesModel>()),
      _observatory(injector.Get<ObservatoryModel>()),
      _temple(injector.Get<LostTempleModel>()),
      _crafting(injector.Get<ResourcesCraftingModel>()),
      _carousel(injector.Get<RewardedCarouselModel>()),
      _wheel(injector.Get<RewardedLuckyWheelModel>()),
      _deposits(injector.Get<MapDepositesModel>()),
      _tutorial(injector.Get<TutorialModel>()),
      _shop(injector.Get<ShopModel>()) {}

void CalculateOfflineProgressCommand::Execute() {
    if (!_tutorial.IsTutorialCompleted(eTutorials::T2_ResourceSales)) return;
    if (!_offline.HasConfig()) return;  // logged by the model
    // The uncapped span: with a two-hour maximum and five hours away, the timers still move by
    // 18000 seconds.
    _realOfflineTime = _offline.RealOfflineTimeInSeconds();

    // The free offers' reload timers run down by the real time too.
    _shop.CheckDailyOffersOffline(static_cast<float>(_realOfflineTime));
    const auto real = static_cast<float>(_realOfflineTime);
    _pickaxe.OfflineTick(real);
    _slimes.OfflineTick(real);
    _observatory.OfflineTick(real);
    _temple.OfflineTick(real);
    _carousel.OfflineTick(real);
    _wheel.OfflineTick(real);

    // Below the minimum time the timers above have moved, but no income is paid and no recipe is
    // replayed.
    if (!_offline.CanShowOfflineProgressPopup() || _tutorial.IsAnyTutorialRunning()) return;
    _offlineTime = _offline.OfflineTimeInSeconds();
    CalculateRawResourcesCollect();
    CalculateRecipesSimulation();
}

// Sums the rates of the survivors assigned to each unlocked resource whose zone is open too, and
// pays them for the capped time. The incomes stay in _rawResourcesIncome for the log written after
// crafting.
void CalculateOfflineProgressCommand::CalculateRawResourcesCollect() {
    _rawResourcesIncome.clear();
    for (const RawResource* raw : _resources.RawResources()) {
        if (!raw || !raw->IsUnlocked()) continue;
        const auto assigned = raw->AssignedSurvivors();
        if (assigned.empty()) continue;
        const eResourceItem type = raw->ResourceType();
        if (!_deposits.CheckResourceUnlockedByZone(type)) continue;
        double rate = 0.0;
        // An id that no longer resolves to a survivor adds nothing to the rate.
        for (const auto id : assigned)
            if (const Survivor* survivor = _survivors.GetSurvivor(id)) rate += survivor->GetResourceRate(true);
        // Adding 0.5 before the floor rounds to the nearest whole amount: a total rate of 0.7 over
        // 1004 seconds at multiplier 0.2 gives 140.56, paid as 141.
        const double income = std::floor(rate * _offlineTime * _offline.GetResourceMultiplier(type) + 0.5);
        _rawResourcesIncome.emplace_back(type, income);
    }
    for (const auto& [type, income] : _rawResourcesIncome) _resources.AddResource(type, income, false);
}

// Notes the stock of each recipe output, replays crafting, and takes the difference as the gain.
// An output that stood at 40 and ends at 65 is logged as 25; one that other recipes used up faster
// than it was made is not logged.
void CalculateOfflineProgressCommand::CalculateRecipesSimulation() {
    std::vector<std::pair<eResourceItem, double>> outputs;
    for (const eCraftingType type : {eCraftingType::Refined, eCraftingType::Items}) {
        for (const auto& slot : _crafting.GetSlotsFor(type)) {
            if (!slot.IsReceiptSet()) continue;
            const CraftingReceipt* receipt = _crafting.GetReceipt(type, slot.ReceiptID());
            if (!receipt) continue;
            const eResourceItem output = receipt->Output().ResourceType;
            // Several slots may make the same output; one entry for each keeps its gain from being
            // logged twice.
            if (std::none_of(outputs.begin(), outputs.end(), [&](const auto& o) { return o.first == output; }))
                outputs.emplace_back(output, _resources.ResourceAmount(output));
        }
    }
    // Whole one-second steps; a fraction of a second is dropped.
    _crafting.ReplayOffline(std::trunc(_offlineTime));

    // Must follow the replay, because it compares the raw income with what crafting left in stock.
    ShowRawReceivedResourcesLog();
    for (const auto& [type, before] : outputs) {
        const double gain = _resources.ResourceAmount(type) - before;
        if (gain > 0.0) LogIncome(_resources.GetResource(type), type, gain);
    }
}

void CalculateOfflineProgressCommand::ShowRawReceivedResourcesLog() {
    for (auto& [type, income] : _rawResourcesIncome) {
        // Caps the reported income at the remaining stock: if 500 was gathered and crafting leaves
        // 120, the log says 120. The stock itself is not touched.
        income = std::min(_resources.ResourceAmount(type), income);
        if (income > 0.0) LogIncome(_resources.GetResource(type), type, income);
    }
}

}  // namespace campfire
