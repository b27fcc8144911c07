#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/routines/Routine.h"
#include "ui/components/BaseObjectView.h"

namespace campfire {

class IPoolService;
class ITutorialProgress;
class MapFacilitiesModel;
class Survivor;
class SurvivorsModel;
class Unit;
class UnitsModel;

// Puts a walking unit on the map for every survivor free to act: all of them at the campfire
// once it stands when the map loads, and later each one unlocked without a castaway's show
// (the castaways freed by the campfire's light turn into units by themselves). A survivor never
// gets a second unit. The units go back to the pool with the map.
class SurvivorUnitsSpawner : public BaseObjectView {
public:
    static constexpr const char* kTemplatePrefix = "Survivor_";

    // The unit of that survivor now on the map, or null.
    Unit* FindUnit(std::int32_t survivorId) const;
    // Spawns it at the campfire unless it has a unit already; null when it cannot.
    Unit* Spawn(std::int32_t survivorId);
    const std::vector<Unit*>& SpawnedUnits() const { return _spawned; }

protected:
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine SpawnAllWhenCampfireStands();
    engine::Routine SpawnIfFreeNextFrame(std::int32_t survivorId);

    SurvivorsModel* _survivors = nullptr;
    UnitsModel* _units = nullptr;
    MapFacilitiesModel* _facilities = nullptr;
    IPoolService* _pool = nullptr;
    ITutorialProgress* _tutorials = nullptr;
    std::vector<Unit*> _spawned;
    engine::Subscription _unlockToken;
};

}  // namespace campfire
