#include "core/connectivity/NetworkService.h"

#include <algorithm>
#include <exception>

#include "core/configs/ConfigsProviderService.h"
#include "core/connectivity/ConnectivityConfig.h"
#include "core/services/GameUpdateProviderService.h"
#include "engine/log/Log.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/Ping.h"

namespace campfire {

namespace {

NetworkService::Options OptionsFrom(engine::di::Injector& injector) {
    ConnectivityConfig defaults;
    const ConnectivityConfig* config = nullptr;
    // None before the configurations exist: the default addresses, with a warning.
    if (auto* provider = injector.TryGet<ConfigsProviderService>()) config = provider->Get<ConnectivityConfig>();
    if (!config) {
        engine::log::Warning("NETWORK :: no ConnectivityConfig among the asset configurations; probing the default addresses");
        config = &defaults;
    }
    NetworkService::Options o;
    o.publicDnsServer = config->PublicDnsServer;
    o.publicRequestPage = config->PublicRequestPage;
    return o;
}

}  // namespace

NetworkService::NetworkService(engine::di::Injector& injector)
    : NetworkService(injector.Get<GameUpdateProviderService>(), OptionsFrom(injector)) {}

NetworkService::NetworkService(GameUpdateProviderService& updates, Options options)
    : _updates(updates), _options(std::move(options)) {
    if (!_options.makePing)
        _options.makePing = [](const std::string& address) { return std::make_unique<engine::platform::Ping>(address); };
}

NetworkService::~NetworkService() = default;

engine::Subscription NetworkService::PingWhileHeld(PingCallback callback) {
    const std::uint64_t held = _nextHeld++;
    Ping(std::move(callback));
    _pingCallback.back().held = held;
    return {std::weak_ptr<void>(_self), [](void* s, std::uint64_t h) { static_cast<NetworkService*>(s)->Drop(h); }, held};
}

void NetworkService::Drop(std::uint64_t held) {
    for (auto* list : {&_pingCallback, &_answering})
        for (auto& w : *list)
            if (w.held == held) w.callback = nullptr;
}

void NetworkService::Ping(PingCallback callback, const void* identity) {
    const bool waiting = identity && std::any_of(_pingCallback.begin(), _pingCallback.end(),
                                                 [identity](const Waiting& w) { return w.identity == identity; });
    if (!waiting) _pingCallback.push_back({std::move(callback), identity});
    if (_isPingActive) return;
    _isPingActive = true;
    _phase = Phase::Pinging;
    _pingElapsed = 0;
    _ping = _options.makePing(_options.publicDnsServer);
    if (!_ping->Supported() && !_warnedNoIcmp) {
        _warnedNoIcmp = true;
        engine::log::Warning("NETWORK :: " + _ping->Error() + "; the connection is checked by the web request alone");
    }
    // The 5 s count real time: a probe started under a paused game must still give up.
    if (!_tick) _tick = _updates.EveryFrameUnscaled([this](float) { Tick(_updates.RealDeltaTime()); });
}

void NetworkService::Tick(float unscaledDelta) {
    switch (_phase) {
        case Phase::Idle: return;
        case Phase::Pinging:
            _ping->Poll();
            if (_ping->IsDone() && _ping->Time() >= 0) {
                _ping.reset();
                Finish(true);
                return;
            }
            _pingElapsed += unscaledDelta;
            if (_ping->IsDone() || _pingElapsed > _options.pingTimeoutSeconds) {
                _ping.reset();
                _phase = Phase::WaitFrame;
            }
            return;
        case Phase::WaitFrame:
            _request = std::make_unique<engine::platform::HttpRequest>(
                _options.publicRequestPage,
                engine::platform::HttpRequest::Options{.timeoutSeconds = _options.requestTimeoutSeconds, .maxRedirects = 0});
            _phase = Phase::Requesting;
            return;
        case Phase::Requesting: {
            _request->Poll();
            if (!_request->IsDone()) return;
            const long status = _request->Status();
            _request.reset();
            // A redirect answer means a web server answered: online.
            Finish(status == 200 || status == 302);
            return;
        }
    }
}

void NetworkService::Finish(bool success) {
    _phase = Phase::Idle;
    _isPingActive = false;
    _tick.Reset();
    _answering = std::move(_pingCallback);
    _pingCallback.clear();
    const RequestStatus status = success ? RequestStatus::Success : RequestStatus::Error;
    // By index and by copy: a callback may drop a later one, or ask for a new ping.
    for (std::size_t i = 0; i < _answering.size(); ++i) {
        auto callback = _answering[i].callback;
        if (!callback) continue;
        try {
            callback(status);
        } catch (const std::exception& e) {
            engine::log::Error(std::string("NETWORK :: a connectivity callback failed: ") + e.what());
        } catch (...) {
            engine::log::Error("NETWORK :: a connectivity callback failed");
        }
    }
    _answering.clear();
}

}  // namespace campfire
