/*
 * Runs the expedition scene around the hero: LateUpdate slides the obstacle, the boss and the
 * scenery towards it. Start builds the location's visuals and enters the current mode; after that
 * the model's mode updates place the obstacle or spawn a boss, and a claimed victory rebuilds the
 * visuals if the location has changed. A boss comes from the pool, is held in _enemy while it
 * fights, may pass to _leaving when the fight completes, and goes back to the pool. Until Start
 * has set _started, mode updates and LateUpdate do nothing.
 */
#include "pickaxe/mode/PickaxeModeController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "base/enums/EnumInfo.h"
#include "core/configs/ConfigsProviderService.h"
#include "core/pools/IPoolService.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentFields.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/core/Runtime.h"
#include "engine/time/FrameClock.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "pickaxe/PickaxeModel.h"
#include "pickaxe/mode/PickaxeAssetsConfig.h"
#include "pickaxe/commands/PickaxeBossUpdateSignal.h"
#include "pickaxe/mode/PickaxeLootObstackle.h"
#include "pickaxe/mode/PickaxeMap.h"
#include "units/animation/UnitAnimate.h"
#include "units/core/Unit.h"
#include "units/core/UnitAiVariables.h"
#include "units/core/UnitControllers.h"
#include "units/pickaxe/IPickaxeBattleData.h"
#include "units/pickaxe/IPickaxeLootData.h"
#include "units/presentation/UnitInteractions.h"

