#pragma once

#include <memory>

#include "core/configs/AssetConfigRegistry.h"
#include "core/configs/ConfigsProviderService.h"
#include "engine/core/Runtime.h"
#include "engine/di/ProcessRoot.h"
#include "units/animation/AnimatorControllers.h"

// What a unit made outside the game's bindings asks for when it is initialised: the animator
// controllers and the configurations of the runtime's content.
inline void BindUnitLookups(engine::Runtime& rt) {
    auto controllers = std::make_shared<campfire::AnimatorControllers>(&rt.GetAssets());
    rt.Injection().BindValue<campfire::AnimatorControllers>(*controllers, controllers);
    auto configs = std::make_shared<campfire::ConfigsProviderService>(rt.GetAssets(), campfire::AssetConfigRegistry::Standard());
    rt.Injection().BindValue<campfire::ConfigsProviderService>(*configs, configs);
}
