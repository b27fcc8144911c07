/*
 * Checks how data attached to enum values is looked up, first through EnumAttributeTable
 * specialisations and then through the Assets tables that hold their items at run time. Both
 * follow one rule: the first entry for a key wins, and a key without an entry gives a default
 * instead of an error. The specialisations below feed EnumExtensions, which picks the table by
 * enum type and attribute type. The last test fills the asset tables from JSON through
 * JsonFieldReader.
 */
#include <array>
#include <cstdint>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ui/assets/AssetsEnumColor.h"
#include "ui/assets/AssetsEnumObject.h"
#include "ui/assets/AssetsEnumSprite.h"
#include "ui/assets/AssetsIndexedSprite.h"
#include "base/enums/EnumExtensions.h"
#include "base/enums/attributes/LinkedItemAttribute.h"
#include "base/enums/eStorageItem.h"

namespace campfire {
namespace test_enums {

CAMPFIRE_ENUM(eUnitObjectSample, std::int32_t, None = 0, Axe = 1, Sword = 2);
// Plain stays without any annotation, so it serves as the miss in the lookups below; the other
// values each appear in at least one table.
CAMPFIRE_ENUM(eAnnotated, std::int32_t, Plain = 0, Named = 1, Loud = 2, Linked = 3, Staged = 4);

// Lives at namespace scope as a constant, so the constexpr table further down can use it in its
// initialiser.
inline constexpr std::array kSwing{eUnitObjectSample::Axe, eUnitObjectSample::Sword};

}  // namespace test_enums

using test_enums::eAnnotated;
using test_enums::eUnitObjectSample;

// An explicit specialisation must be declared before the first use that would instantiate the
// template, so these tables stand above the tests that query them.
template <>
struct EnumAttributeTable<eAnnotated, ItemNameAttribute> {
    // Two entries for the same value on purpose: the order of the list decides, and "Shadowed"
    // must never be returned.
    static constexpr auto kEntries = std::to_array<EnumAnnotation<eAnnotated, ItemNameAttribute>>({
        {eAnnotated::Named, {"Named item"}},
        {eAnnotated::Named, {"Shadowed"}},
    });
};
template <>
struct EnumAttributeTable<eAnnotated, ItemDescriptionAttribute> {
    static constexpr auto kEntries = std::to_array<EnumAnnotation<eAnnotated, ItemDescriptionAttribute>>({
        {eAnnotated::Named, {"A description"}},
    });
};
template <>
struct EnumAttributeTable<eAnnotated, ItemSoundAttribute> {
    static constexpr auto kEntries = std::to_array<EnumAnnotation<eAnnotated, ItemSoundAttribute>>({
        {eAnnotated::Loud, {0}},
    });
};
template <>
struct EnumAttributeTable<eAnnotated, LinkedTypeAttribute> {
    // The attribute can be built from a text or from an enum value. For the value, Type becomes
    // the enum's own name, "eStorageItem", and GetValue gives the value back.
    static constexpr auto kEntries = std::to_array<EnumAnnotation<eAnnotated, LinkedTypeAttribute>>({
        {eAnnotated::Linked, LinkedTypeAttribute{"SellResourceMission"}},
        {eAnnotated::Linked, LinkedTypeAttribute{"Ignored"}},
        {eAnnotated::Staged, LinkedTypeAttribute{eStorageItem::Hard}},
    });
};
template <>
struct EnumAttributeTable<eAnnotated, LinkUnitObjectsAttribute<eUnitObjectSample>> {
    // The attribute is a template over the object enum, so links to another object enum would need
    // a table of their own.
    static constexpr auto kEntries =
        std::to_array<EnumAnnotation<eAnnotated, LinkUnitObjectsAttribute<eUnitObjectSample>>>({
            {eAnnotated::Staged, {test_enums::kSwing}},
        });
};
// The item enumeration stands in for the pickaxe items.
template <>
struct EnumAttributeTable<eAnnotated, LinkedItemAttribute<eUnitObjectSample>> {
    static constexpr auto kEntries = std::to_array<EnumAnnotation<eAnnotated, LinkedItemAttribute<eUnitObjectSample>>>({
        {eAnnotated::Linked, {eUnitObjectSample::Sword}},
    });
};
template <>
struct EnumAttributeTable<eAnnotated, MultiStageAnimSequenceAttribute> {
    // Read back as a pair: a flag that an entry exists, then this number.
    static constexpr auto kEntries = std::to_array<EnumAnnotation<eAnnotated, MultiStageAnimSequenceAttribute>>({
        {eAnnotated::Staged, {0.75f}},
    });
};

namespace {

// exGetTutorialID takes the id from the static kTutorialID member, so no object of the type is
// needed.
struct TutorialWithId {
    static constexpr eTutorials kTutorialID = eTutorials::T5_NightZone;
};
// Has no kTutorialID; asking for its id must still compile and give Undefined.
struct TutorialWithoutId {};

TEST(EnumExtensionsTest, ReadsAnnotationsWithDefaults) {
    EXPECT_EQ(EnumExtensions::exGetName(eAnnotated::Named), "Named item");  // first of two
    EXPECT_EQ(EnumExtensions::exGetName(eAnnotated::Plain), "");
    EXPECT_EQ(EnumExtensions::exGetDescription(eAnnotated::Named), "A description");
    EXPECT_EQ(EnumExtensions::exGetDescription(eAnnotated::Loud), "");
    // A sound of 0 is a real sound; no sound is -1.
    EXPECT_EQ(EnumExtensions::exGetItemSound(eAnnotated::Loud), 0);
    EXPECT_EQ(EnumExtensions::exGetItemSound(eAnnotated::Named), -1);
    EXPECT_EQ(EnumExtensions::GetLinkedType(eAnnotated::Linked), "SellResourceMission");
    EXPECT_EQ(EnumExtensions::GetLinkedType(eAnnotated::Plain), "");

    // GetAttribute answers with a pointer that is null when the value has no entry, hence the
    // ASSERT before each dereference.
    const auto* byValue = EnumExtensions::GetAttribute<LinkedTypeAttribute>(eAnnotated::Staged);
    ASSERT_NE(byValue, nullptr);
    EXPECT_EQ(byValue->Type, "eStorageItem");
    EXPECT_EQ(byValue->GetValue<eStorageItem>(), eStorageItem::Hard);

    const auto* item = EnumExtensions::GetAttribute<LinkedItemAttribute<eUnitObjectSample>>(eAnnotated::Linked);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Item, eUnitObjectSample::Sword);
    EXPECT_EQ(EnumExtensions::GetAttribute<LinkedItemAttribute<eUnitObjectSample>>(eAnnotated::Plain), nullptr);

