#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/di/Injector.h"

namespace campfire {

class GameUpdateProviderService;
class NetworkService;

// Online or not, for the actions that need the internet: the device's own reachability first,
// then the probe. Can re-check every 15 s while the shop watches and report changes.
class NetworkModel {
public:
    static constexpr float TIME_TO_CHECK_SHOP = 15.0f;
    // Whether the device has any network at all (not the internet); replaceable for tests.
    using Reachability = std::function<bool()>;

    explicit NetworkModel(engine::di::Injector& injector);
    NetworkModel(NetworkService& network, GameUpdateProviderService& updates, Reachability reachability = {});
    ~NetworkModel();
    NetworkModel(const NetworkModel&) = delete;
    NetworkModel& operator=(const NetworkModel&) = delete;

    void CheckInternet(std::function<void(bool)> callback);
    bool CheckInternetReachability() const;
    void ActivateShopMonitoring(bool isMonitor);
    void ShopModelTick(float delta);
    void SetConnectionStatus(bool hasConnection);

    engine::Event<bool> OnConnectionStatusChanged;

    // A network interface other than loopback is up.
    static bool DeviceHasNetwork();

private:
    NetworkService& _network;
    GameUpdateProviderService& _updates;
    Reachability _reachability;
    bool _hasInternetConnection = false;
    float _shopCheckTime = 0;
    bool _isShopCheckActive = false;
    engine::Subscription _shopTick;
    engine::Subscription _shopCheck;
};

}  // namespace campfire
