/*
 * Follows a unit through its life: how it gets its id, when the registry lists it, how its modules
 * are injected, initialised and disposed, and how module slots are filled or, in templates,
 * refused. Enabling a unit assigns its id and registers it, InitUnit starts its modules, and
 * disabling disposes them and announces that the unit has gone. Recording modules write these
 * calls to one shared log, which the order test clears before each phase. The template tests write
 * JSON into the scratch folder, load it through the assets and count the captured error lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/TemplateLoader.h"
#include "tests/support/LogCapture.h"
#include "tests/units/core/UnitRig.h"
#include "units/UnitsBindings.h"
#include "units/animation/UnitAnimate.h"
#include "units/core/UnitInfo.h"
#include "units/core/UnitModules.h"
#include "units/core/UnitMove.h"
#include "units/core/UnitStats.h"

namespace campfire {
namespace {

using unit_testing::UnitRig;

TEST_F(UnitRig, IdsComeFromTypeAndConfigurationAtEachEnablingUnlessOverridden) {
    // The expected id is a base for the type plus the configuration: 5000 + 2 for the enemy, 35000
    // + 4 for the slime, 1 + 7 for the survivor.
    struct Case {
        eUnitType type;
        int config, uniq;
    } cases[] = {{eUnitType::Survivor, 7, 8}, {eUnitType::Enemy, 2, 5002}, {eUnitType::Slime, 4, 35004}, {eUnitType::SurvivorSoul, 0, 25000}};
    for (const Case& c : cases) {
        // Made disabled, because enabling already assigns the id and the -1 could not be seen
        // afterwards.
        Unit& u = Make(c.type, c.config, {}, false);
        EXPECT_EQ(u.UniqID, -1) << "constructed";
        u.Object().SetActive(true);
        EXPECT_EQ(u.UniqID, c.uniq);
    }
    // A spawner's id holds while the unit is out, and goes with the next enabling.
    Unit& slime = Make(eUnitType::Slime, 4);
    // The override has to follow the enabling, which works the id out anew. Initialising, ticking
    // and disabling must all leave the 3 in place.
    slime.OverrideID(3);
    slime.InitUnit();
    Frames(2);
    EXPECT_EQ(slime.UniqID, 3);
    slime.Object().SetActive(false);
    EXPECT_EQ(slime.UniqID, 3);
    slime.Object().SetActive(true);
    EXPECT_EQ(slime.UniqID, 35004);
}

// What each module saw, in order, over the unit's life.
std::vector<std::string> g_log;

// Wraps a module type and logs its calls under a name. Init runs the base first, so the module
// still learns its owner; Inject and Dispose only log, so the base's own work there is not done.
template <class Base>
struct Recording : Base {
    std::string name;
    void Inject(engine::di::Injector&) override { g_log.push_back("inject " + name); }
    void Init(Unit* unit) override {
        Base::Init(unit);
        g_log.push_back("init " + name);
    }
    void Dispose() override { g_log.push_back("dispose " + name); }
};

// Returns the module as T*, so the result can be assigned straight to the typed slot. The name
// must be set before the unit is initialised, or the log entries would carry an empty one.
template <class T>
T* Add(Unit& u, const std::string& name) {
    auto& m = u.Object().AddComponent<Recording<T>>();
    m.name = name;
    return &m;
}

TEST_F(UnitRig, ModulesAreInjectedOnceAndInitialisedAndDisposedInSlotOrderThenTheKindsOwn) {
    g_log.clear();
    // Kept disabled until the slots are assigned, so enabling finds the recording modules in
    // place.
    Unit& u = Make(eUnitType::Enemy, 1, {}, false);
    // Added in another order than the slots'; the non-public ones in their authored order.
    u._modules.Audio = Add<UnitAudio>(u, "Audio");
    u._modules.Stats = Add<UnitStats>(u, "Stats");
    u._modules.Move = Add<UnitMove>(u, "Move");
    u._modules.Animate = Add<UnitAnimate>(u, "Animate");
    u._modules.Objects = Add<UnitObjects>(u, "Objects");
    u._modules.Resources = Add<UnitResources>(u, "Resources");
    u._modules.Emoji = Add<UnitEmoji>(u, "Emoji");
    u._modules.Info = Add<UnitInfo>(u, "Info");
    u._modules.Interactions = Add<UnitInteractions>(u, "Interactions");
    u._modules.Healthbar = Add<UnitHealthbarEmpty>(u, "Healthbar");
    // Own2 is added before Own1 but listed after it, so the expected order can only come from
    // _nonPublicModules and not from the order of the components.
    AUnitModule* second = Add<AUnitModule>(u, "Own2");
    AUnitModule* first = Add<AUnitModule>(u, "Own1");
    u._nonPublicModules = {first, second};
    u.Object().SetActive(true);
    EXPECT_TRUE(g_log.empty()) << "nothing runs before the unit is initialised";
    EXPECT_EQ(u.AiVariables(), nullptr) << "no blackboard before the first start";

    u.InitUnit();
    const std::vector<std::string> order = {"Move", "Animate", "Stats", "Objects", "Resources", "Emoji", "Info",
                                            "Interactions", "Healthbar", "Audio", "Own1", "Own2"};
    std::vector<std::string> expected;
    // Two separate loops: every module is injected before the first one is initialised, so an Init
    // may count on the others having been injected.
    for (const auto& m : order) expected.push_back("inject " + m);
    for (const auto& m : order) expected.push_back("init " + m);
    EXPECT_EQ(g_log, expected);
    ASSERT_NE(u.AiVariables(), nullptr);
    // Marks this blackboard, so that reading 0 after the second InitUnit shows it was replaced and
    // not carried over.
    u.AiVariables()->TargetDelta = 5.f;
    // Kept only to compare addresses; it is not read through once the unit is initialised again.
    UnitAiVariables* firstRun = u.AiVariables();

    g_log.clear();
    u.InitUnit();  // again: initialised again, not injected again; a fresh blackboard
    expected.clear();
    for (const auto& m : order) expected.push_back("init " + m);
    EXPECT_EQ(g_log, expected);
    ASSERT_NE(u.AiVariables(), nullptr);
    EXPECT_EQ(u.AiVariables()->TargetDelta, 0.f);
    EXPECT_NE(u.AiVariables(), firstRun);
    // Ten slots plus the two modules of the unit's own.
    EXPECT_EQ(u.Modules().size(), 12u);
    EXPECT_EQ(static_cast<AUnitModule*>(u.Controllers().Move)->OwnerUnit(), &u);

    g_log.clear();
    u.Object().SetActive(false);
    expected.clear();
    // Disposal runs in the same forward order as initialisation, not in reverse.
    for (const auto& m : order) expected.push_back("dispose " + m);
    EXPECT_EQ(g_log, expected);
}

TEST_F(UnitRig, AUnitIsRegisteredWhileEnabledAndSaysItIsGoneAfterItLeft) {
    Unit& u = Make(eUnitType::Survivor, 2);
    EXPECT_TRUE(Registered(u)) << "at enabling, before any initialisation";
    int destroyed = 0;
    // Starts as true, so the check below fails if the handler never runs.
    bool stillThere = true;
    auto heardUnitDestroyed = u.OnUnitDestroyed.Subscribe([&](Unit* who) {
        ++destroyed;
        // Asked inside the handler, because a look after SetActive returns could not tell whether
        // the unit left the registry before or after the announcement.
        stillThere = Registered(*who);
    });
    u.Object().SetActive(false);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(stillThere) << "a handler asking the registry no longer finds it";
    EXPECT_FALSE(Registered(u));
    u.Object().SetActive(true);
    EXPECT_TRUE(Registered(u));
    u.Object().SetActive(false);
    EXPECT_EQ(destroyed, 2) << "at every disabling, initialised or not";
}

// A unit made in code with no module in a slot gets the slot's plain module, so no slot is ever
// empty at run time (templates are refused instead, below).
TEST_F(UnitRig, EverySlotIsFilledOnAUnitMadeInCode) {
    Unit& u = Make(eUnitType::Enemy, 1);
    u.InitUnit();
    for (std::size_t i = 0; i < UnitControllers::kSlotCount; ++i)
        EXPECT_NE(u.Controllers().Slot(i), nullptr) << UnitControllers::kSlotNames[i];
    // With no modules of its own, the unit holds exactly one module for each slot.
    EXPECT_EQ(u.Modules().size(), UnitControllers::kSlotCount);
}

// Code may empty or swap a slot through the reference Controllers() hands out: the next look
// fills it again, and a swapped health module is the one watched for the unit's death.
TEST_F(UnitRig, ASlotEmptiedThroughTheControllersIsFilledAtTheNextLook) {
    // Entry i must empty slot i, so the entries follow the order of the slots. A new slot needs an
    // entry here too, since the loop below indexes this table up to kSlotCount.
    const std::function<void(UnitControllers&)> empty[] = {
        [](UnitControllers& m) { m.Move = nullptr; },         [](UnitControllers& m) { m.Animate = nullptr; },
        [](UnitControllers& m) { m.Stats = nullptr; },        [](UnitControllers& m) { m.Objects = nullptr; },
        [](UnitControllers& m) { m.Resources = nullptr; },    [](UnitControllers& m) { m.Emoji = nullptr; },
        [](UnitControllers& m) { m.Info = nullptr; },         [](UnitControllers& m) { m.Interactions = nullptr; },
        [](UnitControllers& m) { m.Healthbar = nullptr; },    [](UnitControllers& m) { m.Audio = nullptr; },
    };
    for (std::size_t i = 0; i < UnitControllers::kSlotCount; ++i) {
        SCOPED_TRACE(std::string(UnitControllers::kSlotNames[i]));
        // A new unit for each slot, so only the slot under test has ever been emptied.
        Unit& u = Make(eUnitType::Enemy, 1);
        u.InitUnit();
        empty[i](u.Controllers());
        EXPECT_NE(u.Controllers().Slot(i), nullptr);
    }
}

TEST_F(UnitRig, AHealthModuleSetThroughTheControllersIsTheOneWhoseEmptyingKillsTheUnit) {
    Unit& u = Make(eUnitType::Enemy, 1);
    u.InitUnit();
    auto& second = u.Object().AddComponent<UnitStats>();
    // The unit was initialised before this module existed, so the module is initialised by hand,
    // which leaves its health at 1/1.
    second.Init(&u);
    // The assignment alone does not reach the unit; the Controllers() call that follows is the
    // look at which it takes up the new module. The hit of 100 then empties the 1 health.
    u.Controllers().Stats = &second;
    (void)u.Controllers();
    second.HitUnit(100.f);
    EXPECT_TRUE(u.IsDead());
}

// Builds the JSON of a one-object unit. `leaveOut` drops only the slot's entry: the component
// itself stays in the list, so a refusal is about the slot and not about a missing module.
std::string UnitTemplate(const std::string& name, const std::string& leaveOut) {
    // One manual stat is given by name and the other by number; the test below reads number 3 back
    // as Health.
    std::string components = R"({"type": "UnitMove"}, {"type": "UnitAnimate"}, {"type": "UnitStatsManual", "_manualStats": [{"Stat": "Damage", "Value": 5}, {"Stat": 3, "Value": 30}]},
        {"type": "UnitObjects"}, {"type": "UnitResources"}, {"type": "UnitEmoji"}, {"type": "UnitInfo"}, {"type": "UnitInteractions"},
        {"type": "UnitHealthbarEmpty"}, {"type": "UnitAudio"})";
    std::string slots;
    for (std::string_view slot : UnitControllers::kSlotNames)
        if (slot != leaveOut) slots += ", \"" + std::string(slot) + "\": \".\"";
    return R"({"name": ")" + name + R"(", "components": [{"type": "Unit", "_unitType": 5000, "_unitID": 3)" + slots + "}, " + components +
           "]}";
}

struct UnitTemplates : UnitRig {
    void Write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(scratch.Path() / "Templates");
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before a template is loaded from it.
        std::ofstream(scratch.Path() / "Templates" / (name + ".json")) << text;
    }
    UnitTemplates() { RegisterUnitsComponents(rt->Components()); }
};

TEST_F(UnitTemplates, ATemplateWithAnEmptyModuleSlotIsRefusedWithALineNamingItAndTheSlot) {
    testsupport::LogCapture logs;
    Write("Enemy_Whole", UnitTemplate("Enemy_Whole", ""));
    Write("Enemy_NoAudio", UnitTemplate("Enemy_NoAudio", "Audio"));
    Write("Enemy_NoMove", UnitTemplate("Enemy_NoMove", "Move"));
    EXPECT_EQ(rt->GetAssets().LoadTemplate("Templates", "Enemy_NoAudio"), nullptr);
    // The second load is refused again but must not log again, hence the count of one below.
    EXPECT_EQ(rt->GetAssets().LoadTemplate("Templates", "Enemy_NoAudio"), nullptr);
    EXPECT_EQ(logs.Count(engine::log::Level::Error, "\"Templates/Enemy_NoAudio\""), 1) << "once";
    EXPECT_EQ(logs.Count(engine::log::Level::Error, "slot Audio"), 1);
    EXPECT_EQ(rt->GetAssets().LoadTemplate("Templates", "Enemy_NoMove"), nullptr);
    EXPECT_EQ(logs.Count(engine::log::Level::Error, "slot Move"), 1);

    auto whole = rt->GetAssets().LoadTemplate("Templates", "Enemy_Whole");
    ASSERT_NE(whole, nullptr);
    engine::SceneObject* o = engine::TemplateLoader::Instantiate(*rt, *whole, nullptr, nullptr);
    ASSERT_NE(o, nullptr);
    Unit* u = o->GetComponent<Unit>();
    ASSERT_NE(u, nullptr);
    // Type 5000 plus configuration 3, already assigned before InitUnit is called.
    EXPECT_EQ(u->UniqID, 5003);
    // The slots are filled by loading, but the modules learn their owner only in InitUnit.
    for (std::size_t i = 0; i < UnitControllers::kSlotCount; ++i) EXPECT_EQ(u->Controllers().Slot(i)->OwnerUnit(), nullptr);
    u->InitUnit();
    EXPECT_NE(dynamic_cast<UnitStatsManual*>(u->Controllers().Stats), nullptr) << "the authored module, not a plain one";
    EXPECT_EQ(u->Controllers().Stats->GetStat(eUnitStats::Damage), UnitStat(5.f, 5.f));
    EXPECT_EQ(u->Controllers().Stats->GetStat(eUnitStats::Health), UnitStat(30.f, 30.f));
    EXPECT_EQ(logs.Errors(), 2) << "one line per refused template, nothing for the whole one";
}

// Every unit the game ships passes: none of its templates is refused.
TEST_F(UnitTemplates, TheShippedUnitTemplatesFillEverySlot) {
    testsupport::LogCapture logs;
    engine::Assets shipped(CAMPFIRE_CONTENT_DIR);
    // These assets are separate from the rig's runtime, so they are handed its component registry
    // for the template checks.
    shipped.SetTemplateChecks(&rt->Components());
    int units = 0;
    for (const auto& name : shipped.ListDocuments("Templates")) {
        const auto text = shipped.ReadText("Templates/" + name + ".json");
        // The quotes are part of the search, so a template that merely has "UnitMove" does not
        // count as a unit.
        if (!text || text->find("\"Unit\"") == std::string::npos) continue;
        ++units;
        EXPECT_NE(shipped.LoadTemplate("Templates", name), nullptr) << name;
    }
    // Keeps the test from passing on an empty or wrong folder, where the loop would check nothing.
    EXPECT_GE(units, 8);
    EXPECT_EQ(logs.Errors(), 0);
}

}  // namespace
}  // namespace campfire
