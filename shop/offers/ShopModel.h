#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/enums/eOfferUnlockType.h"
#include "base/enums/eShopCategory.h"
#include "base/enums/eShopOfferType.h"
#include "base/enums/ePickaxeItems.h"
#include "base/enums/eStorageItem.h"
#include "config/PickaxeItemOfferJson.h"
#include "config/ShopDailyOfferPoolJson.h"
#include "config/ShopOfferJson.h"
#include "core/saves/ASavableModel.h"
#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/time/LocalDate.h"
#include "shop/offers/ShopModelSave.h"

namespace engine {
class Clock;
}

namespace campfire {

class GameUpdateProviderService;
class MapFacilitiesModel;
class OfflineProgressModel;
class ShopConfig;
class ShopFreeOffer;
class ShopOffer;
class SurvivorsModel;

// Every shop offer: which are open by the campfire level, how often the limited ones were
// bought, the reload of the free ones and the daily offers of the calendar, rotated once per
// local calendar day.
class ShopModel : public ASavableModel<ShopModelSave> {
public:
    static constexpr int kPickaxeUnlockCampfireLevel = 3;
    static constexpr int kCalendarUnlockCampfireLevel = 4;

    explicit ShopModel(engine::di::Injector& injector);
    ~ShopModel() override;

    std::vector<ShopOffer*> GetOffers(eShopOfferType type, eShopCategory category) const;
    std::vector<ShopFreeOffer*> GetFreeOffers(eShopCategory category) const;
    ShopOffer* GetOffer(eShopOfferType type, eShopCategory category) const;
    bool HasAvailableOffer(eShopOfferType type, eShopCategory category) const { return GetOffer(type, category) != nullptr; }
    // Whatever its unlock state.
    ShopOffer* GetLimitReachedOffer(eShopOfferType type, eShopCategory category) const;
    ShopOffer* GetOfferById(const std::string& id) const;
    const PickaxeItemOfferJson* GetPickaxeItemOfferJson(ePickaxeItems itemId) const;

    std::vector<ShopOffer*> GetDailyOffers();
    bool NeedToUpdateDailyOffersUI() const { return _needToUpdateDailyOffersUI; }
    void SetNeedToUpdateDailyOffersUI(bool value) { _needToUpdateDailyOffersUI = value; }
    std::chrono::duration<double> GetTimeToNextDay() const {
        return std::chrono::duration<double>(_nextDayStartStamp - _currentTimeStamp);
    }
    bool DailyOffersActive() const { return _dailyOffersActive; }

    void TrySetOfferPurchasedLimited(ShopOffer& offer);
    void SetOfferToPurchased(ShopOffer& offer);
    bool IsOfferTypePurchaseFirstTime(const ShopOffer& offer) const;

    // Called when the campfire reaches a new level: 3 opens the expedition's offers, 4 the calendar's.
    void UnlockOffersByCampfire(int campfireLevel);
    // The real time away reaches the free offers' reload timers.
    void CheckDailyOffersOffline(float realOfflineSeconds);
    bool HasAnyActiveFreeOffer() const;
    void SkipFreeOfferTimer(eShopCategory category);
    const std::string* GetOfferRewardIconByValue(eStorageItem currencyType, float rewardValue) const;
    double GetSoftRewardByFormula(const ShopOffer& offer) const;

    // The unscaled frame: free offers reload, locked or not, then the calendar day is checked.
    void ModelTick(float deltaTime);

    engine::Event<> OnNewDayEvent;
    engine::Event<ShopOffer&> OnOfferPurchased;
    engine::Event<> OnFreeOfferAvailable;
    engine::Event<> OnOffersUnlocked;
    engine::Event<eShopOfferType> OnOfferPurchasedFirstTime;

private:
    void CheckRanges();
    void CreateOffers();
    bool IsUnlockedAt(eOfferUnlockType type, int campfireLevel) const;
    void InitDailyOffersTime(bool firstStart);
    void DailyTick();
    void NewDay();
    // The id of a pool at the rotation's day; null, logged, for a pool too short for it.
    const std::string* PoolOfferAt(const ShopDailyOfferPoolJson& pool, int index) const;
    std::size_t FirstPoolLength() const;

    engine::Clock& _clock;
    GameUpdateProviderService& _updates;
    OfflineProgressModel& _offline;
    MapFacilitiesModel& _facilities;
    SurvivorsModel& _survivors;

    std::vector<ShopOfferJson> _offersJson;
    std::vector<ShopDailyOfferPoolJson> _dailyOfferPoolsJson;
    std::vector<PickaxeItemOfferJson> _pickaxeOfferItemsJson;
    const ShopConfig* _config = nullptr;

    std::vector<std::unique_ptr<ShopOffer>> _owned;
    std::vector<ShopOffer*> _offers;
    std::vector<ShopFreeOffer*> _freeOffers;
    std::vector<ShopOffer*> _limitReachedOffers;
    std::vector<engine::Subscription> _freeOfferStates;

    engine::LocalDate _currentDate;
    double _currentTimeStamp = 0.0;
    double _nextDayStartStamp = 0.0;
    bool _dailyOffersActive = false;
    bool _needToUpdateDailyOffersUI = false;
    engine::Subscription _tick;
};

}  // namespace campfire
