/*
 * Builds the small world the battle tests share: a walkable field, behaviour trees read from a
 * scratch folder, and a MapBattlesModel bound for injection. A test writes a tree with Tree,
 * spawns units that name it, then steps frames or calls a task directly. Spawn fits each unit with
 * a SpyHealthbar and a behaviour tree, and the static helpers near the end rely on units having
 * come through it.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/nav/NavMarkers.h"
#include "engine/nav/NavWorld.h"
#include "engine/render/MeshRenderer.h"
#include "tests/units/core/UnitRig.h"
#include "units/UnitsBindings.h"
#include "units/ai/UnitBehaviorTree.h"
#include "units/ai/UnitBehaviourTrees.h"
#include "units/battles/MapBattlesModel.h"
#include "units/core/UnitHealthbar.h"
#include "units/core/UnitInfo.h"
#include "units/core/UnitStats.h"
#include "units/presentation/UnitInteractions.h"

namespace campfire::unit_testing {

// A survivor that has finished spawning.
class AliveInfo : public UnitInfo {
public:
    bool IsAlive() const override { return true; }
};

// Remembers what a fight shows over its unit.
class SpyHealthbar : public UnitHealthbar {
public:
    struct Value {
        double amount;
        eSpecialEffect effect;
        bool negative;
    };
    void ShowHealth() override { shown = true; }
    void HideHealth() override { shown = false; }
    void PushDamageValue(double damage, eSpecialEffect effect, bool negative) override { values.push_back({damage, effect, negative}); }
    void PushSpecial(eSpecialEffect effect) override { specials.push_back(effect); }
    // Forgets what was pushed but leaves shown alone, since the bar may still be up.
    void Clear() {
        values.clear();
        specials.clear();
    }

    bool shown = false;
    std::vector<Value> values;
    std::vector<eSpecialEffect> specials;
};

// A 30 x 30 field of the test mesh with the battles model bound; units run trees written into
// the scratch content. Frames are 1/60 s.
struct BattleRig : UnitRig {
    std::shared_ptr<UnitBehaviourTrees> trees;
    std::shared_ptr<MapBattlesModel> battles;

    // The ground stays inactive until it has both its mesh and its surface, and is active again
    // before BuildFromScenes runs. The scratch folder has to exist before Tree writes into it,
    // since opening a file creates no directories.
    explicit BattleRig(float callRadius = 6.f) {
        auto& ground = rt->Scenes().CreateObject("Ground");
        ground.SetActive(false);
        ground.AddComponent<engine::render::MeshRenderer>().SetShape(
            "quad", engine::render::MeshParams{.numbers = {{"width", 30.f}, {"depth", 30.f}}});
        ground.AddComponent<engine::nav::NavSurface>();
        ground.SetActive(true);
        EXPECT_TRUE(engine::nav::NavWorld::Of(*rt).BuildFromScenes(rt->Scenes()));
        std::filesystem::create_directories(scratch.Path() / "BehaviourTrees");
        trees = std::make_shared<UnitBehaviourTrees>(rt->GetAssets());
        RegisterUnitTasks(trees->Tasks());
        rt->Injection().BindValue<UnitBehaviourTrees>(*trees, trees);
        MapCommonJson common;
        common.BattleSurvivorsCallRadius = callRadius;
        battles = std::make_shared<MapBattlesModel>(units, common);
        rt->Injection().BindValue<MapBattlesModel>(*battles, battles);
        // Nothing in the trees but what a test asks for: a unit holds its tasks unstarted.
        Tree("Hold", R"({"type": "WaitFrame", "_count": 1000000})");
    }

    // The stream is a temporary, so the file is closed and complete when the statement ends.
    // Writing a name again replaces the earlier tree.
    void Tree(const std::string& name, const std::string& root) {
        std::ofstream(scratch.Path() / "BehaviourTrees" / (name + ".json")) << R"({"root": )" << root << "}";
    }

    // Callers fill this with designated initialisers, which C++ accepts only in declaration order,
    // so reordering the fields breaks them.
    struct Fighter {
        eUnitType type = eUnitType::Survivor;
        int config = 1;
        glm::vec3 at{0.f};
        std::string tree = "Hold";
        float health = 100.f;
        float damage = 10.f;
        std::vector<std::pair<eUnitStats, float>> stats;
        // Stand points round it, a metre out as the figures have them.
        std::vector<glm::vec3> spots{{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}};
    };

    // A survivor or enemy placed, enabled and initialised as a spawner does; survivors are alive.
    Unit& Spawn(const Fighter& s) {
        // Made inactive, so that the modules and the tree name are in place before activation and
        // InitUnit.
        Unit& u = Make(s.type, s.config, s.at, false, s.type == eUnitType::Enemy ? "Enemy" : "Survivor");
        auto& o = u.Object();
        if (s.type == eUnitType::Survivor) u._modules.Info = &o.AddComponent<AliveInfo>();
        u._modules.Healthbar = &o.AddComponent<SpyHealthbar>();
        auto& spots = o.AddComponent<UnitInteractions>();
        spots._interactionRange = 0.6f;
        spots._interactionPoints = s.spots;
        u._modules.Interactions = &spots;
        o.AddComponent<UnitBehaviorTree>().tree = s.tree;
        o.SetActive(true);
        u.InitUnit();
        // Stats are written after InitUnit, so these values are the ones that stand. The list in
        // s.stats comes last and can override the three set before it, such as the speed of 3.
        auto& stats = *u.Controllers().Stats;
        stats.SetStat(eUnitStats::Health, UnitStat(s.health));
        stats.SetStat(eUnitStats::Damage, UnitStat(s.damage));
        stats.SetStat(eUnitStats::Speed, UnitStat(3.f));
        for (auto [stat, value] : s.stats) stats.SetStat(stat, UnitStat(value));
        return u;
    }
    Unit& Survivor(glm::vec3 at, std::string tree = "Hold") { return Spawn({.type = eUnitType::Survivor, .config = NextConfig(), .at = at, .tree = std::move(tree)}); }
    Unit& Enemy(glm::vec3 at, std::string tree = "Hold") { return Spawn({.type = eUnitType::Enemy, .config = NextConfig(), .at = at, .tree = std::move(tree)}); }

    // Counts up from 1, so units spawned with it in one rig do not share a configuration number.
    int NextConfig() { return ++_configs; }
    // Adding 0.5 rounds to the nearest frame where the cast alone would cut off: 0.29 s is 17.4
    // frames and gives 17, and 0.3 s gives 18 even if the product falls just short of it.
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }
    // The cast is unchecked and holds only for units whose healthbar was set by Spawn.
    static SpyHealthbar& Bar(Unit& u) { return static_cast<SpyHealthbar&>(*u.Controllers().Healthbar); }
    static UnitStats& Stats(Unit& u) { return *u.Controllers().Stats; }
    static float Health(Unit& u) { return u.Controllers().Stats->HpCurrent(); }
    static UnitBehaviorTree& Brain(Unit& u) { return *u.Object().GetComponent<UnitBehaviorTree>(); }
    // node has to be the number of a task of type T, as the cast result is dereferenced at once.
    template <class T>
    static T& TaskOf(Unit& u, int node) {
        return *dynamic_cast<T*>(Brain(u).TaskAt(node));
    }

private:
    int _configs = 0;
};

}  // namespace campfire::unit_testing
