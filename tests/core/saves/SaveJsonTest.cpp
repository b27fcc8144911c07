/*
 * Checks the JSON text that SaveJson writes for a record and the rules by which it reads one back.
 * Each record lists its key and member pairs in a Visit template, and that one list serves both
 * directions, so its order is also the order of the keys in the document. RichSave, MakeRich and
 * kRichText belong together: the record, a filled example of it and the exact text expected for
 * that example. The later tests read hand-written documents into records that already hold values,
 * to show what is replaced, added to, kept or refused.
 */
#include "core/saves/SaveJson.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/saves/ASaveData.h"
#include "base/utils/OrderedMap.h"

namespace campfire {
namespace {

using namespace std::chrono;

struct GameSettingsSave : ASaveData {
    bool IsMusicEnable = true;
    bool IsSoundsEnable = true;
    float MusicVolume = 1.f;
    float SoundsVolume = 1.f;

    // The base is visited last, which is why "fresh" closes the expected documents. Visiting it
    // first would change the text compared in the tests.
    template <class V>
    void Visit(V& v) {
        v("music_on", IsMusicEnable);
        v("sounds_on", IsSoundsEnable);
        v("music_vol", MusicVolume);
        v("sounds_vol", SoundsVolume);
        ASaveData::Visit(v);
    }
};

// Enums are stored as their numbers, not their names: Stone is written as 2, and the text "Wood"
// is refused for such a member. Negative covers the sign, also as a map key.
enum class eKind : int { Undefined = 0, Wood = 1, Stone = 2, Negative = -3 };
// 200 fits an unsigned byte but not a signed one, so it shows that the underlying type is
// respected. 300 is out of range and rejects the document.
enum class eSmall : std::uint8_t { A = 0, B = 200 };

// Has no ASaveData base, so a nested point is written with just its own two keys and no "fresh".
struct PointSave {
    int x = 0;
    double y = 0;
    template <class V>
    void Visit(V& v) {
        v("x", x);
        v("y", y);
    }
};

// Holds a member of each supported shape. A new member also needs a line in Visit, a value in
// MakeRich and its text at the same position in kRichText.
struct RichSave : ASaveData {
    std::map<int, double> stor;
    std::vector<PointSave> points;
    std::optional<int> maybe;
    std::shared_ptr<PointSave> nested;
    std::shared_ptr<PointSave> none;
    eKind kind = eKind::Undefined;
    eSmall small = eSmall::A;
    std::vector<std::string> names;
    std::string text;
    std::int64_t big = 0;
    std::uint32_t count = 0;
    SaveDateTime when{};
    std::map<std::string, int> named;
    // Keeps insertion order, unlike the std::map members: Wood (1) is added before Negative (-3)
    // and must be written first, where a sorted map would put -3 first.
    OrderedMap<eKind, int> byKind;
    std::set<int> ids;
    std::vector<bool> flags;

