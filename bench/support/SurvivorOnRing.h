#pragma once

#include <cmath>
#include <string>

#include <glm/glm.hpp>

#include "core/pools/IPoolService.h"
#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "units/core/Unit.h"

// A unit of survivor template `id` at the i-th place of a ring of 4 m round `centre`, on the
// navmesh (the same places every run), sharing its survivor's record as a second unit would.
// Null with `error` empty where the ring has no ground; null with `error` set when the template fails.
inline campfire::Unit* SurvivorOnRing(engine::Runtime& rt, campfire::IPoolService& pool, glm::vec3 centre, int i, int id, std::string& error) {
    const float a = static_cast<float>(i) * 0.7f;
    const auto at = engine::nav::NavWorld::Of(rt).Mesh().NearestPoint(centre + glm::vec3(std::cos(a) * 4.f, 0.f, std::sin(a) * 4.f), 3.f);
    if (!at) return nullptr;
    auto tmpl = rt.GetAssets().LoadTemplate("Templates", "Survivor_" + std::to_string(id));
    if (!tmpl) {
        error = "no template for survivor " + std::to_string(id);
        return nullptr;
    }
    auto& object = pool.GetOrCreateObject(tmpl, true);
    auto* unit = object.GetComponent<campfire::Unit>();
    if (!unit) {
        error = "a survivor template without a unit";
        return nullptr;
    }
    object.GetTransform().SetPosition(*at);
    unit->InitUnit();
    return unit;
}
