#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Subscription.h"
#include "engine/routines/RoutineScheduler.h"
#include "ui/components/BaseObjectView.h"
#include "base/enums/eTutorials.h"

namespace engine {
class ComponentFields;
class SceneObject;
}  // namespace engine

namespace campfire {

class ITutorialProgress;
class IPoolService;
class MapSlimesModel;
class MapSoulsModel;
class Unit;

// Keeps one souls zone stocked: full at once when the map loads, one soul every half second
// after each respawn cooldown, emptied while slimes are about and filled again after them.
// Souls appear only once the player has been shown how to sell.
class SurvivorSoulZone : public BaseObjectView {
public:
    static void ReadFields(SurvivorSoulZone& c, const engine::ComponentFields& f);

    static constexpr int kSpawnBudget = 64;
    static constexpr float kRefillDelay = 0.5f;
    static constexpr float kScaleTime = 0.25f;

    const std::vector<Unit*>& Spawned() const { return _spawned; }
    bool HoldsRefillRoutine() const { return _refillHeld; }

    int _zoneID = 1;
    // Soul unit templates ("Templates/Soul").
    std::vector<std::string> _soulTemplates;
    // Where souls are placed: their world positions.
    std::vector<engine::SceneObject*> _spawnOrigins;

protected:
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void OnDestroy() override;

private:
    void InitSoulSpawner();
    void CheckSoulsAfterTutor(eTutorials tutorial);
    void CheckSoulsToSpawn();
    void CheckSoulsOnSlimes();
    bool SlimesAbout() const;
    void OnKilled(Unit* unit);
    Unit* SpawnUnit(const glm::vec3& position);
    glm::vec3 RandomOrigin() const;
    engine::Routine SpawnCooldownedSouls();
    void KillAllSlimes();
    void DestroyUnit(Unit* unit);
    void Release(Unit* unit);
    void Cleanup();

    MapSoulsModel* _souls = nullptr;
    ITutorialProgress* _tutorials = nullptr;
    MapSlimesModel* _slimes = nullptr;
    IPoolService* _pool = nullptr;
    std::vector<Unit*> _spawned;
    std::map<Unit*, engine::Subscription> _killTokens;
    engine::RoutineHandle _refill;
    bool _refillHeld = false;
    bool _warnedNoTemplate = false;
    engine::Subscription _cooldownEnded, _slimesChanged, _tutorialCompleted;
};

}  // namespace campfire
