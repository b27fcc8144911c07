/*
 * Stages a boss duel from one console command. The command starts a coroutine that loads the
 * expedition scene if needed, sets the camera, finds and dresses the hero, spawns the boss and
 * only then switches the model to the fight. The steps share no state of their own: each one
 * fetches the models and services from the injector, and hero and boss meet through the model's
 * battle data. Optional services are looked up with TryGet, so a missing one skips its step or
 * ends the staging.
 */
#include "pickaxe/debug/PickaxeDebugFight.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "base/constants/Scenes.h"
#include "config/CameraConfig.h"
#include "core/configs/ConfigsProviderService.h"
#include "core/debug/DebugConsole.h"
#include "core/pools/IPoolService.h"
#include "core/scenes/GameSceneManager.h"
#include "core/services/CoroutineProviderService.h"
#include "core/signals/LifecycleSignals.h"
#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "pickaxe/PickaxeLootGenerator.h"
#include "pickaxe/PickaxeModel.h"
#include "pickaxe/commands/PickaxeEquipItemSignal.h"
#include "pickaxe/gacha/GachaInventorySlot.h"
#include "pickaxe/gacha/GachaItemsModel.h"
#include "units/core/Unit.h"
#include "units/core/UnitAiVariables.h"
#include "units/pickaxe/IPickaxeBattleData.h"
#include "units/presentation/UnitInteractions.h"
#include "world/camera/CameraController.h"

