/*
 * Runs two small state machines from one unscaled tick: the connectivity probe (ping, then web
 * page) and the server-time request (name server, then web page). A call queues its callback and
 * starts the machine if it is idle; callers arriving meanwhile join the running one. Ticks poll
 * without blocking until a result is known, then the waiting list is moved out and answered with
 * that single result. Active flags and phases are cleared before callbacks run, so a callback may
 * start a new request. The tick subscription is dropped once both machines are idle.
 */
#include "core/connectivity/NetworkService.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>

#include "core/configs/ConfigsProviderService.h"
#include "core/connectivity/ConnectivityConfig.h"
#include "core/connectivity/ServerTimeUpdatedSignal.h"
#include "base/utils/DateTime.h"
#include "core/services/GameUpdateProviderService.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/Ping.h"

namespace campfire {

namespace {

NetworkService::Options OptionsFrom(engine::di::Injector& injector) {
    // Declared outside the fallback branch because config may point at it until the addresses are
    // copied below.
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
    o.serverTimeUpdated = injector.TryGet<ServerTimeUpdatedSignal>();
    return o;
}

// An HTTP date, "Wed, 30 Dec 2026 08:00:00 GMT"; nullopt for anything else.
std::optional<engine::Clock::TimePoint> ParseHttpDate(const std::string& text) {
    static constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The field widths in the format match these buffers: three characters and the terminator.
    char weekday[4] = {}, month[4] = {}, zone[4] = {};
    int day = 0, year = 0, hour = 0, minute = 0, second = 0, used = 0;
    // The %n is not counted among the 8 conversions; it stores how many characters were read, so
    // trailing text after the zone makes the lengths differ and the header is refused.
    if (std::sscanf(text.c_str(), "%3[A-Za-z], %2d %3[A-Za-z] %4d %2d:%2d:%2d %3[A-Z]%n", weekday, &day, month, &year, &hour,
                    &minute, &second, zone, &used) != 8 ||
        static_cast<std::size_t>(used) != text.size() || std::strcmp(zone, "GMT") != 0)
        return std::nullopt;
    const auto m = std::find_if(kMonths.begin(), kMonths.end(), [&](const char* name) { return std::strcmp(name, month) == 0; });
    if (m == kMonths.end()) return std::nullopt;
    // The array index is zero-based, so "Dec" at index 11 becomes month 12.
    const auto date = DateTime::Make(year, static_cast<std::int32_t>(m - kMonths.begin()) + 1, day, hour, minute, second);
    if (!date) return std::nullopt;
    return engine::Clock::TimePoint(std::chrono::duration_cast<engine::Clock::Duration>(date->ToSysSeconds().time_since_epoch()));
}

}  // namespace

NetworkService::NetworkService(engine::di::Injector& injector)
    : NetworkService(injector.Get<GameUpdateProviderService>(), OptionsFrom(injector)) {
    // OptionsFrom leaves the clock null; this makes Now() read the runtime's wall clock instead of
    // the system's.
    _options.clock = &_updates.GetRuntime().WallClock();
}

NetworkService::NetworkService(GameUpdateProviderService& updates, Options options)
    : _updates(updates), _options(std::move(options)) {
    if (!_options.makePing)
        _options.makePing = [](const std::string& address) { return std::make_unique<engine::platform::Ping>(address); };
}

NetworkService::~NetworkService() = default;

engine::Subscription NetworkService::PingWhileHeld(PingCallback callback) {
    const std::uint64_t held = _nextHeld++;
    Ping(std::move(callback));
    // Ping got no identity, so it cannot have merged this caller with a waiting one: the last
    // entry is the one just added. Numbers start at 1, which keeps 0 free for entries without a
    // subscription.
    _pingCallback.back().held = held;
    return {std::weak_ptr<void>(_self), [](void* s, std::uint64_t h) { static_cast<NetworkService*>(s)->Drop(h); }, held};
}

// Empties the callback rather than erasing the entry, because Finish may be walking _answering by
// index at that moment. The probe itself goes on, and Finish skips the empty entry.
void NetworkService::Drop(std::uint64_t held) {
    for (auto* list : {&_pingCallback, &_answering})
        for (auto& w : *list)
            if (w.held == held) w.callback = nullptr;
}

// A caller whose identity is already waiting keeps its first callback, and the new one is
// discarded; a null identity is not compared. If a probe is running, the caller shares its result:
// three callers during one probe cause one ping and get three answers.
void NetworkService::Ping(PingCallback callback, const void* identity) {
    const bool waiting = identity && std::any_of(_pingCallback.begin(), _pingCallback.end(),
                                                 [identity](const Waiting& w) { return w.identity == identity; });
    if (!waiting) _pingCallback.push_back({std::move(callback), identity});
    if (_isPingActive) return;
    _isPingActive = true;
    _phase = Phase::Pinging;
    _pingElapsed = 0;
    _ping = _options.makePing(_options.publicDnsServer);
    // An unsupported ping still enters the Pinging phase; TickPing moves on to the web page once
    // it reports done or the timeout passes.
    if (!_ping->Supported() && !_warnedNoIcmp) {
        _warnedNoIcmp = true;
        engine::log::Warning("NETWORK :: " + _ping->Error() + "; the connection is checked by the web request alone");
    }
    WatchTicks();
}

void NetworkService::WatchTicks() {
    // The 5 s count real time: a probe started under a paused game must still give up.
    if (!_tick) _tick = _updates.EveryFrameUnscaled([this](float) { Tick(_updates.RealDeltaTime()); });
}

void NetworkService::Tick(float unscaledDelta) {
    TickPing(unscaledDelta);
    TickServerTime();
    // Checked after both steps, since a callback run inside them may have started a new request
    // that still needs the tick.
    if (_phase == Phase::Idle && _timePhase == TimePhase::Idle) _tick.Reset();
}

// Redirects are not followed, so a 302 reaches the status checks as it is and the Date header is
// that of the server first asked.
std::unique_ptr<engine::platform::HttpRequest> NetworkService::Get(const std::string& url) const {
    return std::make_unique<engine::platform::HttpRequest>(
        url, engine::platform::HttpRequest::Options{.timeoutSeconds = _options.requestTimeoutSeconds, .maxRedirects = 0});
}

engine::Clock::TimePoint NetworkService::Now() const {
    return _options.clock ? _options.clock->Now() : std::chrono::system_clock::now();
}

void NetworkService::TickPing(float unscaledDelta) {
    switch (_phase) {
        case Phase::Idle: return;
        case Phase::Pinging:
            _ping->Poll();
            // Success is tested before this frame's time is added, so a reply noticed after a
            // single 6 s frame still counts.
            if (_ping->IsDone() && _ping->Time() >= 0) {
                // Released before Finish: a callback may call Ping, which stores a new object in
                // this same member.
                _ping.reset();
                Finish(true);
                return;
            }
            _pingElapsed += unscaledDelta;
            // A ping that is done with a negative time has failed and does not wait for the
            // timeout. The comparison is strict: with a 5 s limit and frames of 0.5 s, the tenth
            // tick reaches 5.0 and waits, and the eleventh gives up.
            if (_ping->IsDone() || _pingElapsed > _options.pingTimeoutSeconds) {
                _ping.reset();
                _phase = Phase::WaitFrame;
            }
            return;
        case Phase::WaitFrame:
            // Created one tick after the ping ended and first polled on the tick after this.
            _request = Get(_options.publicRequestPage);
            _phase = Phase::Requesting;
            return;
        case Phase::Requesting: {
            _request->Poll();
            if (!_request->IsDone()) return;
            // Read before the reset, which destroys the response.
            const long status = _request->Status();
            _request.reset();
            // A redirect answer means a web server answered: online.
            Finish(status == 200 || status == 302);
            return;
        }
    }
}

void NetworkService::Finish(bool success) {
    // The state is cleared and the list moved out before any callback runs, so a Ping made by a
    // callback starts a fresh probe with its own list.
    _phase = Phase::Idle;
    _isPingActive = false;
    _answering = std::move(_pingCallback);
    _pingCallback.clear();
    const RequestStatus status = success ? RequestStatus::Success : RequestStatus::Error;
    // By index and by copy: a callback may drop a later one, or ask for a new ping.
    for (std::size_t i = 0; i < _answering.size(); ++i) {
        // The copy also keeps the function alive if the callback drops its own subscription while
        // it runs.
        auto callback = _answering[i].callback;
        if (!callback) continue;
        // A throwing callback is logged and the remaining callers still get their answer.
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

// Queues and merges callers as Ping does, but has no subscription to drop one: what a callback
// captures must live until the answer.
void NetworkService::RequestServerTime(TimeCallback callback, const void* identity) {
    const bool waiting = identity && std::any_of(_timeCallback.begin(), _timeCallback.end(),
                                                 [identity](const TimeWaiting& w) { return w.identity == identity; });
    if (!waiting) _timeCallback.push_back({std::move(callback), identity});
    if (_isRequestServerTimeActive) return;
    _isRequestServerTimeActive = true;
    // The name server first; one that is no address (the tests' overlay) is skipped.
    if (_options.publicDnsServer.empty()) {
        _timePhase = TimePhase::WaitFrame;
    } else {
        _timeRequest = Get(_options.publicDnsServer);
        _timePhase = TimePhase::FirstRequest;
    }
    WatchTicks();
}

void NetworkService::TickServerTime() {
    switch (_timePhase) {
        case TimePhase::Idle: return;
        case TimePhase::FirstRequest: {
            _timeRequest->Poll();
            if (!_timeRequest->IsDone()) return;
            const long status = _timeRequest->Status();
            // The status alone decides whether the web page is tried. A 200 or 302 with an
            // unreadable Date ends the request as an error.
            if (status == 200 || status == 302) {
                // The local owner keeps the response readable during FinishServerTime while the
                // member is already free for a request started by a callback.
                auto done = std::move(_timeRequest);
                FinishServerTime(done.get());
                return;
            }
            _timeRequest.reset();
            _timePhase = TimePhase::WaitFrame;
            return;
        }
        case TimePhase::WaitFrame:
            _timeRequest = Get(_options.publicRequestPage);
            _timePhase = TimePhase::SecondRequest;
            return;
        case TimePhase::SecondRequest: {
            // There is no further fallback: whatever this request brings, failure included, is the
            // final answer.
            _timeRequest->Poll();
            if (!_timeRequest->IsDone()) return;
            auto done = std::move(_timeRequest);
            FinishServerTime(done.get());
            return;
        }
    }
}

void NetworkService::FinishServerTime(const engine::platform::HttpRequest* last) {
    _timePhase = TimePhase::Idle;
    _isRequestServerTimeActive = false;
    // Taken once, before the callbacks, so the gap check and the stored state use the same local
    // time however long the callbacks take.
    const engine::Clock::TimePoint local = Now();
    const long status = last ? last->Status() : 0;
    const bool answered = status == 200 || status == 302;
    const std::string header = last ? last->Header("Date") : std::string();
    std::optional<engine::Clock::TimePoint> server = ParseHttpDate(header);
    std::string trouble;
    if (!answered) {
        trouble = last && !last->Error().empty() ? last->Error() : "status " + std::to_string(status);
    } else if (!server) {
        trouble = header.empty() ? "no Date header" : "a Date header that is no time: \"" + header.substr(0, 64) + "\"";
    } else if (*server - local > kMostTrustedClockGap || local - *server > kMostTrustedClockGap) {
        // A clock years away is a broken server or proxy, not the time.
        trouble = "a Date header more than a year from the device's clock: \"" + header + "\"";
        // With the value gone, success is false below. The limit is 24 * 366 = 8784 hours in
        // either direction: a header 400 days off is refused, one 300 days off is kept.
        server.reset();
    }
    const bool success = answered && server;
    if (success) {
        _saidNoServerTime = false;
    } else {
        // Warns once per run of failures; a success clears the flag, so the next failure is logged
        // again.
        if (!_saidNoServerTime)
            engine::log::Warning("NETWORK :: no server time (" + trouble + "); the device's clock stands");
        _saidNoServerTime = true;
        if (!answered) server.reset();
    }
    const engine::Clock::TimePoint serverTime = success ? *server : engine::Clock::TimePoint::min();
    auto answering = std::move(_timeCallback);
    _timeCallback.clear();
    const RequestStatus result = success ? RequestStatus::Success : RequestStatus::Error;
    // A request made by a callback goes into the emptied member list, not this local one, so the
    // iteration stays valid.
    for (auto& waiting : answering) {
        if (!waiting.callback) continue;
        try {
            waiting.callback(result, serverTime);
        } catch (const std::exception& e) {
            engine::log::Error(std::string("NETWORK :: a server-time callback failed: ") + e.what());
        } catch (...) {
            engine::log::Error("NETWORK :: a server-time callback failed");
        }
    }
    // Stored after the callbacks, so LastTimeUpdate() read inside one still gives the previous
    // answer; listeners of the signal see the new one.
    _lastTimeUpdate = RequestTimeState{local, serverTime};
    if (_options.serverTimeUpdated) _options.serverTimeUpdated->Dispatch(_lastTimeUpdate);
}

}  // namespace campfire
