#pragma once

#include "base/enums/ePickaxeLocations.h"
#include "engine/core/Subscription.h"
#include "ui/components/BaseObjectView.h"

namespace engine {
class ComponentFields;
class SceneObject;
}  // namespace engine

namespace campfire {

class ConfigsProviderService;
class IPoolService;
class PickaxeAssetsConfig;
class PickaxeBossUpdateSignal;
class PickaxeLootObstackle;
class PickaxeMap;
class PickaxeModel;
class Unit;

// The expedition scene's director: the hero jogs on the spot while the scenery scrolls towards
// it; a loot run slides the obstacle in from ahead, a boss fight the boss.
class PickaxeModeController : public BaseObjectView {
public:
    static constexpr float kLootAhead = 20.f;
    static constexpr float kBossAhead = 15.f;
    static constexpr float kTargetDelta = 0.05f;
    static constexpr float kParkedY = -50.f;

    float _speedMod = 1.5f;
    engine::SceneObject* _visualsRoot = nullptr;
    engine::SceneObject* _enemyRoot = nullptr;
    engine::SceneObject* _lootRoot = nullptr;
    Unit* _player = nullptr;

    void ReadFields(const engine::ComponentFields& fields);

    PickaxeMap* Map() const { return _map; }
    PickaxeLootObstackle* Loot() const { return _loot; }
    Unit* Enemy() const { return _enemy; }
    ePickaxeLocations CurrentLocation() const { return _currentLocation; }

    void OnModeUpdated();
    void OnBossVictory();
    void OnBossDead(Unit* unit);
    void StartLootReward() {}
    void StartBossFinishStage() {}

protected:
    void Inject(engine::di::Injector& injector) override;
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void SetVisual();
    void UpdateVisuals();
    void StartMode();
    void TryStartIdle();
    void TryStartLoot();
    void TryStartBoss();
    void TryStartSpawnBoss();
    // A pooled boss for the current index, under the enemy root; null when none can be made.
    Unit* SpawnBoss();
    void TakeBoss(Unit* boss);
    void ReleaseFinishedBoss();
    // Moves a root towards the hero by at most delta; true when it still had more than the hold.
    bool Approach(engine::SceneObject* root, float gap, float delta);

    ConfigsProviderService* _configs = nullptr;
    IPoolService* _pool = nullptr;
    PickaxeModel* _pickaxe = nullptr;
    PickaxeBossUpdateSignal* _bossUpdate = nullptr;
    const PickaxeAssetsConfig* _pickaxeAssets = nullptr;
    ePickaxeLocations _currentLocation = ePickaxeLocations::Undefined;
    engine::SceneObject* _mapObject = nullptr;
    engine::SceneObject* _lootObject = nullptr;
    PickaxeMap* _map = nullptr;
    PickaxeLootObstackle* _loot = nullptr;
    Unit* _enemy = nullptr;
    // A boss whose fight is over, still playing its end before it goes back to the pool.
    Unit* _leaving = nullptr;
    bool _started = false;
    engine::Subscription _modeUpdated;
    engine::Subscription _victory;
    engine::Subscription _enemyKilled;
    engine::Subscription _leavingKilled;
};

}  // namespace campfire