    template <class V>
    void Visit(V& v) {
        v("stor", stor);
        v("pts", points);
        v("maybe", maybe);
        v("nested", nested);
        v("none", none);
        v("kind", kind);
        v("small", small);
        v("names", names);
        v("text", text);
        v("big", big);
        v("count", count);
        v("when", when);
        v("named", named);
        v("by_kind", byKind);
        v("ids", ids);
        v("flags", flags);
        ASaveData::Visit(v);
    }
};

// Derived records list their own members first, then the base's.
struct DerivedSave : GameSettingsSave {
    int extra = 7;
    template <class V>
    void Visit(V& v) {
        v("extra", extra);
        GameSettingsSave::Visit(v);
    }
};

// A one-member wrapper that lets a single formatted number be read back through SaveJson::Read,
// which accepts nothing but an object at the top.
struct OneDouble {
    double d = 0;
    template <class V>
    void Visit(V& v) {
        v("d", d);
    }
};

struct OneString {
    std::string s;
    template <class V>
    void Visit(V& v) {
        v("s", s);
    }
};

struct When {
    SaveDateTime at{};
    template <class V>
    void Visit(V& v) {
        v("at", at);
    }
};

RichSave MakeRich() {
    RichSave r;
    r.FreshSave = false;
    r.stor = {{1, 50.0}, {3, 0.5}};
    r.points = {{1, 2.5}, {-4, 0.0}};
    r.maybe = 12;
    r.nested = std::make_shared<PointSave>(PointSave{9, 1e20});
    r.kind = eKind::Stone;
    r.small = eSmall::B;
    r.names = {"Bob", "Ann"};
    r.text = "say \"hi\"\\\n";
    r.big = 9007199254740993;  // not representable as a double
    // Above the signed 32-bit maximum of 2147483647, so a detour through int would show.
    r.count = 4000000000u;
    // The 123456 microseconds come out as seven fraction digits, ".1234560".
    r.when = sys_days(year{2024} / 3 / 5) + hours(10) + minutes(30) + microseconds(123456);
    // Given out of order on purpose: std::map and std::set sort, so the document has "a" before
    // "b" and the ids as [2,5].
    r.named = {{"b", 2}, {"a", 1}};
    r.byKind[eKind::Wood] = 3;
    r.byKind[eKind::Negative] = 4;
    r.ids = {5, 2};
    r.flags = {true, false};
    return r;
}

constexpr const char* kRichText =
    "{\"stor\":{\"1\":50.0,\"3\":0.5},\"pts\":[{\"x\":1,\"y\":2.5},{\"x\":-4,\"y\":0.0}],\"maybe\":12,"
    "\"nested\":{\"x\":9,\"y\":1E+20},\"none\":null,\"kind\":2,\"small\":200,\"names\":[\"Bob\",\"Ann\"],"
    "\"text\":\"say \\\"hi\\\"\\\\\\n\",\"big\":9007199254740993,\"count\":4000000000,"
    "\"when\":\"2024-03-05T10:30:00.1234560Z\",\"named\":{\"a\":1,\"b\":2},\"by_kind\":{\"1\":3,\"-3\":4},"
    "\"ids\":[2,5],\"flags\":[true,false],\"fresh\":false}";

TEST(SaveJsonTest, GameSettingsRecordIsWrittenCompactInDeclarationOrder) {
    GameSettingsSave settings;
    settings.FreshSave = false;
    EXPECT_EQ(SaveJson::Write(settings),
              "{\"music_on\":true,\"sounds_on\":true,\"music_vol\":1.0,\"sounds_vol\":1.0,\"fresh\":false}");

    // FreshSave is left at its default here, so this document ends in "fresh":true, unlike the one
    // above.
    DerivedSave derived;
    EXPECT_EQ(SaveJson::Write(derived), "{\"extra\":7,\"music_on\":true,\"sounds_on\":true,\"music_vol\":1.0,"
                                        "\"sounds_vol\":1.0,\"fresh\":true}");
}

TEST(SaveJsonTest, EveryMemberKindHasItsDocumentForm) {
    RichSave rich = MakeRich();
    EXPECT_EQ(SaveJson::Write(rich), kRichText);
}

// Comparing the second text with kRichText covers all members at once. The separate checks name
// the values most easily lost, such as an integer that would be rounded if it passed through a
// double.
TEST(SaveJsonTest, WrittenRecordsReadBackToTheSameDocument) {
    RichSave rich = MakeRich();
    RichSave back;
    ASSERT_EQ(SaveJson::Read(SaveJson::Write(rich), back), SaveJson::Result::Parsed);
    EXPECT_FALSE(back.FreshSave);
    EXPECT_EQ(back.big, 9007199254740993);
    EXPECT_EQ(back.when, rich.when);
    ASSERT_TRUE(back.nested);
    EXPECT_EQ(back.nested->y, 1e20);
    EXPECT_FALSE(back.none);
    EXPECT_EQ(SaveJson::Write(back), kRichText);
}

TEST(SaveJsonTest, FloatingPointUsesTheShortestRoundTripForm) {
    struct Case {
        double value;
        const char* text;
    };
    // Whole numbers keep a ".0". The exponent form begins at 1E+15, while 123456789012345.0 and
    // 0.0001 stay plain, and the exponent has at least two digits, as in E-07. JSON has no literal
    // for NaN or the infinities, so they are written as quoted texts.
    const Case doubles[] = {
        {1.0, "1.0"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {-2.5, "-2.5"},
        {0.0, "0.0"},
        {-0.0, "-0.0"},
        {123456789012345.0, "123456789012345.0"},
        {1e15, "1E+15"},
        {1e20, "1E+20"},
        {0.0001, "0.0001"},
        {1.5e-7, "1.5E-07"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {std::numeric_limits<double>::quiet_NaN(), "\"NaN\""},
        {std::numeric_limits<double>::infinity(), "\"Infinity\""},
        {-std::numeric_limits<double>::infinity(), "\"-Infinity\""},
    };
    for (const auto& c : doubles) {
        std::string out;
        SaveWriter::WriteDouble(out, c.value);
        EXPECT_EQ(out, c.text);

        OneDouble back;
        ASSERT_EQ(SaveJson::Read("{\"d\":" + out + "}", back), SaveJson::Result::Parsed) << out;
        // NaN is unequal even to itself, so it needs its own check.
        if (std::isnan(c.value)) {
            EXPECT_TRUE(std::isnan(back.d));
        } else {
            EXPECT_EQ(back.d, c.value) << out;
            // -0.0 == 0.0 holds, so only the sign bit shows that the minus survived.
            EXPECT_EQ(std::signbit(back.d), std::signbit(c.value)) << out;
        }
    }

    // Floats get the shortest digits that identify the float. Widened to double first, 0.1f would
    // come out as 0.10000000149011612.
    const std::pair<float, const char*> floats[] = {{0.1f, "0.1"}, {1.f / 3.f, "0.33333334"}, {16777216.f, "16777216.0"}};
    for (const auto& [value, text] : floats) {
        std::string out;
        SaveWriter::WriteFloat(out, value);
        EXPECT_EQ(out, text);
    }
}

TEST(SaveJsonTest, TextsAreEscaped) {
    std::string out;
    // The slash, the 0x7F byte and the accented letter pass through unchanged. Control characters
    // below 0x20 are escaped, and so are U+0085, U+2028 and U+2029.
    SaveWriter::WriteString(out, std::string("a\"b\\c/\b\f\n\r\t\x01\x1f\x7f \xC3\xA9 \xC2\x85 \xE2\x80\xA8\xE2\x80\xA9"));
    EXPECT_EQ(out, "\"a\\\"b\\\\c/\\b\\f\\n\\r\\t\\u0001\\u001f\x7f \xC3\xA9 \\u0085 \\u2028\\u2029\"");

    OneString back;
    ASSERT_EQ(SaveJson::Read("{\"s\":" + out + "}", back), SaveJson::Result::Parsed);
    EXPECT_EQ(back.s, std::string("a\"b\\c/\b\f\n\r\t\x01\x1f\x7f \xC3\xA9 \xC2\x85 \xE2\x80\xA8\xE2\x80\xA9"));
}

TEST(SaveJsonTest, DateTimesAreIsoRoundTripTexts) {
    const SaveDateTime expected = sys_days(year{2024} / 3 / 5) + hours(10) + minutes(30);
    When w{expected};
    EXPECT_EQ(SaveJson::Write(w), "{\"at\":\"2024-03-05T10:30:00.0000000Z\"}");

    // All four name 10:30 UTC. A text without a zone counts as UTC, and an offset is subtracted:
    // 12:30 at +02:00 and 08:00 at -02:30 both give 10:30.
    const char* equivalent[] = {"2024-03-05T10:30:00Z", "2024-03-05T10:30:00", "2024-03-05T12:30:00.0+02:00",
                                "2024-03-05T08:00:00-02:30"};
    for (const char* text : equivalent) {
        When back;
        ASSERT_EQ(SaveJson::Read(std::string("{\"at\":\"") + text + "\"}", back), SaveJson::Result::Parsed);
        EXPECT_EQ(back.at, expected) << text;
    }
    // A day that does not exist, a space in place of the T, plain words, and a point with no
    // digits after it. The member must keep its earlier value.
    for (const char* text : {"2024-02-30T10:30:00Z", "2024-03-05 10:30:00", "yesterday", "2024-03-05T10:30:00.Z"}) {
        // Starts an hour off, so that a text wrongly accepted as 10:30 would change the value and
        // be noticed.
        When back{expected + hours(1)};
        SaveJson::Read(std::string("{\"at\":\"") + text + "\"}", back);
        EXPECT_EQ(back.at, expected + hours(1)) << text;
    }
}

TEST(SaveJsonTest, BlankTextIsNoDocumentAndAnythingButAnObjectIsRejected) {
    for (const char* blank : {"", " ", "\r\n\t "}) {
        GameSettingsSave s;
        EXPECT_EQ(SaveJson::Read(blank, s), SaveJson::Result::Empty);
        EXPECT_TRUE(s.FreshSave);
    }
    // Other JSON values, cut-off text, a second document after the first, a trailing comma and
    // bytes that are not UTF-8. The cut-off "music_on":false matters most: the flag must still be
    // true afterwards, so nothing may be stored before the whole text has proved readable.
    for (const char* bad : {"[]", "5", "null", "\"x\"", "{", "{\"music_on\":false", "{} {}", "{\"a\":1,}", "\xFF\xFE{}"}) {
        GameSettingsSave s;
        std::string error;
        EXPECT_EQ(SaveJson::Read(bad, s, &error), SaveJson::Result::Rejected) << bad;
        EXPECT_FALSE(error.empty()) << bad;
        EXPECT_TRUE(s.IsMusicEnable);
        EXPECT_TRUE(s.FreshSave);
    }
}

TEST(SaveJsonTest, ReadingKeepsWhatTheDocumentDoesNotSay) {
    GameSettingsSave s;
    s.MusicVolume = 0.25f;
    ASSERT_EQ(SaveJson::Read("{\"unknown\":{\"deep\":[1,2]},\"music_on\":false}", s), SaveJson::Result::Parsed);
    EXPECT_FALSE(s.IsMusicEnable);
    EXPECT_EQ(s.MusicVolume, 0.25f);
    EXPECT_TRUE(s.FreshSave);  // no "fresh" key: the model seeds the record again

    ASSERT_EQ(SaveJson::Read("{\"sounds_on\":false,\"sounds_on\":true}", s), SaveJson::Result::Parsed);
    EXPECT_TRUE(s.IsSoundsEnable);  // the last of duplicate keys wins
}

TEST(SaveJsonTest, ReadingAddsToContainersTheConstructorMade) {
    RichSave r;
    r.stor = {{1, 1.0}, {2, 2.0}};
    r.names = {"first"};
    r.nested = std::make_shared<PointSave>(PointSave{5, 5.0});
    // Remembered to show that the existing object is filled in place and not replaced, which is
    // also why x keeps its 5 when the document gives y alone.
    const auto* nestedBefore = r.nested.get();
    ASSERT_EQ(SaveJson::Read("{\"stor\":{\"1\":10.0,\"7\":7},\"names\":[\"second\"],\"nested\":{\"y\":6.5}}", r),
              SaveJson::Result::Parsed);
    // Key 1 is overwritten, 2 is kept and 7 is added, its integer 7 read as a double. Lists have
    // no keys to match, so their entries are appended.
    EXPECT_EQ(r.stor, (std::map<int, double>{{1, 10.0}, {2, 2.0}, {7, 7.0}}));
    EXPECT_EQ(r.names, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(r.nested.get(), nestedBefore);
    EXPECT_EQ(r.nested->x, 5);
    EXPECT_EQ(r.nested->y, 6.5);
}

// A member whose value is not of its type means the document is not this record (or is
// damaged): the whole document is rejected, as unreadable text is, and the error names it.
TEST(SaveJsonTest, AMemberOfTheWrongTypeRejectsTheDocument) {
    // Each document is paired with the member its error must name. For nested records that is the
    // inner key, "x" and not "nested". In the "flags" case the bad entry is merely left out of the
    // list, so the error names "big".
    const std::pair<const char*, const char*> cases[] = {
        {R"({"fresh":"no"})", "fresh"},          {R"({"stor":[1]})", "stor"},
        {R"({"pts":{"x":1}})", "pts"},           {R"({"maybe":"12"})", "maybe"},
        {R"({"nested":5})", "nested"},           {R"({"kind":"Wood"})", "kind"},
        {R"({"small":300})", "small"},           {R"({"names":"Bob"})", "names"},
        {R"({"text":5})", "text"},               {R"({"big":1.5})", "big"},
        {R"({"count":-1})", "count"},            {R"({"when":0})", "when"},
        {R"({"named":[]})", "named"},            {R"({"by_kind":true})", "by_kind"},
        {R"({"ids":{}})", "ids"},                {R"({"flags":[1],"big":{"n":1}})", "big"},
        {R"({"nested":{"x":{"deep":1}}})", "x"}, {R"({"pts":[{"y":"far"}]})", "y"},
    };
    for (const auto& [text, member] : cases) {
        RichSave r;
        std::string error;
        EXPECT_EQ(SaveJson::Read(text, r, &error), SaveJson::Result::Rejected) << text;
        EXPECT_NE(error.find(std::string("\"") + member + "\""), std::string::npos) << text << " -> " << error;
    }
    GameSettingsSave s;
    std::string error;
    ASSERT_EQ(SaveJson::Read(R"({"music_on":false,"music_vol":{"a":1}})", s, &error), SaveJson::Result::Rejected);
    EXPECT_NE(error.find("object"), std::string::npos) << error;
}

TEST(SaveJsonTest, EntriesOfTheWrongTypeAreLeftOutOfContainers) {
    RichSave r;
    // Dropped are the key "x", which is no integer, the text "3" given for a number, the points 5
    // and null, the name 1 and the id 1.5. The number 2.0 is accepted for an int because it has no
    // fraction.
    ASSERT_EQ(SaveJson::Read("{\"stor\":{\"1\":1.5,\"x\":2,\"2\":\"3\",\"3\":3},\"pts\":[{\"x\":1},5,null,{\"x\":2.0}],"
                             "\"names\":[\"a\",1,\"b\"],\"ids\":[1,1.5,2]}",
                             r),
              SaveJson::Result::Parsed);
    EXPECT_EQ(r.stor, (std::map<int, double>{{1, 1.5}, {3, 3.0}}));
    ASSERT_EQ(r.points.size(), 2u);
    EXPECT_EQ(r.points[1].x, 2);
    EXPECT_EQ(r.names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(r.ids, (std::set<int>{1, 2}));
}

TEST(SaveJsonTest, NullClearsOptionalsAndPointers) {
    RichSave r = MakeRich();
    // Null empties both an optional and a pointer that held values, while an object read into a
    // null pointer creates the record it points to.
    ASSERT_EQ(SaveJson::Read("{\"maybe\":null,\"nested\":null,\"none\":{\"x\":3}}", r), SaveJson::Result::Parsed);
    EXPECT_FALSE(r.maybe);
    EXPECT_FALSE(r.nested);
    ASSERT_TRUE(r.none);
    EXPECT_EQ(r.none->x, 3);
}

}  // namespace
}  // namespace campfire
