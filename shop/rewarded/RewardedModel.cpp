/*
 * Runs the cycle of loading and showing rewarded videos and works out what videos and tokens take
 * off a timer. The constructor subscribes to the service, Init starts it, and the SDK's ready
 * event asks for the first load. A failed load is retried and a finished show asks for the next
 * load, both through the CoroutineProviderService. TryShowRewarded either spends a ticket on the
 * spot or goes through the internet check to the service. The timer calculations use only their
 * argument and the config record.
 */
#include "shop/rewarded/RewardedModel.h"

#include <cmath>
#include <memory>

#include "core/analytics/AnalyticsModel.h"
#include "core/configs/LocalConfigsService.h"
#include "core/connectivity/NetworkModel.h"
#include "core/overlays/UiOverlayLoaderController.h"
#include "core/services/CoroutineProviderService.h"
#include "engine/log/Log.h"
#include "shop/rewarded/IRVService.h"
#include "ui/alerts/AlertsModel.h"
#include "ui/alerts/CheckInternetAlertRequest.h"
#include "world/storage/StorageModel.h"

namespace campfire {

namespace log = engine::log;

// The rewarded-video module binds the service; without it (a game built without ads) no video is ever ready.
RewardedModel::RewardedModel(engine::di::Injector& injector)
    : _injector(injector),
      _service(injector.TryGet<IRVService>()),
      _storage(injector.Get<StorageModel>()),
      _network(injector.TryGet<NetworkModel>()),
      _analytics(injector.TryGet<AnalyticsModel>()) {
    // Only the first record of the list is used.
    const auto list = injector.Get<LocalConfigsService>().GetConfigList<RewradedConfigJson>();
    if (list && !list->empty())
        _json = list->front();
    else
        log::Warning("ADS :: \"RewradedConfig\" holds no record; a token skips 60 s and a task takes 5 videos");
    if (!_service) return;
    // Subscribed here, before Init starts the service, so that an SDK that becomes ready during
    // Init is still heard.
    _sdkReady = _service->OnSdkReady().Subscribe([this] { OnSdkInited(); });
    _loaded = _service->OnRewardedLoad().Subscribe([this](RVLoadInfo info) { OnRewardedLoad(info); });
    _displayed = _service->OnRewardedDisplay().Subscribe([this](RVDisplayInfo info) { OnRewardedDisplay(info); });
}

RewardedModel::~RewardedModel() = default;

bool RewardedModel::CanUseAdTicket() const { return _storage.CanTake(eStorageItem::AdTicket, 1.0); }

bool RewardedModel::IsRewardedReady() const { return _service && _service->IsRewardedReady(kAdUnitId); }

void RewardedModel::Init() {
    if (_initialized) return;
    // Set before the service check, so IsInitialized is true after the first call even when no
    // service is bound.
    _initialized = true;
    if (!_service) {
        log::Warning("ADS :: no rewarded-video service is bound; rewarded videos stay off");
        return;
    }
    _service->Init();
}

// Runs once: the first video is loaded as soon as the SDK is up.
void RewardedModel::OnSdkInited() {
    _sdkReady = {};
    LoadRewarded();
}

void RewardedModel::LoadRewarded() {
    if (_service) _service->LoadRewarded(kAdUnitId, nullptr);
}

// Listeners hear only of successful loads; a failed one leads to a later attempt, which needs the
// CoroutineProviderService to be bound.
void RewardedModel::OnRewardedLoad(const RVLoadInfo& info) {
    if (info.IsSuccess) {
        OnRewardedStatusChanged.Raise();
        return;
    }
    // Retried every 3 s for as long as it takes.
    if (auto* routines = _injector.TryGet<CoroutineProviderService>()) _retry = routines->AfterTime(3.f, [this] { LoadRewarded(); });
}

// Raised however the show ended, because readiness may have changed either way. The next load
// waits a frame instead of starting inside the service's display event.
void RewardedModel::OnRewardedDisplay(const RVDisplayInfo&) {
    OnRewardedStatusChanged.Raise();
    if (auto* routines = _injector.TryGet<CoroutineProviderService>()) _reload = routines->NextFrame([this] { LoadRewarded(); });
}

// The flags keep their false defaults, so the record reads as a refusal until the caller sets
// them.
RVDisplayInfo RewardedModel::Result(eRewardedPlacement placement) const {
    RVDisplayInfo info;
    info.AdUnitId = kAdUnitId;
    info.Placement = std::string(EnumInfo<eRewardedPlacement>::NameOf(placement));
    return info;
}

// The ticket path calls back before this method returns. Otherwise the answer comes from the
// internet check and then from the service, so callers must not count on either timing.
void RewardedModel::TryShowRewarded(eRewardedPlacement placement, bool canUseAdTicket, DisplayCallback callback) {
    if (canUseAdTicket && CanUseAdTicket()) {
        _storage.Take(eStorageItem::AdTicket, 1.0);
        // Compares enum positions: ticket spending is tracked from lost_temple_reduce_time
        // onwards, so reordering the placements changes what is reported.
        if (static_cast<int>(placement) >= static_cast<int>(eRewardedPlacement::lost_temple_reduce_time) && _analytics)
            _analytics->TrackAdTicketSpend(1.0, placement);
        RVDisplayInfo info = Result(placement);
        info.HasInternet = true;
        info.IsRewardGranted = true;
        info.UsedAdTicket = true;
        if (callback) callback(info);
        return;
    }

    auto* loader = _injector.TryGet<UiOverlayLoaderController>();
    if (loader) loader->Show();
    const std::string name = Result(placement).Placement;
    // The check may answer after the model is gone. Both continuations lock this pointer first
    // and, if that fails, end without calling back.
    std::weak_ptr<RewardedModel*> alive = _self;
    auto answer = [alive, placement, name, callback = std::move(callback), loader](bool hasInternet) mutable {
        const auto self = alive.lock();
        if (!self) return;
        RewardedModel& model = **self;
        if (hasInternet && model._service) {
            // Stays true until the service reports the end of the show, which is what
            // IsAdInProgress tells.
            model._isAdInProgress = true;
            model.SendStartAnalytics(name, true, true);
            model._service->ShowRewarded(kAdUnitId, placement, [alive, name, callback](RVDisplayInfo info) {
                const auto self = alive.lock();
                if (!self) return;
                RewardedModel& m = **self;
                m._isAdInProgress = false;
                // These two flags are the model's to fill: a show that got this far passed the
                // check and spent no ticket.
                info.UsedAdTicket = false;
                info.HasInternet = true;
                m.SendWatchedAnalytics(name, info.IsDisplayed, info.IsRewardGranted);
                if (callback) callback(info);
            });
        } else {
            // Reached without internet or without a service; the caller gets a record with all
            // flags false.
            if (auto* alerts = model._injector.TryGet<AlertsModel>()) alerts->RequestAlert(std::make_shared<CheckInternetAlertRequest>());
            model.SendStartAnalytics(name, false, false);
            if (callback) callback(model.Result(placement));
        }
        if (loader) loader->Hide();
    };
    // Without a network model the game counts as offline, so no video is shown.
    if (_network)
        _network->CheckInternet(std::move(answer));
    else
        answer(false);
}

// The last band whose StartTime is reached wins, so bands must be listed by ascending StartTime.
// With bands 0 → 60 and 3600 → 120, a timeLeft of 5400 gives 120; if no band matches, 60 stays.
float RewardedModel::GetDelimiterForSkipTokens(float timeLeft) const {
    float delimiter = 60.f;
    for (const auto& band : _json.SpeedupTokens.TimeSkip)
        if (timeLeft >= band.StartTime) delimiter = band.Delimiter;
    return delimiter;
}

int RewardedModel::GetRequiredTokensForSkipTime(float timeLeft) const {
    const float delimiter = GetDelimiterForSkipTokens(timeLeft);
    // A band without a positive length would price every time at nothing or at infinity.
    const float q = delimiter > 0.f ? timeLeft / delimiter : 0.f;
    // Part of a token costs a whole one, and the price never drops below 1: at a delimiter of 60,
    // 150 s gives 2.5 and costs 3, while 30 s or 0 s costs 1.
    return q < 1.f ? 1 : static_cast<int>(std::ceil(q));
}

// Picks from MaxRV as the token bands are picked, the last reached entry winning, with 5 when none
// is reached. The cast drops any fraction of Value.
int RewardedModel::GetMaxRV(float totalTime) const {
    int n = 5;
    for (const auto& entry : _json.RVReduction.MaxRV)
        if (totalTime >= entry.StartTime) n = static_cast<int>(entry.Value);
    return n;
}

// The cooldowns between n videos, n - 1 of them, come off the total before it is split. For 3600
// s, 5 videos and a cooldown of 30 s: (3600 - 120) / 5 = 696, rounded up to whole minutes as 720.
float RewardedModel::GetSkipTimeByRV(float totalTime) const {
    const int n = GetMaxRV(totalTime);
    const RVCommon& common = _json.RVReduction.Common;
    // No videos at all would divide by zero: one video then skips the whole task.
    const float share = n > 0 ? (totalTime - static_cast<float>(n - 1) * common.CooldownTimer) / static_cast<float>(n) : totalTime;
    const float t = std::ceil(share / 60.f) * 60.f;
    // MinRVReduction is the floor, which also covers short tasks whose cooldowns exceed the total
    // and make the share negative.
    return t > common.MinRVReduction ? t : common.MinRVReduction;
}

void RewardedModel::SendStartAnalytics(const std::string& placement, bool isStarted, bool hasInternet) {
    if (_analytics) _analytics->TrackVideoAdsStarted("rewarded", placement, isStarted ? "start" : "cancel", hasInternet ? 1 : 0);
}

void RewardedModel::SendWatchedAnalytics(const std::string& placement, bool isDisplayed, bool isRewardGranted) {
    // Counts as watched only when the video was both displayed and rewarded; either one alone is
    // reported as canceled.
    if (_analytics) _analytics->TrackVideoAdsWatched("rewarded", placement, isDisplayed && isRewardGranted ? "watched" : "canceled");
}

}  // namespace campfire
