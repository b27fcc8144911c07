/*
 * Init sets the scripted outcome before calling done, so the callback already sees it; a held-back
 * answer leaves _initialized unchanged.
 */
#include "engine/platform/LocalSocialSdk.h"

namespace engine::platform {

void LocalSocialSdk::Init(std::function<void()> done) {
    auto answer = [this, done = std::move(done)] {
        _initialized = initializes;
        if (done) done();
    };
    if (answers) answer();
    else _heldBack.push_back(std::move(answer));
}

void LocalSocialSdk::ActivateApp() { _log.Append("social", "activate_app", AnalyticsParameters{}); }

}  // namespace engine::platform
