#pragma once

#include <memory>
#include <string>

#include "engine/routines/Routine.h"
#include "units/enemies/AEnemySpawner.h"

namespace campfire {

// Always the same enemy template; after each death it asks every 2 s whether the zone has
// room and the enemy's cooldown is over, and spawns when both allow it.
class StaticEnemySpawner : public AEnemySpawner {
public:
    static constexpr float kWatchInterval = 2.f;

    static void ReadFields(StaticEnemySpawner& c, const engine::ComponentFields& f);

    std::shared_ptr<const engine::Template> UnitToSpawn() override;
    void Despawn() override;

    bool IsWatching() const { return static_cast<bool>(_watcher); }

    // A template of content/Templates.
    std::string _unitTemplate;

protected:
    void Start() override;

private:
    void StartWatcher();
    engine::Routine RespawnWatcher();

    engine::RoutineHandle _watcher;
};

}  // namespace campfire