namespace campfire {

namespace {

// The expedition's anchors stand beside its hero.
engine::SceneObject* Beside(Unit& hero, const char* name) {
    engine::SceneObject* parent = hero.Object().Parent();
    return parent ? parent->Find(name) : nullptr;
}

}  // namespace

void PickaxeDebugFight::RegisterCommands(DebugConsole& console, engine::di::Injector& injector) {
    // The command keeps this pointer and hands it to the coroutine by value, so the injector must
    // outlive both.
    engine::di::Injector* in = &injector;
    console.Register("pickaxe_fight", "the expedition scene, the hero dressed, the current boss in front of it, and the fight",
                     [in](const std::vector<std::string>&) -> std::string {
                         auto* pickaxe = in->TryGet<PickaxeModel>();
                         auto* coroutines = in->TryGet<CoroutineProviderService>();
                         if (!pickaxe || !coroutines) return "no game";
                         // A second run during a fight would spawn another boss on the same
                         // anchor. The reply below only says that the routine was started; a
                         // missing hero shows up in the log.
                         if (pickaxe->CurrentMode() == ePickaxeMode::BossFight) return "a fight is on already";
                         coroutines->Run([in] { return Fight(in); });
                         return "to the expedition";
                     });
}

engine::Routine PickaxeDebugFight::Fight(engine::di::Injector* in) {
    auto& pickaxe = in->Get<PickaxeModel>();
    // Loaded once: the flag is set after the wait, and the map signal goes out only when this
    // routine did the loading, so a repeated command goes straight to the camera.
    if (!pickaxe.IsPickaxeLoaded()) {
        auto load = in->Get<GameSceneManager>().LoadAsync(kScene, true);
        co_await load;
        pickaxe.SetPickaxeLoaded();
        if (auto* loaded = in->TryGet<MapLoadedSignal>()) loaded->Dispatch(Maps::Map_0_Pickaxe);
    }
    if (auto* camera = in->TryGet<CameraController>()) {
        const auto* config = in->Get<ConfigsProviderService>().Get<CameraConfig>();
        if (const CameraForScene* entry = config ? config->GetSceneCameraData(Maps::Map_0_Pickaxe, -1) : nullptr)
            camera->SetCameraData(*config, *entry, config->GetManulaControllConfig());
    }
    pickaxe.EnterPickaxeMode();
    Unit* hero = FindHero(*in);
    if (!hero) {
        engine::log::Warning("PICKAXE :: the expedition scene has no hero");
        co_return;
    }
    // The hero is initialized before it is dressed and before the boss is aimed at it.
    hero->InitUnit();
    DressHero(*in);
    // Without a boss the routine ends here, before an attempt is counted or the fight mode is
    // entered.
    if (!SpawnBoss(*in, *hero)) co_return;
    pickaxe.IncreaseBossFightAttempts();
    pickaxe.SwitchToBossFightMode();
}

// Gives the first unit of the expedition hero's type, or null when the loaded scenes hold none.
Unit* PickaxeDebugFight::FindHero(engine::di::Injector& in) {
    for (Unit* unit : in.Get<engine::Runtime>().Scenes().FindObjectsOfType<Unit>(true))
        if (unit->UnitType == eUnitType::SurvivorPickaxe) return unit;
    return nullptr;
}

// The first three loots (a gun, a melee weapon, a hat) where nothing is worn, through the
// equip signal as the loot popup's button sends it; a gacha head where none is worn.
void PickaxeDebugFight::DressHero(engine::di::Injector& in) {
    auto& pickaxe = in.Get<PickaxeModel>();
    auto& random = in.Get<engine::Runtime>().GetRandom();
    auto* equip = in.TryGet<PickaxeEquipItemSignal>();
    // Indices 0, 1 and 2 go in as LootIndex, so the generator is asked for the opening loots
    // whatever the player's real loot count is.
    for (int index = 0; index < static_cast<int>(PickaxeLootGenerator::START_LOOT_ITEMS.size()); ++index) {
        PickaxeLootGenerator::Inputs inputs;
        inputs.Generation = &pickaxe.LootGenerationInfo();
        inputs.LootIndex = index;
        inputs.PlayerMaxLevel = pickaxe.PlayerMaxLevel();
        inputs.RarityChances = pickaxe.GetRarityChancesForPickaxe();
        inputs.BaseStats = [&pickaxe](ePickaxeRarity rarity) { return pickaxe.GetItemBaseStats(rarity); };
        const PickaxePlayerEquip piece = PickaxeLootGenerator::Generate(random, inputs);
        for (const PickaxePlayerEquip& worn : pickaxe.BattleData().PlayerEquip()) {
            // Only an empty slot of the piece's own type takes it. When that slot is filled the
            // loop finds no match and the piece is dropped, so a repeated command leaves worn gear
            // alone.
            if (worn.SlotType != piece.SlotType || worn.Item != ePickaxeItems::Undefined) continue;
            if (equip) equip->Dispatch(PickaxeEquipData{worn, piece, {}, false});
            else pickaxe.EquipItem(piece);
            // One slot is enough, and equipping may have changed the list this loop walks.
            break;
        }
    }
    auto* gear = in.TryGet<GachaItemsModel>();
    if (!gear) return;
    for (const GachaInventorySlot* slot : gear->Slots())
        if (slot->Type() == eGachaItemType::Head && slot->IsBusy()) return;
    // Adding can fail and give null; then the hero simply stays without a gacha head.
    if (GachaItem* head = gear->AddNewItem(kGachaHead)) gear->EquipItem(*head);
}

// Returns null when the pool, the anchor, the template or its Unit is missing. The anchor has to
// be a sibling of the hero, since it is searched under the hero's parent.
Unit* PickaxeDebugFight::SpawnBoss(engine::di::Injector& in, Unit& hero) {
    auto& pickaxe = in.Get<PickaxeModel>();
    auto& rt = in.Get<engine::Runtime>();
    auto* pool = in.TryGet<IPoolService>();
    engine::SceneObject* enemyRoot = Beside(hero, kEnemyRoot);
    if (!pool || !enemyRoot) return nullptr;
    const int index = pickaxe.BattleData().BossIndex();
    const int count = static_cast<int>(std::size(kBosses));
    // Wraps the index into the six templates, also from below zero: 7 gives 1, Boss_Wolf, and -1
    // gives 5, Boss_Magma. A plain remainder would leave -1 negative.
    auto tmpl = rt.GetAssets().LoadTemplate("Templates", kBosses[((index % count) + count) % count]);
    if (!tmpl) return nullptr;
    // Where the controller puts a boss for a fight it finds already on: at the hero, the boss its
    // farthest spot ahead, facing the hero.
    const glm::vec3 at = hero.Position();
    enemyRoot->GetTransform().SetPosition(at);
    engine::SceneObject& o = pool->GetOrCreateObject(tmpl, false);
    o.SetParent(enemyRoot, false);
    Unit* boss = o.GetComponent<Unit>();
    if (!boss) {
        // Nothing else holds the object yet, so it goes back to the pool here.
        pool->Store(&o);
        return nullptr;
    }
    const UnitInteractions* spots = boss->Controllers().Interactions;
    // Zeroed first, as a pooled object may carry an old position: the reach is measured from the
    // anchor's point. With the farthest spot 2 away, the boss then moves to local z 2. A boss
    // without interaction spots stays at 0.
    o.GetTransform().SetLocalPosition(glm::vec3(0.f));
    const glm::vec3 origin = o.GetTransform().Position();
    const float reach = spots ? glm::distance(origin, spots->GetFarthestPosition(origin)) : 0.f;
    o.GetTransform().SetLocalPosition(glm::vec3(0.f, 0.f, reach));
    const glm::vec3 look = at - o.GetTransform().Position();
    // Only the turn around the vertical axis is used, so a height difference does not tilt the
    // boss. Looking along -z, for example, gives atan2(0, -1), half a turn. With no horizontal
    // distance there is no direction, and the rotation stays as it is.
    if (look.x * look.x + look.z * look.z > 1e-12f) o.GetTransform().SetRotation(glm::angleAxis(std::atan2(look.x, look.z), glm::vec3(0.f, 1.f, 0.f)));
    o.SetActive(true);
    boss->InitUnit();
    // The target transform is the anchor, which now stands at the hero's own position, while the
    // battle target is the boss itself.
    if (UnitAiVariables* vars = hero.AiVariables()) {
        vars->TargetTransfrom = &enemyRoot->GetTransform();
        vars->BattleTarget = boss;
        vars->TargetDelta = kTargetDelta;
    }
    pickaxe.BattleData().SetPlayer(&hero);
    pickaxe.BattleData().SetEnemy(boss);
    // Nobody else takes it back: a beaten or finished boss returns to the pool itself.
    auto token = std::make_shared<engine::Subscription>();
    *token = boss->OnUnitKilled.Subscribe([pool, token](Unit* u) {
        pool->Store(u);
        token->Reset();
    });
    return boss;
}

}  // namespace campfire
