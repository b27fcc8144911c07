#pragma once

#include "engine/core/Subscription.h"

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/anim/Tween.h"
#include "engine/routines/Routine.h"
#include "world/deposits/ADepositTips.h"

namespace engine {
class ComponentFields;
class SceneObject;
}  // namespace engine

namespace campfire {

class MapSlimesModel;
class Unit;

// Leaves a survivor's soul beside its emptied deposit for the player to tap. The soul hides
// while slimes are about and comes back when they are gone.
class DepositDefaultTips : public ADepositTips {
public:
    static void ReadFields(DepositDefaultTips& c, const engine::ComponentFields& f);

    // Deposit souls always count against this zone of the souls model.
    static constexpr int ZONE_ID = 0;
    static constexpr int kSpawnFrames = 3;
    static constexpr float kNavSearch = 3.f;
    static constexpr float kScaleTime = 0.25f;

    void Init(BasicResourceDeposit* deposit) override;
    void Dispose() override;
    void TryTriggerTipSpawn() override { SpawnSoulTip(); }

    void SpawnSoulTip();
    void CheckSoulsOnSlimes();
    void TryKillSlime();

    Unit* ActiveSoul() const { return _activeSoul; }
    bool HadSlime() const { return _hadSlime; }
    bool IsSpawning() const { return static_cast<bool>(_spawnRoutine); }

    engine::SceneObject* _tipSpawnPoint = nullptr;

protected:
    void Inject(engine::di::Injector& injector) override;

private:
    engine::Routine SpawnRoutine();
    Unit* SpawnUnit(glm::vec3 position);
    void OnKilled(Unit* unit);
    void ReleaseSoul(bool unregister);

    MapSlimesModel* _slimes = nullptr;
    Unit* _activeSoul = nullptr;
    bool _hadSlime = false;
    engine::Subscription _slimesToken, _killedToken;
    engine::RoutineHandle _spawnRoutine;
    engine::anim::Tween _growTween, _shrinkTween;
};

}  // namespace campfire