    EXPECT_EQ(EnumExtensions::exGetAnimationData(eAnnotated::Staged), (std::pair{true, 0.75f}));
    // The flag is what tells a missing entry from one that stores 0.
    EXPECT_EQ(EnumExtensions::exGetAnimationData(eAnnotated::Loud), (std::pair{false, 0.f}));
}

TEST(EnumExtensionsTest, UnnamedValuesCarryNothing) {
    // The enum has a declared underlying type, so casting a number no member has is well defined.
    // No table entry matches 77, and it reads just like a member without annotations.
    const auto stray = static_cast<eAnnotated>(77);
    EXPECT_EQ(EnumExtensions::exGetItemSound(stray), -1);
    EXPECT_EQ(EnumExtensions::exGetName(stray), "");
    EXPECT_EQ(EnumExtensions::exGetMapScene(static_cast<eGameMaps>(150)), Constants::Scenes::Maps::Map_1);
}

TEST(EnumExtensionsTest, LinkedObjectsShareOneEmptyArray) {
    const auto linked = EnumExtensions::exGetLinkedObjects<eUnitObjectSample>(eAnnotated::Staged);
    ASSERT_EQ(linked.size(), 2u);
    EXPECT_EQ(linked[1], eUnitObjectSample::Sword);
    // Plain and Loud both lack linked objects. The equal data addresses below show that neither
    // call makes an array of its own.
    const auto a = EnumExtensions::exGetLinkedObjects<eUnitObjectSample>(eAnnotated::Plain);
    const auto b = EnumExtensions::exGetLinkedObjects<eUnitObjectSample>(eAnnotated::Loud);
    EXPECT_TRUE(a.empty());
    EXPECT_EQ(a.data(), b.data());
}

TEST(EnumExtensionsTest, MapScenesAndTutorialIds) {
    using Constants::Scenes::Maps;
    // Undefined gives Map_1 as well, so the scene alone does not show whether a map is linked. The
    // attribute lookups below do: Forest has an entry, Undefined has none.
    for (auto map : {eGameMaps::CrashSite, eGameMaps::Forest, eGameMaps::Ruins, eGameMaps::Undefined})
        EXPECT_EQ(EnumExtensions::exGetMapScene(map), Maps::Map_1);
    ASSERT_NE(EnumExtensions::GetAttribute<MapLinkAttribute>(eGameMaps::Forest), nullptr);
    EXPECT_EQ(EnumExtensions::GetAttribute<MapLinkAttribute>(eGameMaps::Undefined), nullptr);

    // The lookup has to stay usable in constant expressions; if it does not, or gives another id,
    // the build stops here.
    static_assert(EnumExtensions::exGetTutorialID<TutorialWithId>() == eTutorials::T5_NightZone);
    static_assert(EnumExtensions::exGetTutorialID<TutorialWithoutId>() == eTutorials::Undefined);
}

TEST(AssetTablesTest, FirstMatchWinsAndMissingKeysGiveDefaults) {
    AssetsEnumColor<eStorageItem> colors;
    // Soft is listed as yellow and then as blue, and yellow must come back. Hard is not listed and
    // gets all zeros, alpha included, so a missing colour is fully transparent rather than black.
    colors.Items = {{eStorageItem::Soft, {1.f, 1.f, 0.f, 1.f}}, {eStorageItem::Soft, {0.f, 0.f, 1.f, 1.f}}};
    EXPECT_EQ(colors.GetColor(eStorageItem::Soft), (engine::Color{1.f, 1.f, 0.f, 1.f}));
    EXPECT_EQ(colors.GetColor(eStorageItem::Hard), (engine::Color{0.f, 0.f, 0.f, 0.f}));

    AssetsEnumSprite<eStorageItem> sprites;
    sprites.Items = {{eStorageItem::Hard, "icon_gem"}, {eStorageItem::Hard, "icon_other"}};
    EXPECT_EQ(sprites.GetSprite(eStorageItem::Hard), "icon_gem");
    EXPECT_EQ(sprites.GetSprite(eStorageItem::Soft), "");

    AssetsEnumObject<eStorageItem> objects;
    objects.Items = {{eStorageItem::Pickaxe, "Projectile_Pick"}};
    EXPECT_EQ(objects.GetObject(eStorageItem::Pickaxe), "Projectile_Pick");
    EXPECT_EQ(objects.GetObject(eStorageItem::Soft), "");

    AssetsIndexedSprite survivors;
    // The number is a key and not a position: position 1 holds "survivor_0", yet asking for 1
    // gives the empty name because no item carries that key. Of the two items for 2, the earlier
    // one wins.
    survivors.Items = {{2, "survivor_2"}, {0, "survivor_0"}, {2, "later"}};
    EXPECT_EQ(survivors.GetSprite(2), "survivor_2");
    EXPECT_EQ(survivors.GetSprite(1), "");
}

TEST(AssetTablesTest, ReadFromAnAssetConfiguration) {
    // Type is given by member name and turned into the enum value while the record is read, so
    // renaming a member breaks configurations that use the old name.
    const auto icons = JsonFieldReader::ReadRecord<AssetsEnumSprite<eStorageItem>>(nlohmann::json::parse(
        R"({"Items": [{"Type": "Soft", "Sprite": "icon_coin"}, {"Type": "Hard", "Sprite": "icon_gem"}]})"));
    EXPECT_EQ(icons.GetSprite(eStorageItem::Hard), "icon_gem");
    const auto colors = JsonFieldReader::ReadRecord<AssetsEnumColor<eStorageItem>>(
        nlohmann::json::parse(R"({"Items": [{"Type": "AdTicket", "Color": [0.5, 0.25, 1]}]})"));
    // The colour array has three numbers, and alpha comes out as 1.
    EXPECT_EQ(colors.GetColor(eStorageItem::AdTicket), (engine::Color{0.5f, 0.25f, 1.f, 1.f}));
}

}  // namespace
}  // namespace campfire
