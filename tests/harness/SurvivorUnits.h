#pragma once

#include <gtest/gtest.h>

#include "survivors/Survivor.h"
#include "survivors/SurvivorsModel.h"
#include "survivors/commands/SurvivorAssignSignal.h"
#include "tests/harness/TestGame.h"
#include "units/core/Unit.h"
#include "units/core/UnitControllers.h"
#include "units/core/UnitInfo.h"
#include "units/core/UnitsModel.h"
#include "units/survivor/UnitResourcesSurvivor.h"
#include "world/resources/RawResource.h"
#include "world/resources/ResourcesModel.h"

// Survivor units of a whole game, found and driven as the player's commands do.
namespace campfire::testing {

inline Unit* SurvivorUnit(TestGame& game, int id) {
    for (Unit* u : game.Model<UnitsModel>().GetUnitsWithType(eUnitType::Survivor))
        if (u->ConfigID == id) return u;
    return nullptr;
}

inline UnitResourcesSurvivor* LoadOf(Unit* unit) {
    return unit ? dynamic_cast<UnitResourcesSurvivor*>(unit->Controllers().Resources) : nullptr;
}

inline bool Gathering(Unit* unit) {
    auto* load = LoadOf(unit);
    return load && load->IsCollectingResource();
}

// Through the assign signal, as the management window does.
inline void AssignSurvivor(TestGame& game, int id, eResourceItem resource) {
    auto* survivor = game.Model<SurvivorsModel>().GetSurvivor(id);
    auto* raw = game.Model<ResourcesModel>().GetRawResource(resource);
    ASSERT_TRUE(survivor && raw);
    game.Signal<SurvivorAssignSignal>(survivor, raw);
}

// Frames until `done` holds or `seconds` of game time passed; false on the time-out.
template <class F>
bool AdvanceUntil(TestGame& game, double seconds, F done) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
        if (done()) return true;
        game.Frame();
    }
    return done();
}

}  // namespace campfire::testing
