/*
 * Checks the name and value tables that CAMPFIRE_ENUM produces, then TryEnum, which uses enum
 * names to read and write JSON. EnumInfo's entries must match the compiler's numbering and its
 * name lookup is exact. TryEnum is more tolerant of text, but gives back the caller's existing
 * value, without a log line, for what it cannot read.
 */
#include <cstdint>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/LogCapture.h"
#include "base/constants/Scenes.h"
#include "base/enums/EnumInfo.h"
#include "base/enums/eResourceItem.h"
#include "base/enums/eStorageItem.h"
#include "base/json/TryEnum.h"

namespace campfire {
namespace {

// Left-out values, negatives and hex, as the compiler numbers them.
CAMPFIRE_ENUM(eMixed, std::int8_t, A, B = 5, C, D = -3, E, F = 0x10);

TEST(EnumInfoTest, TableAgreesWithTheCompiler) {
    using Info = EnumInfo<eMixed>;
    // The compiler numbers these 0, 5, 6, -3, -2 and 16: a member without a value is one more than
    // the member before it. The table keeps declaration order, so D is at index 3 although its
    // value is the lowest.
    const eMixed members[] = {eMixed::A, eMixed::B, eMixed::C, eMixed::D, eMixed::E, eMixed::F};
    const char* names[] = {"A", "B", "C", "D", "E", "F"};
    ASSERT_EQ(Info::kCount, 6u);
    for (std::size_t i = 0; i < Info::kCount; ++i) {
        EXPECT_EQ(Info::Entries()[i].name, names[i]);
        // Entries hold 64-bit values while the enum is 8 bits wide, so the negative members also
        // check that the sign survives widening.
        EXPECT_EQ(Info::Entries()[i].value, static_cast<std::int64_t>(members[i]));
        EXPECT_EQ(Info::Values()[i], members[i]);
    }
    EXPECT_EQ(Info::TypeName(), "eMixed");
}

TEST(EnumInfoTest, LooksUpNamesBothWays) {
    using Info = EnumInfo<eResourceItem>;
    EXPECT_EQ(Info::kCount, 26u);
    EXPECT_EQ(Info::NameOf(eResourceItem::IronHammer), "IronHammer");
    EXPECT_EQ(static_cast<int>(eResourceItem::IronHammer), 25);
    EXPECT_EQ(Info::NameOf(static_cast<eResourceItem>(99)), "");
    EXPECT_FALSE(Info::IsMember(static_cast<eResourceItem>(99)));
    EXPECT_EQ(Info::FromName("TNT"), eResourceItem::TNT);
    EXPECT_FALSE(Info::FromName("tnt").has_value());
    static_assert(EnumInfo<eStorageItem>::FromName("SpeedUpToken") == eStorageItem::SpeedUpToken);

    using Constants::Scenes::Maps;
    EXPECT_EQ(EnumInfo<Maps>::NameOf(Maps::Map_0_StartCutscene), "Map_0_StartCutscene");
    EXPECT_EQ(static_cast<std::int32_t>(Maps::Map_0_StartCutscene), -320991040);
    EXPECT_EQ(EnumInfo<Constants::Scenes::Static>::FromName("Main_Game"), Constants::Scenes::Static::Main_Game);
}

TEST(TryEnumTest, ReadsNamesAndNumericTextSilently) {
    using nlohmann::json;
    // Food is not the reading of any document below, so getting it back means the text was
    // refused.
    constexpr auto kExisting = eResourceItem::Food;
    // Names separated by commas are combined bit by bit: Wood, Stone gives 1 | 2 = 3. One unknown
    // or empty piece refuses the whole text, so "Wood," does not become Wood.
    const struct {
        const char* document;
        eResourceItem expected;
    } cases[] = {
        {R"("Wood")", eResourceItem::Wood},
        {R"("  Stone ")", eResourceItem::Stone},
        {R"("wood")", kExisting},                      // exact case only
        {"3", kExisting},                              // a JSON number is no enumeration text
        {R"("3")", eResourceItem::IronOre},
        {R"(" 3 ")", eResourceItem::IronOre},
        {R"("999")", static_cast<eResourceItem>(999)}, // numbers need no member
        {R"("-1")", static_cast<eResourceItem>(-1)},
        {R"("99999999999")", kExisting},               // does not fit 32 bits
        {R"("3.0")", kExisting},
        {R"("Wood, Stone")", static_cast<eResourceItem>(1 | 2)},
        {R"("Wood,Nope")", kExisting},
        {R"("Wood,")", kExisting},
        {R"("")", kExisting},
        {"null", kExisting},
        {"true", kExisting},
        {R"(["Wood"])", kExisting},
    };
    testsupport::LogCapture log;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        EXPECT_EQ(TryEnum<eResourceItem>::Read(json::parse(c.document), kExisting, "Type"), c.expected);
    }
    EXPECT_TRUE(log.Lines().empty());
}

TEST(TryEnumTest, WritesNamesOrNumbers) {
    using nlohmann::json;
    EXPECT_EQ(TryEnum<eResourceItem>::Write(eResourceItem::Wood), json("Wood"));
    // A value without a name is written as text, not as a JSON number, because Read refuses JSON
    // numbers and the value would be lost on the way back.
    EXPECT_EQ(TryEnum<eResourceItem>::Write(static_cast<eResourceItem>(999)), json("999"));
    // The fallback is A, so getting D proves that the written text was really read.
    EXPECT_EQ(TryEnum<eMixed>::Read(TryEnum<eMixed>::Write(eMixed::D), eMixed::A), eMixed::D);
}

}  // namespace
}  // namespace campfire
