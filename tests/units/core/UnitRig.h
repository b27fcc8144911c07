#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/configs/AssetConfigRegistry.h"
#include "core/configs/ConfigsProviderService.h"
#include "engine/core/Runtime.h"
#include "engine/di/ProcessRoot.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/ScratchFolder.h"
#include "units/animation/AnimatorControllers.h"
#include "units/core/Unit.h"
#include "units/core/UnitsModel.h"

namespace campfire::unit_testing {

// A bare runtime with a units registry: units made in code, frames of 1/60 s.
struct UnitRig : ::testing::Test {
    testsupport::ScratchFolder scratch;
    std::unique_ptr<engine::Runtime> rt =
        std::make_unique<engine::Runtime>(engine::RuntimeOptions{.contentRoot = scratch.Path(), .seed = 3, .workerThreads = 1});
    UnitsModel* units = nullptr;

    UnitRig() {
        auto model = std::make_shared<UnitsModel>();
        units = model.get();
        rt->Injection().BindValue<UnitsModel>(*model, model);
        auto controllers = std::make_shared<AnimatorControllers>(&rt->GetAssets());
        rt->Injection().BindValue<AnimatorControllers>(*controllers, controllers);
        // The scratch content holds no configurations: a unit made here reads none.
        auto configs = std::make_shared<ConfigsProviderService>(rt->GetAssets(), AssetConfigRegistry::Standard());
        rt->Injection().BindValue<ConfigsProviderService>(*configs, configs);
    }

    // Fields first, as a template sets them, then enabled unless told not to.
    Unit& Make(eUnitType type, int config, glm::vec3 at = glm::vec3(0.f), bool enable = true, const std::string& name = "Walker") {
        auto& o = rt->Scenes().CreateObject(name);
        o.SetActive(false);
        o.GetTransform().SetPosition(at);
        auto& u = o.AddComponent<Unit>();
        u.UnitType = type;
        u.ConfigID = config;
        if (enable) o.SetActive(true);
        return u;
    }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) rt->Tick(16667);
    }
    bool Registered(Unit& u) const {
        const auto all = units->RegisteredUnits();
        return std::find(all->begin(), all->end(), &u) != all->end();
    }
};

}  // namespace campfire::unit_testing
