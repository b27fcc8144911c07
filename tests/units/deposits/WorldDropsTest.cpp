/*
 * Checks one drop's jump, rest and flight in a bare engine runtime without the game or its
 * content. Each case builds its own runtime, binds what a unit needs, then pumps fixed 10 ms ticks
 * and compares positions at chosen moments. The case decides whether the owner has an attacker,
 * and with it who receives the drop.
 */
#include <gtest/gtest.h>

#include "core/configs/AssetConfigRegistry.h"
#include "core/configs/ConfigsProviderService.h"
#include "engine/core/Runtime.h"
#include "engine/di/ProcessRoot.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "units/core/Unit.h"
#include "units/core/UnitsModel.h"
#include "units/drops/WorldResourceDrop.h"

namespace campfire {
namespace {

constexpr std::int64_t kFrame = 10'000;  // 10 ms

// The content root does not exist, so nothing here can depend on an asset, and the fixed seed
// keeps runs alike.
engine::Runtime MakeRuntime() { return engine::Runtime{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1}}; }

// What a unit made in code asks for: the registry and the configurations (none in this content).
void BindUnitNeeds(engine::Runtime& rt) {
    auto units = std::make_shared<UnitsModel>();
    // The owning pointer is handed over beside the reference because the local one ends with this
    // function.
    rt.Injection().BindValue<UnitsModel>(*units, units);
    auto configs = std::make_shared<ConfigsProviderService>(rt.GetAssets(), AssetConfigRegistry::Standard());
    rt.Injection().BindValue<ConfigsProviderService>(*configs, configs);
}

// Seconds become whole ticks, 100 to the second, rounded to the nearest: 0.62 gives 62 ticks.
void Pump(engine::Runtime& rt, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 100.f + 0.5f); ++i) rt.Tick(kFrame);
}

TEST(WorldDrops, ADropJumpsBesideItsOwnerRestsAndFliesIntoWhoeverBeatItFollowingThem) {
    struct Case {
        bool attacked;
        float restSecondsBeforeFlight;
    };
    for (const Case& c : {Case{false, 0.f}, Case{true, 0.4f}}) {
        SCOPED_TRACE(c.attacked ? "attacked" : "never attacked");
        auto rt = MakeRuntime();
        BindUnitNeeds(rt);
        auto& ownerObject = rt.Scenes().CreateObject("Owner");
        auto& owner = ownerObject.AddComponent<Unit>();
        ownerObject.GetTransform().SetPosition({2.f, 0.f, 0.f});
        auto& attackerObject = rt.Scenes().CreateObject("Attacker");
        auto& attacker = attackerObject.AddComponent<Unit>();
        attackerObject.GetTransform().SetPosition({8.f, 0.f, 0.f});
        owner.InitUnit();
        // This one field decides the receiver. Left unset, the drop flies back to its owner.
        if (c.attacked) owner.AiVariables()->LastAttackedBy = &attacker;
        auto& dropObject = rt.Scenes().CreateObject("Drop");
        auto& drop = dropObject.AddComponent<WorldResourceDrop>();
        drop.Init(&owner, "IconStar");
        int calls = 0;
        glm::vec3 landedAt(0.f);
        drop.Animate({1.f, 0.f, 0.f}, c.restSecondsBeforeFlight, [&] {
            ++calls;
            landedAt = dropObject.GetTransform().Position();
        });
        EXPECT_EQ(dropObject.GetTransform().Position(), glm::vec3(2.f, 0.f, 0.f)) << "starts in its owner";
        Pump(rt, 0.62f);
        EXPECT_GT(dropObject.GetTransform().Position().y, 0.5f) << "mid-jump, in the air";
        Pump(rt, 0.7f);
        EXPECT_NEAR(glm::distance(dropObject.GetTransform().Position(), glm::vec3(3.f, 0.f, 0.f)), 0.f, 1e-4f) << "landed beside the owner";
        // The rest only shifts the end: without it there is no call at 1.62 seconds and one by
        // 2.07, with 0.4 it is 2.02 and 2.47.
        Pump(rt, 0.3f + c.restSecondsBeforeFlight);
        EXPECT_EQ(calls, 0);
        attackerObject.GetTransform().SetPosition({8.f, 0.f, 4.f});  // the receiver moves
        Pump(rt, 0.45f);
        ASSERT_EQ(calls, 1);
        // The attacked case must end at z 4, where the attacker moved, and not at its first place.
        EXPECT_NEAR(glm::distance(landedAt, c.attacked ? glm::vec3(8.f, 0.f, 4.f) : glm::vec3(2.f, 0.f, 0.f)), 0.f, 1e-4f);
        EXPECT_FALSE(drop.IsFlying());
    }
}

}  // namespace
}  // namespace campfire
