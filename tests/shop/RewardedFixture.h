/*
 * Gives a test a bare runtime in which the rewarded-video context and the coroutine provider are
 * put in by separate calls, so the test itself picks when each appears. While the fixture lives,
 * its log sink collects lines of level Error in errors and drops the others. Service, Local and
 * Network resolve the service afresh on each call.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/services/CoroutineProviderService.h"
#include "engine/core/Runtime.h"
#include "engine/di/Binding.h"
#include "engine/di/ProcessRoot.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "shop/rewarded/IRVService.h"
#include "shop/rewarded/LocalRVService.h"
#include "shop/rewarded/RVServicesRootContext.h"

namespace campfire::test {

// A headless runtime with the rewarded-video context on a scene object. The coroutine
// provider is bound only after the service exists, as it may be in the game.
class RewardedFixture : public ::testing::Test {
protected:
    RewardedFixture() {
        // SetSink hands back the sink it replaces, kept for the destructor. The lambda holds this,
        // so it must be uninstalled before errors is destroyed; the destructor body runs ahead of
        // member destruction and ensures that.
        _previousSink = engine::log::SetSink([this](engine::log::Level level, std::string_view line) {
            if (level == engine::log::Level::Error) errors.emplace_back(line);
        });
    }
    ~RewardedFixture() override { engine::log::SetSink(std::move(_previousSink)); }

    void AddContext() { rt.Scenes().CreateObject("Root").AddComponent<RVServicesRootContext>(); }

    void BindRunner() {
        auto& runner = rt.Scenes().CreateObject("C").AddComponent<CoroutineProviderService>();
        engine::di::Binding b;
        b.kind = engine::di::Binding::Kind::Value;
        b.typeName = "CoroutineProviderService";
        b.instance = &runner;
        b.crossContext = true;
        rt.Injection().BindCross(engine::di::KeyOf<CoroutineProviderService>(), std::move(b));
    }

    IRVService& Service() { return rt.Injection().Get<IRVService>(); }
    // The cast throws std::bad_cast if another implementation is bound.
    LocalRVService& Local() { return dynamic_cast<LocalRVService&>(Service()); }
    LocalAdNetwork& Network() { return Local().Network(); }

    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) rt.Tick(16667);
    }

    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1}};
    std::vector<std::string> errors;

private:
    engine::log::Sink _previousSink;
};

}  // namespace campfire::test
