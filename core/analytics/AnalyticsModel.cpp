/*
 * Turns game happenings into named analytics events and hands them to the analytics service. The
 * Track methods build the parameters, and all of them end in Send, some by way of CurrencyEvent or
 * CraftUpgradeEvent. Two kinds of state outlast a session: the save record holds the last campfire
 * level and a video that is still open, and the stored preferences hold the play time. The
 * constructor restores both, hooks into frame, focus and quit signals, and last reports a video
 * that was left open.
 */
#include "core/analytics/AnalyticsModel.h"

#include <cmath>

#include "core/analytics/AnalyticsManager.h"
#include "core/analytics/IAdRevenueSource.h"
#include "core/saves/SaveRangeCheck.h"
#include "core/services/GameUpdateProviderService.h"
#include "engine/platform/LocalAnalyticsService.h"
#include "engine/platform/LocalAttributionClient.h"
#include "engine/platform/Preferences.h"
#include "base/json/TryEnum.h"

#ifndef CAMPFIRE_VERSION
// Stands in when the build defines no version; it goes out as clientversion in loading_complete.
#define CAMPFIRE_VERSION "0.1.0"
#endif

namespace campfire {

using engine::platform::AnalyticsParameter;
using P = engine::platform::AnalyticsParameter;

// Members are initialised in the order the class declares them, so _analyticsManager has to be
// declared before _preferences, which is taken from it.
AnalyticsModel::AnalyticsModel(engine::di::Injector& injector)
    : ASavableModel(injector),
      _analyticsManager(injector.Get<AnalyticsManager>()),
      _updates(injector.Get<GameUpdateProviderService>()),
      _preferences(_analyticsManager.Preferences()),
      _cloud(injector.Get<engine::platform::LocalAnalyticsService>()),
      _attribution(injector.Get<engine::platform::LocalAttributionClient>()) {
    // Comes before the rest because the range check, the campfire parameter and the check for an
    // open video all read SaveData.
    SavesLoad();
    if (!SaveData->FreshSave) {
        SaveRangeCheck check("AnalyticsModelSave");
        check.AtLeast("campfire", SaveData->LastCampfireLevel, 1);
        // The save is written back only when the check has something to report; a fresh save skips
        // the check altogether.
        if (check.Report()) SavesUpdate();
    }
    if (_preferences.HasKey(GameTimeKey)) _gameTime = _preferences.GetFloat(GameTimeKey, 0);
    // A stored NaN would survive every later addition, and converting it to an integer in
    // GetPlaytime is undefined, so such a value or a negative one restarts the count at 0.
    if (!std::isfinite(_gameTime) || _gameTime < 0) _gameTime = 0;
    // Once, as the model is made; the ad service outlives the game context, so the hold ends
    // with the model.
    // Bound by the shop, above core; without it no ad revenue is reported.
    if (auto* revenue = injector.TryGet<IAdRevenueSource>())
        _revenue = revenue->SubscribeRevenue([this](const std::string& unit, const std::string& currency, const std::string& network,
                                                    double value, const std::string& location) {
            TrackAdvertisingRevenue(unit, currency, network, value, location);
        });
    // The callbacks capture this, so the handles are kept as members beside the model's other
    // state.
    _tick = _updates.EveryFrame([this](float delta) { TimeUpdate(delta); });
    // The focus flag is ignored: play time is written whichever value it has.
    _focus = _updates.OnFocus.Subscribe([this](bool) { WriteGameTime(); });
    _quit = _updates.OnQuit.Subscribe([this] { WriteGameTime(); });
    // Last in the constructor, since it may send an event and rewrite the save, which needs the
    // service and the loaded record.
    CheckAdsWatchedOnStart();
}

AnalyticsModel::~AnalyticsModel() = default;

// Cuts off the fraction: 59.9 seconds count as 59.
std::int64_t AnalyticsModel::GetPlaytime() const { return static_cast<std::int64_t>(_gameTime); }

void AnalyticsModel::TimeUpdate(float delta) {
    _gameTime += delta;
    // Keeps the first second out; there the whole seconds are 0, which also divides by 10, and a 0
    // would be stored.
    if (_gameTime > 1) {
        const std::int64_t s = GetPlaytime();
        // Stores a new value about every ten seconds: from 30.0 up to 31 each frame sets 30, then
        // nothing is set until 40. There is no Save here; WriteGameTime does that on focus changes
        // and on quit.
        if (s % 10 == 0) _preferences.SetFloat(GameTimeKey, static_cast<float>(s));
    }
}

// Stores whole seconds, so a session that ends at 125.8 resumes from 125.
void AnalyticsModel::WriteGameTime() {
    _preferences.SetFloat(GameTimeKey, static_cast<float>(GetPlaytime()));
    _preferences.Save();
}

// A flag that is still set means TrackVideoAdsStarted ran last time without a matching
// TrackVideoAdsWatched. The video is then reported as canceled, and that call also clears the
// flag, so the next start does not report it again. The ad type is fixed because the record keeps
// only the placement.
void AnalyticsModel::CheckAdsWatchedOnStart() {
    if (!SaveData->AdsInProgress.HasAdsInprogress) return;
    TrackVideoAdsWatched("rewarded", SaveData->AdsInProgress.AdsPlacement.value_or(""), "canceled");
}

// Read from the manager at each event, so events sent after the id arrives carry it; until then
// the value is empty.
AnalyticsParameter AnalyticsModel::UserId() const { return P::Text("user_pseudo_id", _analyticsManager.AppInstanceId()); }
// The level comes from the save, not from the campfire itself, so it is the last one given to
// TrackCampfireUpgrade in this or an earlier session.
AnalyticsParameter AnalyticsModel::Campfire() const { return P::Integer("campfire_number", SaveData->LastCampfireLevel); }

// The only place that calls the service, so anything meant to apply to every event belongs here.
void AnalyticsModel::Send(const std::string& eventName, engine::platform::AnalyticsParameters parameters) {
    _cloud.TrackEvent(eventName, parameters);
}

// The loading time is 0 until the manager's FinishTrackLoadingTime has run, so that has to come
// before this event.
void AnalyticsModel::TrackLoadingComplete() {
    Send("loading_complete", {Campfire(), UserId(), P::Text("traffic", _analyticsManager.TrafficType()),
                              P::Integer("missionsID", GetActiveMissionId()),
                              P::Integer("first_launch", _analyticsManager.IsFirstStart() ? 1 : 0),
                              P::Integer("load_complete", static_cast<std::int64_t>(_analyticsManager.LoadingTime())),
                              P::Text("clientversion", std::string(CAMPFIRE_VERSION))});
}

// Called from the revenue subscription made in the constructor; ad revenue goes out under the
// event name purchase.
void AnalyticsModel::TrackAdvertisingRevenue(const std::string& adUnitIdentifier, const std::string& currency,
                                             const std::string& networkName, double value, const std::string& location) {
    Send("purchase", {P::Text("adUnitIdentifier", adUnitIdentifier), P::Text("currency", currency),
                      P::Text("networkName", networkName), P::Double("value", value), P::Text("location", location)});
}

// The common shape of the currency events; the placement travels as item_type, so a new currency
// needs only its event name.
void AnalyticsModel::CurrencyEvent(const char* eventName, double amount, const std::string& placement) {
    Send(eventName, {P::Double("amount", amount), P::Text("item_type", placement), Campfire(), UserId()});
}

void AnalyticsModel::TrackGemsSpend(double amount, const std::string& placement) { CurrencyEvent("gems_spend", amount, placement); }
void AnalyticsModel::TrackGemsGet(double amount, const std::string& placement) { CurrencyEvent("gems_get", amount, placement); }
void AnalyticsModel::TrackPickaxeGet(double amount, const std::string& placement) { CurrencyEvent("pickaxe_get", amount, placement); }
void AnalyticsModel::TrackAdTicketsGet(double amount, const std::string& placement) {
    CurrencyEvent("ad_tickets_get", amount, placement);
}
void AnalyticsModel::TrackSpeedUpTokensGet(double amount, const std::string& placement) {
    CurrencyEvent("speed_up_tokens_get", amount, placement);
}
// The enum overloads turn the placement into its text and call the text overloads, so both forms
// send the same event.
void AnalyticsModel::TrackGemsSpend(double amount, eSpendGemsPlacement p) { TrackGemsSpend(amount, TryEnum<eSpendGemsPlacement>::Text(p)); }
void AnalyticsModel::TrackGemsGet(double amount, eGetGemsPlacement p) { TrackGemsGet(amount, TryEnum<eGetGemsPlacement>::Text(p)); }
void AnalyticsModel::TrackPickaxeGet(double amount, eGetPickaxePlacement p) { TrackPickaxeGet(amount, TryEnum<eGetPickaxePlacement>::Text(p)); }
void AnalyticsModel::TrackAdTicketsGet(double amount, eGetAdTicketsPlacement p) {
    TrackAdTicketsGet(amount, TryEnum<eGetAdTicketsPlacement>::Text(p));
}
void AnalyticsModel::TrackSpeedUpTokensGet(double amount, eGetSpeedUpTokensPlacement p) {
    TrackSpeedUpTokensGet(amount, TryEnum<eGetSpeedUpTokensPlacement>::Text(p));
}
void AnalyticsModel::TrackAdTicketSpend(double amount, const std::string& rewardedPlacement) {
    CurrencyEvent("ad_tickets_spend", amount, rewardedPlacement);
}
void AnalyticsModel::TrackAdTicketSpend(double amount, eRewardedPlacement placement) {
    // Made a std::string so that the call picks the text overload above.
    TrackAdTicketSpend(amount, std::string(EnumInfo<eRewardedPlacement>::NameOf(placement)));
}
void AnalyticsModel::TrackSpeedUpTokensSpend(double amount, eSpendSpeedUpTokensPlacement p) {
    CurrencyEvent("speed_up_tokens_spend", amount, TryEnum<eSpendSpeedUpTokensPlacement>::Text(p));
}

// Has no placement to give, so it builds its own list instead of using CurrencyEvent.
void AnalyticsModel::TrackPickaxeSpend(double amount) { Send("pickaxe_spend", {P::Double("amount", amount), Campfire(), UserId()}); }

void AnalyticsModel::TrackMissionStart(const std::string& requirement, double target, std::int32_t missionId) {
    Send("mission_start", {P::Text("mission_requirement", requirement), P::Double("mission_goal", target), Campfire(), UserId(),
                           P::Integer("missionsID", missionId)});
}

// playtime_missions is the total play time at completion, not the time spent on this mission.
void AnalyticsModel::TrackMissionComplete(const std::string& requirement, double target, std::int32_t missionId) {
    Send("mission_complete", {P::Text("mission_requirement", requirement), P::Double("mission_goal", target),
                              P::Integer("playtime_missions", GetPlaytime()), Campfire(), UserId(), P::Integer("missionsID", missionId)});
}

void AnalyticsModel::TrackCampfireUpgrade(std::int32_t level) {
    // Set before sending because Campfire() reads it back: an upgrade to level 5 must send
    // campfire_number 5, not 4. Saving it lets events of the next session carry the same level.
    SaveData->LastCampfireLevel = level;
    SavesUpdate();
    Send("campfire_lvl_upgrade", {Campfire(), P::Integer("playtime_campfire", GetPlaytime()), UserId()});
}

// Available and purchased events share this one parameter list, so they differ only in name and
// can be compared field by field.
void AnalyticsModel::CraftUpgradeEvent(const char* eventName, const std::string& type, const std::string& id, std::int32_t benefit,
                                       std::int32_t level) {
    Send(eventName, {P::Text("craft_upgrade_type", type), P::Text("craft_upgrade_id", id), P::Integer("benefits", benefit),
                     P::Integer("level_craft_upgrade", level), Campfire(), UserId()});
}

void AnalyticsModel::TrackCraftUpgradeAvailable(const std::string& type, const std::string& id, std::int32_t benefitValue,
                                                std::int32_t level) {
    CraftUpgradeEvent("craftupgrade_available", type, id, benefitValue, level);
}
void AnalyticsModel::TrackCraftUpgradePurchased(const std::string& type, const std::string& id, std::int32_t benefitValue,
                                                std::int32_t level) {
    CraftUpgradeEvent("craftupgrade_purchased", type, id, benefitValue, level);
}

void AnalyticsModel::TrackRefinerySlotPurchased(std::int32_t slotsUnlocked, std::int32_t slotId) {
    Send("refinery_slot_purchased", {P::Integer("slot_unlock", slotsUnlocked), P::Integer("slot_id", slotId), UserId()});
}
void AnalyticsModel::TrackWorkshopSlotPurchased(std::int32_t slotsUnlocked, std::int32_t slotId) {
    Send("workshop_slot_purchased", {P::Integer("slot_unlock", slotsUnlocked), P::Integer("slot_id", slotId), UserId()});
}
void AnalyticsModel::TrackObservatoryLevelUp(std::int32_t level) { Send("observatory_level_up", {P::Integer("level_up", level), UserId()}); }
void AnalyticsModel::TrackLostTempleLevelUp(std::int32_t level) { Send("lost_temple_level_up", {P::Integer("level_up", level), UserId()}); }

void AnalyticsModel::TrackPickaxeEnemyComplete(std::int32_t level, std::int32_t result, std::int32_t attempts) {
    Send("pickaxe_enemies_lvl_complete",
         {P::Integer("level", level), P::Integer("result", result), P::Integer("attempt", attempts), UserId()});
}

void AnalyticsModel::TrackSlimesWaveComplete(std::int32_t waveNumber) { Send("slimes_wave_complete", {P::Integer("wave", waveNumber), UserId()}); }

void AnalyticsModel::TrackSurvivorUpgrade(const std::string& ability, const std::string& survivorName, std::int32_t survivorRank,
                                          std::int32_t upgradeLevel) {
    Send("survivor_upgrades", {P::Text("upgrades_type", ability), P::Text("survivor_name", survivorName),
                               P::Integer("rank_id", survivorRank), P::Integer("level_id", upgradeLevel)});
}

void AnalyticsModel::TrackVideoAdsStarted(const std::string& adType, const std::string& placement, const std::string& result,
                                          std::int32_t connection) {
    Send("video_ads_started", {P::Text("ad_type", adType), P::Text("placement", placement), P::Text("result", result),
                               P::Integer("connection", connection), UserId()});
    // Marks the video as open and saves at once, so that if the game ends before
    // TrackVideoAdsWatched, the next start finds the placement.
    SaveData->AdsInProgress = AdsInProgressData{true, placement};
    SavesUpdate();
}

void AnalyticsModel::TrackVideoAdsWatched(const std::string& adType, const std::string& placement, const std::string& result) {
    // Only the flag is cleared; the old placement stays in the record but is not read while the
    // flag is false. The next started video overwrites both.
    SaveData->AdsInProgress.HasAdsInprogress = false;
    SavesUpdate();
    Send("video_ads_watched", {P::Text("ad_type", adType), P::Text("placement", placement), P::Text("result", result), UserId()});
}

// Both ids are needed to tell which step was reached, as the event carries no other progress.
void AnalyticsModel::TrackTutorial(std::int32_t tutorialId, std::int32_t stepId) {
    Send("tutorial", {P::Integer("tutorial_id", tutorialId), P::Integer("step_id", stepId), UserId()});
}

}  // namespace campfire