namespace campfire {

namespace {

std::string LocationName(ePickaxeLocations location) { return std::string(EnumInfo<ePickaxeLocations>::NameOf(location)); }

// Turns about the vertical axis alone, so a height difference never tilts the object. A target
// straight along negative z gives atan2(0, -1), a half turn; one directly above or below leaves
// the rotation as it is.
void LookAt(engine::Transform& t, const glm::vec3& target) {
    const glm::vec3 look = target - t.Position();
    if (look.x * look.x + look.z * look.z > 1e-12f) t.SetRotation(glm::angleAxis(std::atan2(look.x, look.z), glm::vec3(0.f, 1.f, 0.f)));
}

}  // namespace

void PickaxeModeController::ReadFields(const engine::ComponentFields& f) {
    f.Read("_speedMod", _speedMod);
    f.ReadObject("_visualsRoot", _visualsRoot);
    f.ReadObject("_enemyRoot", _enemyRoot);
    f.ReadObject("_lootRoot", _lootRoot);
    f.ReadRef("_player", _player);
}

// These may all come back null: Start refuses to run without the model, and the others are checked
// where they are used.
void PickaxeModeController::Inject(engine::di::Injector& injector) {
    _configs = injector.TryGet<ConfigsProviderService>();
    _pool = injector.TryGet<IPoolService>();
    _pickaxe = injector.TryGet<PickaxeModel>();
    _bossUpdate = injector.TryGet<PickaxeBossUpdateSignal>();
}

// The hero waits switched off until the controller has set the scene up around it.
void PickaxeModeController::Awake() {
    BaseObjectView::Awake();
    if (_player) _player->Object().SetActive(false);
}

void PickaxeModeController::Start() {
    if (!_pickaxe || !_player || !_visualsRoot || !_enemyRoot || !_lootRoot) {
        std::string missing;
        for (const auto& [name, there] : {std::pair{"the model", _pickaxe != nullptr}, std::pair{"_player", _player != nullptr},
                                          std::pair{"_visualsRoot", _visualsRoot != nullptr}, std::pair{"_enemyRoot", _enemyRoot != nullptr},
                                          std::pair{"_lootRoot", _lootRoot != nullptr}})
            if (!there) missing += std::string(missing.empty() ? "" : ", ") + name;
        // Returning here leaves _started unset, which is what keeps the later handlers away from
        // the null pointers.
        engine::log::Error("PICKAXE :: the expedition scene's controller has no " + missing + "; the expedition stands still");
        return;
    }
    _modeUpdated = _pickaxe->OnModeUpdated.Subscribe([this] { OnModeUpdated(); });
    _player->Object().SetActive(true);
    _player->InitUnit();
    _pickaxeAssets = _configs ? _configs->Get<PickaxeAssetsConfig>() : nullptr;
    if (!_pickaxeAssets) engine::log::Error("PICKAXE :: no PickaxeAssetsConfig; the expedition has no scenery, obstacle or bosses");
    _currentLocation = _pickaxe->CurrentLocation();
    SetVisual();
    // Mode updates that arrived during the setup above were dropped; StartMode makes up for them
    // by reading the mode as it is now.
    _started = true;
    StartMode();
    if (_bossUpdate) _victory = _bossUpdate->AddListener([this] { OnBossVictory(); });
}

// The subscriptions capture this, so they must end with the controller.
void PickaxeModeController::OnDestroy() {
    _modeUpdated.Reset();
    _victory.Reset();
    _enemyKilled.Reset();
    _leavingKilled.Reset();
}

// Builds the map and the obstacle for _currentLocation. An empty name or a template that does not
// load leaves the matching pointers untouched, so they must be null on entry.
void PickaxeModeController::SetVisual() {
    auto& rt = GetRuntime();
    const PickaxeAssetsConfig* assets = _pickaxeAssets;
    if (assets && !assets->GetData(_currentLocation))
        engine::log::Warning("PICKAXE :: no assets entry for the location " + LocationName(_currentLocation) +
                             "; the default scenery and boss serve, and there is no obstacle to break");
    const std::string mapName = assets ? assets->GetPickaxeMap(_currentLocation) : std::string();
    if (auto tmpl = mapName.empty() ? nullptr : rt.GetAssets().LoadTemplate("Templates", mapName)) {
        _mapObject = engine::TemplateLoader::Instantiate(rt, *tmpl, _visualsRoot, nullptr);
        if (_mapObject) {
            _mapObject->SetActive(true);
            _map = _mapObject->GetComponent<PickaxeMap>();
        }
    }
    const std::string lootName = assets ? assets->GetObstackle(_currentLocation) : std::string();
    if (auto tmpl = lootName.empty() ? nullptr : rt.GetAssets().LoadTemplate("Templates", lootName)) {
        _lootObject = engine::TemplateLoader::Instantiate(rt, *tmpl, _lootRoot, nullptr);
        if (_lootObject) {
            _lootObject->GetTransform().SetLocalPosition(glm::vec3(0.f));
            _lootObject->GetTransform().SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
            _lootObject->SetActive(true);
            _loot = _lootObject->GetComponent<PickaxeLootObstackle>();
        }
    }
    // The obstacle waits at kParkedY until a loot run brings it in front of the hero.
    _lootRoot->GetTransform().SetPosition({0.f, kParkedY, 0.f});
}

void PickaxeModeController::UpdateVisuals() {
    if (_mapObject) _mapObject->Destroy();
    if (_lootObject) _lootObject->Destroy();
    // Cleared before SetVisual, which may find no template for the new location and would
    // otherwise leave pointers to destroyed objects.
    _mapObject = _lootObject = nullptr;
    _map = nullptr;
    _loot = nullptr;
    SetVisual();
    // The fresh obstacle knows nothing of the current mode, so the mode is entered again for it.
    OnModeUpdated();
}

// Differs from OnModeUpdated in the boss fight: a fight already on when the scene starts gets its
// boss next to the hero, with no approach.
void PickaxeModeController::StartMode() {
    switch (_pickaxe->CurrentMode()) {
        case ePickaxeMode::Idle: TryStartIdle(); break;
        case ePickaxeMode::LootCollect: TryStartLoot(); break;
        case ePickaxeMode::BossFight: TryStartSpawnBoss(); break;
        default: break;
    }
}

void PickaxeModeController::OnModeUpdated() {
    if (!_started) return;
    // Comes before the mode is entered, because a boss still held in _enemy would make
    // TryStartBoss return at once.
    ReleaseFinishedBoss();
    switch (_pickaxe->CurrentMode()) {
        case ePickaxeMode::Idle: TryStartIdle(); break;
        case ePickaxeMode::LootCollect: TryStartLoot(); break;
        case ePickaxeMode::BossFight: TryStartBoss(); break;
        default: break;
    }
}

void PickaxeModeController::OnBossVictory() {
    // The signal also comes when the location stays the same, and then the visuals are kept.
    if (_pickaxe->CurrentLocation() == _currentLocation) return;
    _currentLocation = _pickaxe->CurrentLocation();
    UpdateVisuals();
}

void PickaxeModeController::TryStartIdle() {
    if (_loot) _loot->Init();
    _lootRoot->GetTransform().SetPosition({0.f, kParkedY, 0.f});
}

void PickaxeModeController::TryStartLoot() {
    // Other stages leave the obstacle where it is, so an update in the middle of a run does not
    // put it back at the start.
    if (_pickaxe->LootData().Stage() != ePickaxeLootStage::Collect) return;
    UnitAiVariables* vars = _player->AiVariables();
    if (!_loot) {
        // Nothing to strike: the run's own timer ends it, the hero jogs on.
        engine::log::Warning("PICKAXE :: the location " + LocationName(_currentLocation) + " has no loot obstacle; the loot run ends unstruck");
        if (vars) {
            vars->TargetTransfrom = nullptr;
            vars->TargetTrigger = nullptr;
        }
        return;
    }
    const glm::vec3 hero = _player->Position();
    const float ahead = _loot->InteractionPoint()->LocalPosition().z + kLootAhead;
    _lootRoot->GetTransform().SetPosition({hero.x, hero.y, hero.z + ahead});
    _loot->Init();
    if (vars) {
        vars->TargetTransfrom = _loot->InteractionPoint();
        vars->TargetTrigger = _loot;
        vars->TargetDelta = kTargetDelta;
    }
}

// A fight that has ended lets go of its boss: it plays its end and goes back to the pool on its
// own, and the next fight takes a fresh one instead of waiting for a boss that will not return.
void PickaxeModeController::ReleaseFinishedBoss() {
    if (!_enemy || _pickaxe->BattleData().Stage() != ePickaxeBossStage::Completed) return;
    // There is room for one leaving boss, so an earlier one goes to the pool even if its end has
    // not finished.
    if (_leaving && _pool) _pool->Store(_leaving);
    _leaving = _enemy;
    _enemy = nullptr;
    _enemyKilled.Reset();
    _leavingKilled = _leaving->OnUnitKilled.Subscribe([this](Unit* unit) {
        _leavingKilled.Reset();
        if (unit == _leaving) _leaving = nullptr;
        if (_pool) _pool->Store(unit);
    });
}

// Gives a pooled boss parented to _enemyRoot, or null without a pool, a template or a Unit on the
// object. The callers place and activate it, and on null leave _enemy empty.
Unit* PickaxeModeController::SpawnBoss() {
    if (!_pool) return nullptr;
    // A finished boss still on its way out makes room now.
    if (_leaving) {
        _leavingKilled.Reset();
        _pool->Store(_leaving);
        _leaving = nullptr;
    }
    const int index = _pickaxe->BattleData().BossIndex();
    // GetBossUnitData wraps the index: with three bosses, index 4 picks the entry at 1, the
    // second.
    const std::string name = _pickaxeAssets ? _pickaxeAssets->GetBossUnitData(_currentLocation, index).Unit : std::string();
    auto tmpl = name.empty() ? nullptr : GetRuntime().GetAssets().LoadTemplate("Templates", name);
    if (!tmpl) {
        engine::log::Error("PICKAXE :: no boss template for the location " + LocationName(_currentLocation) + "; the fight has no boss");
        return nullptr;
    }
    engine::SceneObject& o = _pool->GetOrCreateObject(tmpl, false);
    o.SetParent(_enemyRoot, false);
    Unit* boss = o.GetComponent<Unit>();
    if (!boss) {
        // The object was already taken out of the pool, so it is given back before the failure is
        // reported.
        _pool->Store(&o);
        engine::log::Error("PICKAXE :: the boss template " + name + " carries no unit");
        return nullptr;
    }
    return boss;
}

// Makes the boss the current one for the hero's AI, the battle data and the kill subscription
// together. The AI walks to _enemyRoot, not to the boss itself, which stands further back by its
// reach.
void PickaxeModeController::TakeBoss(Unit* boss) {
    _enemy = boss;
    if (UnitAiVariables* vars = _player->AiVariables()) {
        vars->TargetTransfrom = &_enemyRoot->GetTransform();
        vars->BattleTarget = boss;
        vars->TargetDelta = kTargetDelta;
    }
    _pickaxe->BattleData().SetPlayer(_player);
    _pickaxe->BattleData().SetEnemy(boss);
    _enemyKilled.Reset();
    _enemyKilled = boss->OnUnitKilled.Subscribe([this](Unit* unit) { OnBossDead(unit); });
}

void PickaxeModeController::TryStartBoss() {
    // A boss already held means that this fight has been set up, so repeated updates do not spawn
    // a second one.
    if (_enemy || _pickaxe->BattleData().Stage() != ePickaxeBossStage::Fight) return;
    // A duel someone else staged (the debug console's) is theirs to run.
    if (Unit* staged = _pickaxe->BattleData().Enemy(); staged && staged != _leaving && staged->Object().ActiveInHierarchy()) return;
    const glm::vec3 hero = _player->Position();
    _enemyRoot->GetTransform().SetPosition(hero + glm::vec3(0.f, 0.f, kBossAhead));
    Unit* boss = SpawnBoss();
    if (!boss) return;
    engine::Transform& t = boss->Object().GetTransform();
    t.SetLocalPosition(glm::vec3(0.f));
    const glm::vec3 origin = t.Position();
    const UnitInteractions* spots = boss->Controllers().Interactions;
    // The distance to the boss's farthest interaction spot, or 0 without any, is how far it is set
    // back from the root the hero walks to. With the root straight ahead d is 1, so a reach of 2
    // puts the boss at local z 2.
    const float reach = spots ? glm::distance(origin, spots->GetFarthestPosition(origin)) : 0.f;
    const glm::vec3 toBoss = origin - hero;
    const float d = glm::length(toBoss) > 1e-6f ? glm::normalize(toBoss).z : 1.f;
    t.SetLocalPosition({0.f, 0.f, reach * d});
    LookAt(t, hero);
    boss->Object().SetActive(true);
    boss->InitUnit();
    TakeBoss(boss);
}

void PickaxeModeController::TryStartSpawnBoss() {
    if (_enemy) return;
    const glm::vec3 hero = _player->Position();
    // The root sits on the hero, so the gap in LateUpdate is 0: the boss does not slide and the
    // scenery stands still.
    _enemyRoot->GetTransform().SetPosition(hero);
    Unit* boss = SpawnBoss();
    if (!boss) return;
    engine::Transform& t = boss->Object().GetTransform();
    t.SetLocalPosition(glm::vec3(0.f));
    const glm::vec3 origin = t.Position();
    const UnitInteractions* spots = boss->Controllers().Interactions;
    const float reach = spots ? glm::distance(origin, spots->GetFarthestPosition(origin)) : 0.f;
    t.SetLocalPosition({0.f, 0.f, reach});
    LookAt(t, hero);
    boss->Object().SetActive(true);
    TakeBoss(boss);
    boss->InitUnit();
}

void PickaxeModeController::OnBossDead(Unit* unit) {
    _enemyKilled.Reset();
    if (_pool) _pool->Store(unit);
    // Frees the slot, so that TryStartBoss can bring the next boss.
    if (unit == _enemy) _enemy = nullptr;
}

// Moves the root by delta but never past the hero: with a gap of 0.3 and a delta of 0.5 it moves
// 0.3. A negative gap moves it forward again by the amount it lies behind. The result is true
// while the step exceeds three quarters of kTargetDelta, and false once the root has as good as
// arrived.
bool PickaxeModeController::Approach(engine::SceneObject* root, float gap, float delta) {
    const float step = std::min(gap, delta);
    glm::vec3 p = root->GetTransform().Position();
    p.z -= step;
    root->GetTransform().SetPosition(p);
    return step > kTargetDelta - 0.25f * kTargetDelta;
}

void PickaxeModeController::LateUpdate() {
    // The order matters: _pickaxe may be null as long as _started is unset.
    if (!_started || !_pickaxe->IsPickaxeActive()) return;
    UnitAnimate* animate = _player->Controllers().Animate;
    const float s = animate ? animate->WalkSpeed() : 0.f;
    if (s <= 0.f) return;
    // The hero's walk speed sets the pace, so the world stops when the hero does. A speed of 3
    // over a frame of 0.02 seconds with a _speedMod of 1 gives 0.06.
    const float delta = s * GetRuntime().Time().DeltaTime() * _speedMod;
    const float hero = _player->Position().z;
    // Both start true, so the scenery scrolls freely in idle and in a loot run without an
    // obstacle.
    bool lootPassed = true, bossPassed = true;
    if (_pickaxe->CurrentMode() == ePickaxeMode::LootCollect && _loot)
        lootPassed = Approach(_lootRoot, _loot->InteractionPoint()->Position().z - hero, delta);
    if (_pickaxe->CurrentMode() == ePickaxeMode::BossFight)
        bossPassed = Approach(_enemyRoot, _enemyRoot->GetTransform().Position().z - hero, delta);
    // The scenery moves along with the target and stops when it arrives, or the ground would slide
    // under a standing fight.
    if (lootPassed && bossPassed && _map) _map->MoveWorld(delta);
}

}  // namespace campfire
