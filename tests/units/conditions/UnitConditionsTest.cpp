#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "tests/units/core/UnitRig.h"
#include "units/UnitsBindings.h"
#include "units/ai/UnitBehaviorTree.h"
#include "units/ai/UnitBehaviourTrees.h"
#include "units/core/UnitInfo.h"
#include "units/core/UnitStats.h"

namespace campfire::unit_testing {
namespace {

using engine::bt::TaskStatus;

// An info that answers what the test tells it.
class SwitchInfo : public UnitInfo {
public:
    bool alive = false;
    bool IsAlive() const override { return alive; }
};

struct ConditionRig : UnitRig {
    std::shared_ptr<UnitBehaviourTrees> trees;

    ConditionRig() {
        std::filesystem::create_directories(scratch.Path() / "BehaviourTrees");
        trees = std::make_shared<UnitBehaviourTrees>(rt->GetAssets());
        RegisterUnitTasks(trees->Tasks());
        rt->Injection().BindValue<UnitBehaviourTrees>(*trees, trees);
        for (const char* type : {"HasAnyHealth", "HasNoHealth", "HasFullHealth", "IsUnlocked"})
            std::ofstream(scratch.Path() / "BehaviourTrees" / (std::string(type) + ".json")) << R"({"root": {"type": ")" << type << R"("}})";
    }
    // A unit whose tree is the one condition; `prepare` runs after its modules were initialised
    // and before the first tick.
    template <class F>
    TaskStatus Ask(const std::string& condition, F prepare) {
        Unit& u = Make(eUnitType::Enemy, 1, glm::vec3(0.f), false);
        u.Object().AddComponent<UnitBehaviorTree>().tree = condition;
        u.Object().SetActive(true);
        u.InitUnit();
        prepare(u);
        Frames();
        return u.Object().GetComponent<UnitBehaviorTree>()->RootStatus();
    }
};

TEST_F(ConditionRig, HealthConditionsReadCurrentAgainstMaximum) {
    struct Case {
        float current, max;
        TaskStatus any, none, full;
    };
    constexpr auto S = TaskStatus::Success;
    constexpr auto F = TaskStatus::Failure;
    const Case cases[] = {
        {0.f, 0.f, F, S, S},         // nothing to lose: full only because the maximum is 0 too
        {0.f, 100.f, F, S, F},
        {0.01f, 100.f, S, F, F},
        {50.f, 100.f, S, F, F},
        {99.99f, 100.f, S, F, F},
        {100.f, 100.f, S, F, S},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.current << " / " << c.max);
        auto set = [&](Unit& u) { u.Controllers().Stats->SetStat(eUnitStats::Health, UnitStat(c.current, c.max)); };
        EXPECT_EQ(Ask("HasAnyHealth", set), c.any);
        EXPECT_EQ(Ask("HasNoHealth", set), c.none);
        EXPECT_EQ(Ask("HasFullHealth", set), c.full);
    }
}

// The conditions only read: asking leaves health as it was.
TEST_F(ConditionRig, AskingAHealthConditionChangesNothing) {
    for (const char* condition : {"HasAnyHealth", "HasNoHealth", "HasFullHealth"}) {
        SCOPED_TRACE(condition);
        Unit* unit = nullptr;
        Ask(condition, [&](Unit& u) {
            unit = &u;
            u.Controllers().Stats->SetStat(eUnitStats::Health, UnitStat(30.f, 80.f));
        });
        EXPECT_EQ(unit->Controllers().Stats->GetStat(eUnitStats::Health), UnitStat(30.f, 80.f));
    }
}

TEST_F(ConditionRig, IsUnlockedFollowsTheUnitsInfo) {
    // The plain info of a unit that is not a survivor never reports it alive.
    EXPECT_EQ(Ask("IsUnlocked", [](Unit&) {}), TaskStatus::Failure);
    for (const bool alive : {false, true}) {
        SCOPED_TRACE(alive);
        const TaskStatus answer = Ask("IsUnlocked", [&](Unit& u) {
            auto& info = u.Object().AddComponent<SwitchInfo>();
            info.alive = alive;
            u.Controllers().Info = &info;
        });
        EXPECT_EQ(answer, alive ? TaskStatus::Success : TaskStatus::Failure);
    }
}

}  // namespace
}  // namespace campfire::unit_testing
