#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "core/connectivity/RequestStatus.h"
#include "core/connectivity/RequestTimeState.h"
#include "engine/di/Injector.h"

namespace engine::platform {
class HttpRequest;
class Ping;
}  // namespace engine::platform

namespace campfire {

class GameUpdateProviderService;
class ServerTimeUpdatedSignal;

// The internet probe: a ping to a public name server and, when that fails, a GET of a public
// web page. One probe runs at a time; every caller waiting when it ends gets its one result.
// Driven by the unscaled tick; never blocks a frame. It also reads the time a web server's
// "Date" header gives, the same way: one request at a time, every caller gets its answer.
class NetworkService {
public:
    using PingCallback = std::function<void(RequestStatus)>;
    using TimeCallback = std::function<void(RequestStatus, engine::Clock::TimePoint)>;
    using PingFactory = std::function<std::unique_ptr<engine::platform::Ping>(const std::string& address)>;

    struct Options {
        std::string publicDnsServer;
        std::string publicRequestPage;
        float pingTimeoutSeconds = 5.0f;
        double requestTimeoutSeconds = 5.0;
        PingFactory makePing;  // empty: a real ICMP echo
        engine::Clock* clock = nullptr;                      // the device's clock; null: the system's
        ServerTimeUpdatedSignal* serverTimeUpdated = nullptr;  // told after every server-time request
    };

    // A server time further than this from the device's clock is no answer.
    static constexpr auto kMostTrustedClockGap = std::chrono::hours(24 * 366);

    static constexpr float PING_TIMEOUT_IN_SEC = 5.0f;

    // The addresses come from the ConnectivityConfig asset configuration.
    explicit NetworkService(engine::di::Injector& injector);
    NetworkService(GameUpdateProviderService& updates, Options options);
    ~NetworkService();
    NetworkService(const NetworkService&) = delete;
    NetworkService& operator=(const NetworkService&) = delete;

    // `identity` names the caller: a caller already waiting is not added twice.
    void Ping(PingCallback callback, const void* identity = nullptr);
    // The same, for a caller that may go before the answer: dropped with the subscription.
    engine::Subscription PingWhileHeld(PingCallback callback);
    bool IsPingActive() const { return _isPingActive; }
    // The time a web server gives: Success with it, or Error with the minimum time point.
    void RequestServerTime(TimeCallback callback, const void* identity = nullptr);
    bool IsRequestServerTimeActive() const { return _isRequestServerTimeActive; }
    // The last server-time request's answer; the default before the first.
    const RequestTimeState& LastTimeUpdate() const { return _lastTimeUpdate; }
    const Options& Settings() const { return _options; }

private:
    enum class Phase { Idle, Pinging, WaitFrame, Requesting };
    enum class TimePhase { Idle, FirstRequest, WaitFrame, SecondRequest };
    struct Waiting {
        PingCallback callback;
        const void* identity;
        std::uint64_t held = 0;  // the subscription that drops it; 0 for none
    };
    void Drop(std::uint64_t held);

    struct TimeWaiting {
        TimeCallback callback;
        const void* identity;
    };

    void Tick(float unscaledDelta);
    void TickPing(float unscaledDelta);
    void TickServerTime();
    void Finish(bool success);
    void FinishServerTime(const engine::platform::HttpRequest* last);
    void WatchTicks();
    std::unique_ptr<engine::platform::HttpRequest> Get(const std::string& url) const;
    engine::Clock::TimePoint Now() const;

    GameUpdateProviderService& _updates;
    Options _options;
    std::vector<Waiting> _pingCallback;
    std::vector<Waiting> _answering;  // the callbacks being called by Finish
    std::uint64_t _nextHeld = 1;
    Phase _phase = Phase::Idle;
    bool _isPingActive = false;
    float _pingElapsed = 0;
    std::unique_ptr<engine::platform::Ping> _ping;
    std::unique_ptr<engine::platform::HttpRequest> _request;
    engine::Subscription _tick;
    bool _warnedNoIcmp = false;
    std::vector<TimeWaiting> _timeCallback;
    TimePhase _timePhase = TimePhase::Idle;
    bool _isRequestServerTimeActive = false;
    std::unique_ptr<engine::platform::HttpRequest> _timeRequest;
    RequestTimeState _lastTimeUpdate;
    bool _saidNoServerTime = false;  // once until an answer comes again
    // Owns nothing; subscriptions watch it to end quietly once the service is gone.
    std::shared_ptr<NetworkService> _self{this, [](NetworkService*) {}};
};

}  // namespace campfire
