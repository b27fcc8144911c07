/*
 * Joins the offer records with their ShopConfig data into offer objects, restores their state from
 * the save and answers the shop's queries from them. _owned holds the objects, while _offers,
 * _freeOffers and _limitReachedOffers are plain pointers into it, so a limited offer can change
 * lists without being destroyed. Each unscaled frame runs the free reloads and, once the calendar
 * is open, compares the local date and rotates the daily offers when it changes. Purchases and new
 * campfire levels come in through public calls and work on the same lists and save record.
 */
#include "shop/offers/ShopModel.h"

#include <algorithm>
#include <chrono>

#include "base/enums/eOfferPurchaseLimitType.h"
#include "config/eFacilityType.h"
#include "config/eSurvivorAbility.h"
#include "core/configs/ConfigsProviderService.h"
#include "core/configs/LocalConfigsService.h"
#include "core/saves/SaveRangeCheck.h"
#include "core/services/GameUpdateProviderService.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "shop/offers/ShopConfig.h"
#include "shop/offers/ShopFreeOffer.h"
#include "shop/offers/ShopOffer.h"
#include "shop/offline/OfflineProgressModel.h"
#include "survivors/SurvivorsModel.h"
#include "world/facilities/MapFacilitiesModel.h"

namespace campfire {

namespace {
// A missing configuration list becomes an empty one, so loops over the records need no null check.
// The model keeps its own copy.
template <class T>
std::vector<T> Records(LocalConfigsService& configs) {
    const auto list = configs.GetConfigList<T>();
    return list ? *list : std::vector<T>{};
}

double UnixSeconds(engine::Clock::TimePoint at) { return std::chrono::duration<double>(at.time_since_epoch()).count(); }
}  // namespace

ShopModel::ShopModel(engine::di::Injector& injector)
    : ASavableModel(injector),
      _clock(injector.Get<engine::Runtime>().WallClock()),
      _updates(injector.Get<GameUpdateProviderService>()),
      _offline(injector.Get<OfflineProgressModel>()),
      _facilities(injector.Get<MapFacilitiesModel>()),
      _survivors(injector.Get<SurvivorsModel>()) {
    // The order matters: the save is loaded before it is checked, the pools are read before
    // CheckRanges compares the rotation day with the first of them, and the offers come after both
    // because free offers keep references into the checked save. The frame subscription is last,
    // so that ticks start on a fully built model.
    SavesLoad();
    auto& configs = injector.Get<LocalConfigsService>();
    _offersJson = Records<ShopOfferJson>(configs);
    _dailyOfferPoolsJson = Records<ShopDailyOfferPoolJson>(configs);
    _pickaxeOfferItemsJson = Records<PickaxeItemOfferJson>(configs);
    if (auto* assets = injector.TryGet<ConfigsProviderService>()) _config = assets->Get<ShopConfig>();
    if (!_config) engine::log::Error("SHOP :: no ShopConfig among the asset configurations; the shop has no offers");
    CheckRanges();
    CreateOffers();
    // From campfire level 4 on the calendar runs at once, counting from now for a fresh save and
    // from the last exit otherwise. Below 4 it stays off until UnlockOffersByCampfire starts it.
    if (_facilities.GetFacilityLevel(eFacilityType::CampFire) >= kCalendarUnlockCampfireLevel) InitDailyOffersTime(SaveData->FreshSave);
    _tick = _updates.EveryFrameUnscaled([this](float delta) { ModelTick(delta); });
}

// Defined here because the header only forward-declares ShopOffer, and destroying the unique_ptrs
// in _owned needs the full type.
ShopModel::~ShopModel() = default;

// States are known, counts and the rotation's day not negative, timers finite; a rotation day
// past the first pool starts the rotation again. A free offer holds at most the one video its
// reload grants; the rotation's own timer is written as 0 and never read. Run whatever the
// record's "fresh" flag says: a record made here is empty.
void ShopModel::CheckRanges() {
    SaveRangeCheck check("ShopModelSave");
    for (auto& f : SaveData->FreeOffers) {
        check.Within("State", f.State, 0, 1);
        check.Time("TimeLeftToAvailable", f.TimeLeftToAvailable, ShopFreeOffer::kTimeToReloadFreeOffer);
        check.Within("RewardedLeft", f.RewardedLeft, 0, 1);
    }
    for (auto& l : SaveData->PurchasedLimitedOffers) check.AtLeast("PurchasedCount", l.PurchasedCount, 0);
    check.Time("TimeLeftToNextOffers", SaveData->DailyOffers.TimeLeftToNextOffers, 0.0);
    check.AtLeast("Index", SaveData->DailyOffers.Index, 0);
    const auto poolLength = static_cast<std::int64_t>(FirstPoolLength());
    // With 7 entries in the first pool the valid days are 0 to 6, so a saved 7 goes back to 0.
    // Without pools there is no length to compare with, and the day is left as it is.
    if (poolLength > 0 && SaveData->DailyOffers.Index >= poolLength) check.Within("Index", SaveData->DailyOffers.Index, 0, 0);
    check.Ids("purchased", SaveData->PurchasedOffers);
    if (check.Report()) SavesUpdate();
}

std::size_t ShopModel::FirstPoolLength() const {
    return _dailyOfferPoolsJson.empty() ? 0 : _dailyOfferPoolsJson.front().Offers.size();
}

// Records are first matched with their display data, then turned into offers. A record without
// data is logged and skipped; without a ShopConfig that happens to all of them and the shop stays
// empty.
void ShopModel::CreateOffers() {
    struct Found {
        const ShopOfferJson* json;
        const ShopOfferData* data;
    };
    std::vector<Found> found;
    for (const auto& json : _offersJson) {
        const ShopOfferData* data = _config ? _config->GetOffer(json.Id) : nullptr;
        if (!data) {
            engine::log::Error("Offer data not found for offer id: " + json.Id);
            continue;
        }
        found.push_back({&json, data});
    }
    // Every free offer's entry is made before any offer holds one, so none moves afterwards.
    auto& freeSaves = SaveData->FreeOffers;
    auto freeSave = [&freeSaves](const std::string& id) {
        return std::find_if(freeSaves.begin(), freeSaves.end(), [&id](const ShopFreeOffersSave& s) { return s.OfferId == id; });
    };
    for (const auto& f : found)
        if (f.data->Type == eShopOfferType::Free && freeSave(f.json->Id) == freeSaves.end())
            freeSaves.push_back({f.json->Id, static_cast<std::int32_t>(eFreeOfferState::Available), 0.f, 0});

    for (const auto& f : found) {
        if (f.data->Type == eShopOfferType::Free) {
            // The entry can be dereferenced without a check because the loop above added one for
            // each free offer that had none.
            auto offer = std::make_unique<ShopFreeOffer>(*f.json, *f.data, *freeSave(f.json->Id));
            _freeOfferStates.push_back(offer->OnStateChanged.Subscribe([this](eFreeOfferState state) {
                if (state == eFreeOfferState::Available) OnFreeOfferAvailable.Raise();
            }));
            _offers.push_back(offer.get());
            _freeOffers.push_back(offer.get());
            _owned.push_back(std::move(offer));
            continue;
        }
        auto offer = std::make_unique<ShopOffer>(*f.json, *f.data);
        const auto& limit = f.json->Limit;
        bool reached = false;
        if (limit.LimitType == eOfferPurchaseLimitType::Limited)
            for (const auto& p : SaveData->PurchasedLimitedOffers)
                if (p.OfferId == f.json->Id) {
                    reached = p.PurchasedCount >= limit.LimitsAmount;
                    break;
                }
        // With a limit of 2, a saved count of 2 puts the offer straight into _limitReachedOffers,
        // while a count of 1 leaves it on sale in _offers.
        if (reached) {
            offer->SetLimitReached();
            _limitReachedOffers.push_back(offer.get());
        } else {
            _offers.push_back(offer.get());
        }
        _owned.push_back(std::move(offer));
    }
    const int level = _facilities.GetFacilityLevel(eFacilityType::CampFire);
    // Covers the free offers too, as they are also in _offers. Offers created at their limit are
    // not, and keep their initial locked state.
    for (auto* offer : _offers) offer->SetUnlocked(IsUnlockedAt(offer->UnlockType(), level));
    SavesUpdate();
}

// Compares with >= because it runs at start, when the campfire may be well past a threshold: at
// level 5 both the pickaxe and the calendar offers are open.
bool ShopModel::IsUnlockedAt(eOfferUnlockType type, int campfireLevel) const {
    switch (type) {
        case eOfferUnlockType::Pickaxe: return campfireLevel >= kPickaxeUnlockCampfireLevel;
        case eOfferUnlockType::Calendar: return campfireLevel >= kCalendarUnlockCampfireLevel;
        default: return true;
    }
}

// The result follows the order of the offer records. Offers that reached their limit have left
// _offers and so do not appear. The pointers remain owned by the model.
std::vector<ShopOffer*> ShopModel::GetOffers(eShopOfferType type, eShopCategory category) const {
    std::vector<ShopOffer*> result;
    for (auto* o : _offers)
        if (o->IsUnlocked() && o->Type() == type && o->ShopCategory() == category) result.push_back(o);
    return result;
}

std::vector<ShopFreeOffer*> ShopModel::GetFreeOffers(eShopCategory category) const {
    std::vector<ShopFreeOffer*> result;
    for (auto* o : _freeOffers)
        if (o->IsUnlocked() && o->ShopCategory() == category) result.push_back(o);
    return result;
}

ShopOffer* ShopModel::GetOffer(eShopOfferType type, eShopCategory category) const {
    for (auto* o : _offers)
        if (o->IsUnlocked() && o->Type() == type && o->ShopCategory() == category) return o;
    return nullptr;
}

ShopOffer* ShopModel::GetLimitReachedOffer(eShopOfferType type, eShopCategory category) const {
    for (auto* o : _limitReachedOffers)
        if (o->Type() == type && o->ShopCategory() == category) return o;
    return nullptr;
}

// Unlike GetOffer this ignores the unlock state, but an offer at its limit is not found here
// either.
ShopOffer* ShopModel::GetOfferById(const std::string& id) const {
    for (auto* o : _offers)
        if (o->Id() == id) return o;
    return nullptr;
}

const PickaxeItemOfferJson* ShopModel::GetPickaxeItemOfferJson(ePickaxeItems itemId) const {
    for (const auto& item : _pickaxeOfferItemsJson)
        if (item.ItemId == itemId) return &item;
    return nullptr;
}

// Counts one purchase of a limited offer and takes it off sale when the count reaches the limit;
// other offers are ignored. It does not call SavesUpdate itself, so the new count relies on a
// later call such as the one in SetOfferToPurchased.
void ShopModel::TrySetOfferPurchasedLimited(ShopOffer& offer) {
    const auto& limit = offer.PurchaseLimitData();
    if (limit.LimitType != eOfferPurchaseLimitType::Limited) return;
    auto& list = SaveData->PurchasedLimitedOffers;
    auto it = std::find_if(list.begin(), list.end(), [&offer](const PurchasedLimitedOfferSave& p) { return p.OfferId == offer.Id(); });
    if (it == list.end()) {
        list.push_back({offer.Id(), 1});
        // push_back may have reallocated the list and invalidated the old iterator, so it is taken
        // again for the check below.
        it = list.end() - 1;
    } else {
        ++it->PurchasedCount;
    }
    if (it->PurchasedCount < limit.LimitsAmount || offer.IsLimitReached()) return;
    // The offer leaves _offers before its removal is announced, so a listener that queries the
    // open offers no longer finds it. The object itself lives on in _owned.
    std::erase(_offers, &offer);
    offer.Remove();
    offer.SetLimitReached();
    _limitReachedOffers.push_back(&offer);
}

void ShopModel::SetOfferToPurchased(ShopOffer& offer) {
    // The offer's own event comes before its type is recorded, so IsOfferTypePurchaseFirstTime
    // still answers true there on a first purchase. By the time the model's events are raised it
    // answers false.
    offer.Purchase();
    const auto type = static_cast<std::int32_t>(offer.Type());
    auto& purchased = SaveData->PurchasedOffers;
    if (std::find(purchased.begin(), purchased.end(), type) == purchased.end()) {
        purchased.push_back(type);
        OnOfferPurchasedFirstTime.Raise(offer.Type());
    }
    OnOfferPurchased.Raise(offer);
    SavesUpdate();
}

// Goes by type, not by offer: buying one offer ends the first-purchase state of all offers of its
// type.
bool ShopModel::IsOfferTypePurchaseFirstTime(const ShopOffer& offer) const {
    const auto& purchased = SaveData->PurchasedOffers;
    return std::find(purchased.begin(), purchased.end(), static_cast<std::int32_t>(offer.Type())) == purchased.end();
}

void ShopModel::UnlockOffersByCampfire(int campfireLevel) {
    eOfferUnlockType type = eOfferUnlockType::Default;
    if (campfireLevel == kPickaxeUnlockCampfireLevel) type = eOfferUnlockType::Pickaxe;
    else if (campfireLevel == kCalendarUnlockCampfireLevel) type = eOfferUnlockType::Calendar;
    else return;
    for (auto* o : _offers)
        if (o->UnlockType() == type) o->SetUnlocked(true);
    // A calendar that already runs must not be started again: that would set its day to today, and
    // a rotation still due would be lost.
    if (type == eOfferUnlockType::Calendar && !_dailyOffersActive) InitDailyOffersTime(true);
    OnOffersUnlocked.Raise();
}

void ShopModel::CheckDailyOffersOffline(float realOfflineSeconds) {
    // Written as a negated comparison so that NaN is rejected too; it would otherwise spread into
    // the reload timers.
    if (!(realOfflineSeconds > 0.f)) return;
    // Only the free offers need the time away. The daily rotation catches up by itself, as
    // DailyTick compares dates rather than counting seconds.
    for (auto* o : _freeOffers) o->TimeTick(realOfflineSeconds);
}

bool ShopModel::HasAnyActiveFreeOffer() const {
    return std::any_of(_freeOffers.begin(), _freeOffers.end(),
                       [](const ShopFreeOffer* o) { return o->IsUnlocked() && o->State() == eFreeOfferState::Available; });
}

// Affects only the first unlocked free offer of the category, even if that one is not reloading,
// in which case nothing changes.
void ShopModel::SkipFreeOfferTimer(eShopCategory category) {
    for (auto* o : _freeOffers)
        if (o->IsUnlocked() && o->ShopCategory() == category) {
            o->SkipTimer();
            return;
        }
}

const std::string* ShopModel::GetOfferRewardIconByValue(eStorageItem currencyType, float rewardValue) const {
    return _config ? _config->GetRewardSpriteByValue(currencyType, rewardValue) : nullptr;
}

double ShopModel::GetSoftRewardByFormula(const ShopOffer& offer) const {
    const auto& reward = offer.GetFirstReward();
    // Other reward types answer 0, and the zero check keeps the division below defined.
    if (reward.RewardType != eOfferRewardType::SoftFormula || reward.Amount == 0.f) return 0.0;
    const double prices = _survivors.GetSurvivorsMaxUpgradeAbilityPrice(eSurvivorAbility::ResourceCapacity) +
                          _survivors.GetSurvivorsMaxUpgradeAbilityPrice(eSurvivorAbility::ResourceGathering);
    // Half the summed prices, scaled by purchase amount over reward amount: prices of 300 and 500
    // with a purchase amount of 20 and a reward amount of 40 give 800 * 0.5 * 0.5 = 200.
    return prices * 0.5 * (offer.PurchaseData().Amount / static_cast<double>(reward.Amount));
}

void ShopModel::ModelTick(float deltaTime) {
    for (auto* o : _freeOffers) o->TimeTick(deltaTime);
    if (_dailyOffersActive) DailyTick();
}

void ShopModel::InitDailyOffersTime(bool firstStart) {
    _dailyOffersActive = true;
    // After a restart the day is the one the player left on: the first tick on a later day rotates.
    const auto at = firstStart ? _clock.Now() : engine::Clock::TimePoint(_offline.SaveData->LastExitDateTime);
    // All three values must describe the same moment. After an exit on Monday at 23:00 the stored
    // midnight is already past on Tuesday, so the first tick looks up the date, finds a new one
    // and rotates.
    _currentDate = engine::Clock::LocalDateOf(at);
    _currentTimeStamp = UnixSeconds(at);
    _nextDayStartStamp = engine::Clock::NextLocalMidnightUnixSeconds(at);
    SavesUpdate();
}

void ShopModel::DailyTick() {
    const auto now = _clock.Now();
    const double stamp = UnixSeconds(now);
    // Between the last tick and the next midnight the date cannot change: no calendar lookup.
    if (stamp < _currentTimeStamp || stamp >= _nextDayStartStamp) {
        const auto today = engine::Clock::LocalDateOf(now);
        _nextDayStartStamp = engine::Clock::NextLocalMidnightUnixSeconds(now);
        // A clock set back also gets here, and any different date counts as a new day. Several
        // days away still cause a single rotation, not one for each day.
        if (!(today == _currentDate)) {
            _currentDate = today;
            NewDay();
        }
    }
    _currentTimeStamp = stamp;
}

const std::string* ShopModel::PoolOfferAt(const ShopDailyOfferPoolJson& pool, int index) const {
    if (index >= 0 && static_cast<std::size_t>(index) < pool.Offers.size()) return &pool.Offers[static_cast<std::size_t>(index)];
    engine::log::Warning("SHOP :: daily pool " + pool.Id + " has no offer for day " + std::to_string(index) + "; it is left out today");
    return nullptr;
}

void ShopModel::NewDay() {
    _needToUpdateDailyOffersUI = true;
    auto& daily = SaveData->DailyOffers;
    daily.ActiveOffers.clear();
    const auto next = static_cast<std::size_t>(daily.Index) + 1;
    // The first pool's length sets the cycle for all pools: with 7 entries, day 5 is followed by 6
    // and day 6 by 0. Without pools the length is 0 and the day stays 0.
    daily.Index = next < FirstPoolLength() ? static_cast<std::int32_t>(next) : 0;
    for (const auto& pool : _dailyOfferPoolsJson)
        if (const auto* id = PoolOfferAt(pool, daily.Index)) daily.ActiveOffers.push_back(*id);
    SavesUpdate();
    // Raised last, so that listeners calling GetDailyOffers get the new day's list.
    OnNewDayEvent.Raise();
}

std::vector<ShopOffer*> ShopModel::GetDailyOffers() {
    std::vector<ShopOffer*> result;
    auto& daily = SaveData->DailyOffers;
    // The list is empty until the first rotation, so it is filled here from the pools at the
    // current day.
    if (daily.ActiveOffers.empty()) {
        for (const auto& pool : _dailyOfferPoolsJson) {
            const auto* id = PoolOfferAt(pool, daily.Index);
            if (!id) continue;
            // The id is stored even when no offer on sale has it. An offer at its limit thus drops
            // out of the result but keeps its place in the day's list.
            daily.ActiveOffers.push_back(*id);
            if (auto* offer = GetOfferById(*id)) result.push_back(offer);
        }
        return result;
    }
    for (const auto& id : daily.ActiveOffers)
        if (auto* offer = GetOfferById(id)) result.push_back(offer);
    return result;
}

}  // namespace campfire
