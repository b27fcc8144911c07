/*
 * Decides whether the internet can be reached in two stages: a cheap look at the device's
 * interfaces, then a probe through NetworkService if that look passes. CheckInternet answers one
 * caller through its callback. While shop monitoring is on, an unscaled tick repeats both stages
 * and SetConnectionStatus raises the event when the stored answer flips.
 */
#include "core/connectivity/NetworkModel.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "core/connectivity/NetworkService.h"
#include "core/services/GameUpdateProviderService.h"

namespace campfire {

NetworkModel::NetworkModel(engine::di::Injector& injector)
    : NetworkModel(injector.Get<NetworkService>(), injector.Get<GameUpdateProviderService>()) {}

NetworkModel::NetworkModel(NetworkService& network, GameUpdateProviderService& updates, Reachability reachability)
    : _network(network), _updates(updates), _reachability(reachability ? std::move(reachability) : Reachability(&DeviceHasNetwork)) {}

NetworkModel::~NetworkModel() = default;

bool NetworkModel::DeviceHasNetwork() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return true;  // unknown: let the probe decide
    bool up = false;
    // An entry may carry no address, so the pointer is tested as well as the flags.
    for (const ifaddrs* i = list; i; i = i->ifa_next)
        if (i->ifa_addr && (i->ifa_flags & IFF_UP) && !(i->ifa_flags & IFF_LOOPBACK)) up = true;
    freeifaddrs(list);
    return up;
}

bool NetworkModel::CheckInternetReachability() const { return _reachability(); }

// With no interface up the callback runs before this returns; otherwise the answer comes later,
// from the service's tick.
void NetworkModel::CheckInternet(std::function<void(bool)> callback) {
    if (!CheckInternetReachability()) {
        if (callback) callback(false);
        return;
    }
    _network.Ping([callback = std::move(callback)](RequestStatus status) {
        if (callback) callback(status == RequestStatus::Success);
    });
}

void NetworkModel::ActivateShopMonitoring(bool isMonitor) {
    if (isMonitor && !_isShopCheckActive) {
        _isShopCheckActive = true;
        // Real time: the shop's re-check keeps its 15 s while the game is paused.
        _shopTick = _updates.EveryFrameUnscaled([this](float) { ShopModelTick(_updates.RealDeltaTime()); });
    } else if (!isMonitor && _isShopCheckActive) {
        // The elapsed time is kept: 9 s counted before a stop leave just over 6 s after the next
        // start.
        _isShopCheckActive = false;
        _shopTick.Reset();
    }
}

void NetworkModel::ShopModelTick(float delta) {
    if (!_isShopCheckActive) return;
    _shopCheckTime += delta;
    if (_shopCheckTime > TIME_TO_CHECK_SHOP) {
        _shopCheckTime = 0;
        // As CheckInternet, with an answer that is dropped if this model goes first.
        if (!CheckInternetReachability()) {
            SetConnectionStatus(false);
            return;
        }
        _shopCheck = _network.PingWhileHeld([this](RequestStatus status) { SetConnectionStatus(status == RequestStatus::Success); });
    }
}

void NetworkModel::SetConnectionStatus(bool hasConnection) {
    // The stored status starts as false, so a first result of offline raises nothing.
    if (hasConnection == _hasInternetConnection) return;
    _hasInternetConnection = hasConnection;
    OnConnectionStatusChanged.Raise(hasConnection);
}

}  // namespace campfire
