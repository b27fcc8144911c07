/*
 * Answers analytics calls from a script that callers can change, and appends events to a log. Each
 * request is wrapped in a closure that either runs at once or, when the script's answers flag is
 * false, is kept in _heldBack.
 */
#include "engine/platform/LocalAnalyticsService.h"

#include <random>

namespace engine::platform {

namespace {
// 32 hex digits, four random bits each, make a 128-bit id.
std::string RandomId() {
    std::random_device device;
    std::uniform_int_distribution<int> hex(0, 15);
    std::string id;
    for (int i = 0; i < 32; ++i) id += "0123456789abcdef"[hex(device)];
    return id;
}
}  // namespace

LocalAnalyticsService::LocalAnalyticsService(std::filesystem::path eventLogFile) : _log(std::move(eventLogFile)) {}

void LocalAnalyticsService::CheckAndFixDependencies(std::function<void(const std::string&)> done) {
    auto answer = [this, done = std::move(done)] {
        if (done) done(_script.dependencyStatus);
    };
    if (_script.answers) answer();
    else _heldBack.push_back(std::move(answer));
}

void LocalAnalyticsService::GetAnalyticsInstanceId(std::function<void(bool, const std::string&)> done) {
    // The id is stored in the script, so later calls return the same one; none is generated when
    // the request is scripted not to complete.
    if (_script.instanceId.empty() && _script.instanceIdCompleted) _script.instanceId = RandomId();
    auto answer = [this, done = std::move(done)] {
        if (done) done(_script.instanceIdCompleted, _script.instanceId);
    };
    if (_script.answers) answer();
    else _heldBack.push_back(std::move(answer));
}

void LocalAnalyticsService::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    _log.Append("analytics", name, parameters);
}

}  // namespace engine::platform
