/*
 * Checks three unit modules on live units: the load a unit carries, the stand points others claim
 * round it, and the sounds it makes while gathering. The first two build a unit on the rig, put
 * their module or its data in place and then initialise it; the third boots the island and reads
 * what a silent audio device has logged. Steps within a test build on each other, so loads, claims
 * and logged events carry over and the order of calls matters. Calling InitUnit again shows which
 * state survives.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/audio/AudioService.h"
#include "core/audio/SoundData.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Transform.h"
#include "game/Game.h"
#include "tests/harness/TestGame.h"
#include "tests/units/core/UnitRig.h"
#include "units/core/UnitControllers.h"
#include "units/core/UnitInfo.h"
#include "units/core/UnitMove.h"
#include "units/core/UnitsModel.h"
#include "units/presentation/UnitAudio.h"
#include "units/presentation/UnitInteractions.h"
#include "units/resources/UnitResources.h"
#include "world/interactions/InteractionPointData.h"

namespace campfire {
namespace {

// Answers the assignment from a plain field, so a test can change it in mid-run without any work
// being assigned in the game.
struct AssignedInfo : UnitInfo {
    eResourceItem assigned = eResourceItem::Wood;
    eResourceItem AssignedResource() const override { return assigned; }
};

struct Load : unit_testing::UnitRig {};

// The carried load: only the assigned resource, one kind at a time, never below nothing.
TEST_F(Load, OnlyTheAssignedResourceIsCarriedOneKindAtATime) {
    Unit& u = Make(eUnitType::Survivor, 0, {}, false);
    auto& info = u.Object().AddComponent<AssignedInfo>();
    // Set before InitUnit, so the unit starts with this assignment. AddResource is checked against
    // it, and Wood is the initial value.
    u._modules.Info = &info;
    u.Object().SetActive(true);
    u.InitUnit();
    UnitResources& load = *u.Controllers().Resources;
    auto carried = [&] { return std::pair(load.CollectedResource(), load.CollectedResourceCount()); };

    EXPECT_EQ(load.TakeResource(2), 0) << "nothing carried";
    load.AddResource(eResourceItem::Wood, 3);
    EXPECT_EQ(carried(), std::pair(eResourceItem::Wood, 3));
    load.AddResource(eResourceItem::Stone, 2);
    EXPECT_EQ(carried(), std::pair(eResourceItem::Wood, 3)) << "not the assigned resource";
    // Asking for more than is carried gives what there is: 5 wanted, 3 held, 3 returned and 0
    // left.
    EXPECT_EQ(load.TakeResource(5), 3);
    EXPECT_EQ(carried(), std::pair(eResourceItem::Wood, 0)) << "the kind stays";
    load.AddResource(eResourceItem::Wood, 1);
    EXPECT_EQ(carried(), std::pair(eResourceItem::Wood, 1));

    // One Wood is still carried when the assignment turns to Herb. Disposing returns that 1 and
    // makes room for the new kind.
    info.assigned = eResourceItem::Herb;
    EXPECT_EQ(load.DisposeResources(), 1);
    load.AddResource(eResourceItem::Herb, 4);
    EXPECT_EQ(carried(), std::pair(eResourceItem::Herb, 4));
    EXPECT_EQ(load.DisposeResources(), 4);
    // Unlike TakeResource, which leaves the kind at Wood with a count of 0, disposing also resets
    // the kind.
    EXPECT_EQ(carried(), std::pair(eResourceItem::Undefined, 0));
    u.InitUnit();
    load.AddResource(eResourceItem::Herb, 2);
    u.InitUnit();
    EXPECT_EQ(load.CollectedResourceCount(), 2) << "the base's Init keeps the load";
}

// A unit with three stand points one metre out: in front, right and behind.
struct Ring : unit_testing::UnitRig {
    Unit* target = nullptr;
    UnitInteractions* points = nullptr;
    void SetUp() override {
        target = &Make(eUnitType::Enemy, 1, {0, 0, 0}, false, "Target");
        points = &target->Object().AddComponent<UnitInteractions>();
        // A point's place in this list is its ID. The values are offsets from the unit, which
        // stands at the origin, so here they equal world positions.
        points->_interactionPoints = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}};
        target->_modules.Interactions = points;
        target->Object().SetActive(true);
        target->InitUnit();
    }
};

TEST_F(Ring, EachRequestGetsTheNearestFreePointAndNoneWhenAllAreTaken) {
    // From (0, 0, 5) point 0 is 4 away, point 1 about 5.1 and point 2 is 6, so the same request
    // made twice gives 0 and then 1.
    auto a = points->RequestInteractionPoint({0, 0, 5});
    auto b = points->RequestInteractionPoint({0, 0, 5});
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->ID, 0);
    EXPECT_EQ(a->InteractPoint, glm::vec3(0, 0, 1));
    EXPECT_EQ(b->ID, 1) << "the nearest of the points still free";
    EXPECT_EQ(&a->Handler(), points);
    // Point 1 would be nearest to (5, 0, 0), but it is held, which leaves point 2.
    auto c = points->RequestInteractionPoint({5, 0, 0});
    ASSERT_TRUE(c);
    EXPECT_EQ(c->ID, 2);
    EXPECT_FALSE(points->HasFreeInteractionPoint());
    EXPECT_EQ(points->RequestInteractionPoint({0, 0, 0}), std::nullopt) << "no ticket to a point another unit holds";

    a->Release();
    EXPECT_TRUE(points->HasFreeInteractionPoint());
    // Point 2 is nearest to (0, 0, -5), at 4 against 6 for point 0, yet point 0 is the one free. A
    // claim outweighs distance.
    auto again = points->RequestInteractionPoint({0, 0, -5});
    ASSERT_TRUE(again);
    EXPECT_EQ(again->ID, 0) << "the one released";
    target->InitUnit();
    EXPECT_FALSE(points->HasFreeInteractionPoint()) << "claims survive initialising again";
}

TEST_F(Ring, AMovingUnitIsApproachedAtItsDestination) {
    target->Controllers().Move->MoveToPosition({10, 0, 0}, false, {});  // at no speed: it keeps walking
    ASSERT_TRUE(target->Controllers().Move->IsMoving());
    // The unit still stands at the origin, but the ticket is worked out round (10, 0, 0): adding
    // the offset (0, 0, 1) gives the point nearest to the asker.
    auto p = points->RequestInteractionPoint({10, 0, 5});
    ASSERT_TRUE(p);
    EXPECT_EQ(p->InteractObject, glm::vec3(10, 0, 0));
    EXPECT_EQ(p->InteractPoint, glm::vec3(10, 0, 1));
    EXPECT_EQ(points->GetClosestPosition({0, 0, -9}), glm::vec3(0, 0, -1)) << "round where it stands, free or not";
    // Point 0 is held by the ticket above and is still returned, as these two queries ignore
    // claims. It is 10 away from the asker, point 2 is 8.
    EXPECT_EQ(points->GetFarthestPosition({0, 0, -9}), glm::vec3(0, 0, 1));
}

// Other sources log to the same device, so events are filtered by source. The result holds copies
// and stays usable after ClearEvents.
std::vector<engine::audio::SilentAudioDevice::Event> OneShotsOf(const engine::audio::SilentAudioDevice& device, engine::audio::AudioDevice::SourceId source) {
    std::vector<engine::audio::SilentAudioDevice::Event> out;
    for (const auto& e : device.Events())
        if (e.kind == engine::audio::SilentAudioDevice::Kind::PlayOneShot && e.source == source) out.push_back(e);
    return out;
}

// A shipped survivor's own source plays each resource's gathering clip from the audio
// configuration at its volume scale; switching sounds off stops it and then nothing is played.
TEST(UnitAudio, GatheringSoundsFollowTheResource) {
    auto game = testing::TestGame::BootOnTheIsland();
    Unit* survivor = nullptr;
    for (Unit* u : game->Model<UnitsModel>().GetUnitsWithType(eUnitType::Survivor)) survivor = u;
    ASSERT_NE(survivor, nullptr);
    auto* voice = survivor->Object().GetComponent<engine::AudioSource>();
    ASSERT_NE(voice, nullptr);
    // A cast to a reference throws if the runtime has another kind of device, so the test cannot
    // go on with a wrong one.
    auto& device = dynamic_cast<engine::audio::SilentAudioDevice&>(game->Game().Runtime().Audio());
    auto& audio = game->Model<AudioService>();
    const std::pair<eResourceItem, const char*> table[] = {{eResourceItem::Wood, "ChoppingWood"},  {eResourceItem::Stone, "MiningRock"},
                                                           {eResourceItem::IronOre, "MiningRock"},  {eResourceItem::Food, "MeatGathering"},
                                                           {eResourceItem::Herb, "GatheringHerbs"}, {eResourceItem::Cement, "ChoppingWood"}};
    for (const auto& [resource, clip] : table) {
        SCOPED_TRACE(clip);
        // Clearing for each row keeps the previous row's shot out of the count of one.
        device.ClearEvents();
        survivor->Controllers().Audio->PlayResourceCollectSound(resource);
        const auto shots = OneShotsOf(device, voice->DeviceSource());
        ASSERT_EQ(shots.size(), 1u);
        const auto& played = shots.front();
        // rfind with position 0 matches at the very start or not at all, so this is a prefix test
        // and the clip's name may go on after it.
        EXPECT_EQ(played.clip.rfind(clip, 0), 0u) << played.clip;
        const SoundData* data = audio.GetSoundData(UnitAudio::GetSoundTypeByResourceType(resource));
        ASSERT_NE(data, nullptr);
        EXPECT_FLOAT_EQ(played.volume, voice->Volume() * data->VolumeScale);
    }
    device.ClearEvents();
    // The log was cleared just before, so a Stop found below comes from this switch and not from
    // an earlier sound.
    audio.SetSoundsEnable(false);
    bool stopped = false;
    for (const auto& e : device.Events()) stopped = stopped || (e.kind == engine::audio::SilentAudioDevice::Kind::Stop && e.source == voice->DeviceSource());
    EXPECT_TRUE(stopped) << "switching sounds off stops the survivor's own source";
    device.ClearEvents();
    survivor->Controllers().Audio->PlayResourceCollectSound(eResourceItem::Wood);
    EXPECT_TRUE(OneShotsOf(device, voice->DeviceSource()).empty()) << "sounds off: nothing plays";
}

}  // namespace
}  // namespace campfire
