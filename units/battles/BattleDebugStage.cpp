/*
 * Stages a fight from the console in one pass: look up the models, raise the survivors' effect
 * chances, take a wolf from the pool, register it, place it within walking reach of the first
 * survivor and initialise it. Each failed step answers with a message instead of a fight. A
 * handler on the wolf's death then undoes the registration and returns it to the pool.
 */
#include "units/battles/BattleDebugStage.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/debug/DebugConsole.h"
#include "core/pools/IPoolService.h"
#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "engine/nav/NavWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "units/core/Unit.h"
#include "units/core/UnitStats.h"
#include "units/core/UnitsModel.h"
#include "world/enemies/MapEnemiesModel.h"

namespace campfire {

void BattleDebugStage::RegisterCommands(DebugConsole& console, engine::di::Injector& injector) {
    // The command keeps this pointer and looks the models up anew at each call, so the injector
    // has to outlive the registered command.
    engine::di::Injector* in = &injector;
    console.Register("stage_fight", "a wolf beside the first survivor, and effect chances for every survivor",
                     [in](const std::vector<std::string>&) -> std::string {
                         // A console line answers "no map" off the island instead of throwing.
                         auto* units = in->TryGet<UnitsModel>();
                         auto* pool = in->TryGet<IPoolService>();
                         auto* enemies = in->TryGet<MapEnemiesModel>();
                         if (!units || !pool || !enemies) return "no map";
                         const auto survivors = units->RegisteredSurvivors();
                         if (!survivors || survivors->empty()) return "no survivor on the map";
                         // The staged wolf has one fixed id, so a second can come only after the
                         // first has been unregistered.
                         if (enemies->GetEnemy(kEnemyId)) return "a staged wolf is already out";
                         // Set before the wolf is fetched: the chances stay raised even when a
                         // later step returns early, and the wolf's death does not set them back.
                         for (Unit* s : *survivors)
                             for (eUnitStats stat : kStagedChances)
                                 s->Controllers().Stats->SetStat(stat, UnitStat(kEffectChance));
                         Unit* first = survivors->front();
                         auto& rt = first->GetRuntime();
                         auto tmpl = rt.GetAssets().LoadTemplate("Templates", "Enemy_Wolf");
                         if (!tmpl) return "no wolf template";
                         Unit* wolf = pool->GetOrCreateObjectComponent<Unit>(tmpl, true);
                         if (!wolf) return "the wolf template has no unit";
                         wolf->OverrideID(kEnemyId);
                         // The id is overridden first, so unit and model agree on it. If
                         // registration is refused, the wolf goes straight back to the pool and
                         // stays out of the fight.
                         if (!enemies->RegisterEnemy(kEnemyId, 1, wolf->ConfigID, wolf)) {
                             pool->Store(wolf);
                             return "the wolf's kind is not configured";
                         }
                         // A building or the fire may stand between: take the first side round the
                         // survivor whose walk is about as short as the line, so the wolf's search finds it.
                         const auto& mesh = engine::nav::NavWorld::Of(rt).Mesh();
                         // The fallback if no side passes the test below: three units along x from
                         // the survivor.
                         glm::vec3 at = first->Position() + glm::vec3(kDistance, 0.f, 0.f);
                         for (int i = 0; i < kSides; ++i) {
                             // Eight sides, 45 degrees apart, starting along x: i = 2 gives 90
                             // degrees, which is straight along z.
                             const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(kSides);
                             auto side = mesh.NearestPoint(first->Position() + kDistance * glm::vec3(std::cos(angle), 0.f, std::sin(angle)), 2.f);
                             auto to = mesh.NearestPoint(first->Position(), 2.f);
                             if (!side || !to) continue;
                             const auto path = mesh.FindPath(*side, *to);
                             // The walk may be at most 4.5 units for a distance of 3. A side
                             // behind a wall can be near in a straight line and still fail on its
                             // detour.
                             if (path.Complete() && path.Length() <= kDistance * 1.5f) {
                                 at = *side;
                                 break;
                             }
                         }
                         // Also brings the fallback onto the mesh; if no mesh point is found, the
                         // position stays as it is.
                         if (auto onMesh = mesh.NearestPoint(at, 5.f)) at = *onMesh;
                         wolf->Object().GetTransform().SetPosition(at);
                         wolf->InitUnit();
                         // Nobody spawned it: it goes back to the pool itself.
                         auto token = std::make_shared<engine::Subscription>();
                         *token = wolf->OnUnitKilled.Subscribe([pool, enemies, token](Unit* u) {
                             enemies->UnregisterEnemy(kEnemyId, 1);
                             pool->Store(u);
                             token->Reset();
                         });
                         return "a wolf comes for survivor " + std::to_string(first->ConfigID);
                     });
}

}  // namespace campfire
