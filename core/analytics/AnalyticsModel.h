/*
 * Gives gameplay code one object to report to: calls arrive with plain values or placement enums,
 * and the private Send takes an event name with a list of typed parameters.
 * TrackAdvertisingRevenue has the same five fields in the same order as the IAdRevenueSource
 * listener, so a report can be passed on as it comes. The campfire level is read from the save
 * record, the active mission from a function plugged in from outside. The subscriptions live as
 * long as the model does.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/analytics/AnalyticsModelSave.h"
#include "core/analytics/AttributionAnalyticsModule.h"
#include "core/analytics/CloudAnalyticsModule.h"
#include "core/analytics/eGetAdTicketsPlacement.h"
#include "core/analytics/eGetGemsPlacement.h"
#include "core/analytics/eGetPickaxePlacement.h"
#include "core/analytics/eGetSpeedUpTokensPlacement.h"
#include "core/analytics/eSpendGemsPlacement.h"
#include "core/analytics/eSpendSpeedUpTokensPlacement.h"
#include "core/rewarded/eRewardedPlacement.h"
#include "core/saves/ASavableModel.h"
#include "engine/core/Event.h"

namespace engine::platform {
// Only a reference to it is kept here, so the forward declaration is enough; code that calls it
// needs the full type.
class Preferences;
}

namespace campfire {

class AnalyticsManager;
class GameUpdateProviderService;

// One tracking operation per gameplay event, each sending its event name and parameters in
// the game's vocabulary. Also counts the game time across runs ("game_time") and remembers a
// rewarded video still open when the game ended.
class AnalyticsModel : public ASavableModel<AnalyticsModelSave> {
public:
    // Changing this text would leave the total of earlier runs behind under the old key.
    static constexpr const char* GameTimeKey = "game_time";

    explicit AnalyticsModel(engine::di::Injector& injector);
    ~AnalyticsModel() override;

    // The missions subsystem tells which mission is active (0 for none).
    std::function<std::int32_t()> ActiveMissionId;

    // A new save answers 1, the record's default, until another level is stored.
    int GetCampfireLevel() const { return SaveData->LastCampfireLevel; }
    std::int64_t GetPlaytime() const;
    // The function is tested first because calling an empty std::function throws
    // std::bad_function_call. With nothing plugged in the answer is 0, which callers cannot tell
    // from "no active mission".
    std::int32_t GetActiveMissionId() const { return ActiveMissionId ? ActiveMissionId() : 0; }

    void TrackLoadingComplete();
    // Each revenue report of the ad service, its fields in this order.
    void TrackAdvertisingRevenue(const std::string& adUnitIdentifier, const std::string& currency,
                                 const std::string& networkName, double value, const std::string& location);
    void TrackGemsSpend(double amount, const std::string& placement);
    void TrackGemsGet(double amount, const std::string& placement);
    void TrackPickaxeGet(double amount, const std::string& placement);
    void TrackAdTicketsGet(double amount, const std::string& placement);
    void TrackSpeedUpTokensGet(double amount, const std::string& placement);
    // The enum forms rule out misspelt placements: eSpendGemsPlacement::shop stands for the text
    // "shop", while the string forms accept whatever text they are given.
    void TrackGemsSpend(double amount, eSpendGemsPlacement placement);
    void TrackGemsGet(double amount, eGetGemsPlacement placement);
    void TrackPickaxeGet(double amount, eGetPickaxePlacement placement);
    void TrackAdTicketsGet(double amount, eGetAdTicketsPlacement placement);
    void TrackSpeedUpTokensGet(double amount, eGetSpeedUpTokensPlacement placement);
    // The rewarded placement's member name ("lucky_wheel").
    void TrackAdTicketSpend(double amount, const std::string& rewardedPlacement);
    // The placement's member name.
    void TrackAdTicketSpend(double amount, eRewardedPlacement placement);
    void TrackSpeedUpTokensSpend(double amount, eSpendSpeedUpTokensPlacement placement);
    void TrackPickaxeSpend(double amount);
    void TrackMissionStart(const std::string& requirement, double target, std::int32_t missionId);
    void TrackMissionComplete(const std::string& requirement, double target, std::int32_t missionId);
    void TrackCampfireUpgrade(std::int32_t level);
    // The upgrade type's member name.
    void TrackCraftUpgradeAvailable(const std::string& type, const std::string& id, std::int32_t benefitValue, std::int32_t level);
    void TrackCraftUpgradePurchased(const std::string& type, const std::string& id, std::int32_t benefitValue, std::int32_t level);
    // Two neighbouring integers of one type: a call that swaps the count and the id still
    // compiles, so keep to this order.
    void TrackRefinerySlotPurchased(std::int32_t slotsUnlocked, std::int32_t slotId);
    void TrackWorkshopSlotPurchased(std::int32_t slotsUnlocked, std::int32_t slotId);
    void TrackObservatoryLevelUp(std::int32_t level);
    void TrackLostTempleLevelUp(std::int32_t level);
    void TrackPickaxeEnemyComplete(std::int32_t level, std::int32_t result, std::int32_t attempts);
    void TrackSlimesWaveComplete(std::int32_t waveNumber);
    // The ability's member name.
    void TrackSurvivorUpgrade(const std::string& ability, const std::string& survivorName, std::int32_t survivorRank,
                              std::int32_t upgradeLevel);
    void TrackVideoAdsStarted(const std::string& adType, const std::string& placement, const std::string& result, std::int32_t connection);
    void TrackVideoAdsWatched(const std::string& adType, const std::string& placement, const std::string& result);
    void TrackTutorial(std::int32_t tutorialId, std::int32_t stepId);

    // The per-frame game time (also what the update tick calls).
    void TimeUpdate(float delta);

private:
    void CheckAdsWatchedOnStart();
    void WriteGameTime();
    // Takes the list by value, so it has its own copy to extend or move from without touching the
    // caller's.
    void Send(const std::string& eventName, engine::platform::AnalyticsParameters parameters);
    void CurrencyEvent(const char* eventName, double amount, const std::string& placement);
    void CraftUpgradeEvent(const char* eventName, const std::string& type, const std::string& id, std::int32_t benefit,
                           std::int32_t level);
    engine::platform::AnalyticsParameter UserId() const;
    engine::platform::AnalyticsParameter Campfire() const;

    // These three are borrowed, not owned, and a reference cannot be reseated: the services have
    // to outlive the model.
    AnalyticsManager& _analyticsManager;
    GameUpdateProviderService& _updates;
    engine::platform::Preferences& _preferences;
    // Held by value, yet each module wraps a reference to its client, so the clients must outlive
    // the model too.
    CloudAnalyticsModule _cloud;
    AttributionAnalyticsModule _attribution;
    float _gameTime = 0;
    // Declared last and so destroyed first: the callbacks are cut off before the modules above
    // them go away. Keep new members that a callback uses above this line.
    engine::Subscription _tick, _focus, _quit, _revenue;
};

}  // namespace campfire
