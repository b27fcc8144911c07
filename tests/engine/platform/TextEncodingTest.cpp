#include "engine/platform/TextEncoding.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

namespace engine::platform {
namespace {

std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out.push_back(static_cast<char>(v));
    return out;
}

const std::string kReplacement = "\xEF\xBF\xBD";

TEST(TextEncodingTest, EmptyObjectDocumentIsExactlySixBytes) {
    EXPECT_EQ(TextEncoding::EncodeUtf16LeWithBom("{}"), Bytes({0xFF, 0xFE, 0x7B, 0x00, 0x7D, 0x00}));
    EXPECT_EQ(TextEncoding::EncodeUtf16Le("{}"), Bytes({0x7B, 0x00, 0x7D, 0x00}));
    EXPECT_EQ(TextEncoding::EncodeUtf16LeWithBom(""), Bytes({0xFF, 0xFE}));
}

TEST(TextEncodingTest, EncodesCodePointsAsUtf16LittleEndian) {
    struct Case {
        const char* utf8;
        std::string utf16;
    };
    const Case cases[] = {
        {"A", Bytes({0x41, 0x00})},
        {"\xC3\xA9", Bytes({0xE9, 0x00})},                      // é
        {"\xE2\x82\xAC", Bytes({0xAC, 0x20})},                  // €
        {"\xEF\xBF\xBF", Bytes({0xFF, 0xFF})},                  // U+FFFF, last of the BMP
        {"\xF0\x9F\x98\x80", Bytes({0x3D, 0xD8, 0x00, 0xDE})},  // 😀 as a surrogate pair
        {"\xF4\x8F\xBF\xBF", Bytes({0xFF, 0xDB, 0xFF, 0xDF})},  // U+10FFFF
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextEncoding::EncodeUtf16Le(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(TextEncoding::DecodeDocument("\xFF\xFE" + c.utf16), c.utf8) << c.utf8;
    }
}

TEST(TextEncodingTest, RoundTripsMixedTextThroughEveryMark) {
    std::string text = "{\"name\":\"Caf\xC3\xA9 \xE2\x98\x95\",\"emoji\":\"\xF0\x9F\x94\xA5\xF0\x9F\x8C\xB2\",\"n\":1}";
    // Long enough to cross any internal chunking, with every width of sequence.
    for (int i = 0; i < 5000; ++i) text += "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";

    const std::string le = TextEncoding::EncodeUtf16LeWithBom(text);
    EXPECT_EQ(TextEncoding::DecodeDocument(le), text);
    EXPECT_EQ(TextEncoding::DecodeUtf16Le(le.substr(2)), text);

    std::string be = le;
    for (std::size_t i = 0; i + 1 < be.size(); i += 2) std::swap(be[i], be[i + 1]);
    ASSERT_EQ(be.substr(0, 2), Bytes({0xFE, 0xFF}));
    EXPECT_EQ(TextEncoding::DecodeDocument(be), text);

    EXPECT_EQ(TextEncoding::DecodeDocument("\xEF\xBB\xBF" + text), text);
}

TEST(TextEncodingTest, DocumentWithoutMarkIsReadAsUtf16SoUtf8IsRejectedByJson) {
    const std::string docs[] = {"{}", "{\"amt\":12,\"fresh\":false}", "[1,2,3]"};
    for (const std::string& utf8 : docs) {
        ASSERT_TRUE(nlohmann::json::accept(utf8));
        const std::string text = TextEncoding::DecodeDocument(utf8);
        EXPECT_NE(text, utf8);
        EXPECT_FALSE(nlohmann::json::accept(text)) << utf8;
    }
    // Our own documents without the mark still read (the text simply has no mark to drop).
    EXPECT_EQ(TextEncoding::DecodeDocument(TextEncoding::EncodeUtf16Le("{}")), "{}");
}

TEST(TextEncodingTest, MalformedUtf16BecomesReplacementCharacters) {
    struct Case {
        const char* what;
        std::string bytes;  // after an FF FE mark
        std::string text;
    };
    const Case cases[] = {
        {"odd trailing byte", Bytes({0x41, 0x00, 0x42}), "A" + kReplacement},
        {"single byte", Bytes({0x42}), kReplacement},
        {"lone high surrogate at end", Bytes({0x41, 0x00, 0x3D, 0xD8}), "A" + kReplacement},
        {"high surrogate then letter", Bytes({0x3D, 0xD8, 0x41, 0x00}), kReplacement + "A"},
        {"two high surrogates then low", Bytes({0x3D, 0xD8, 0x3D, 0xD8, 0x00, 0xDE}), kReplacement + "\xF0\x9F\x98\x80"},
        {"lone low surrogate", Bytes({0x00, 0xDE, 0x41, 0x00}), kReplacement + "A"},
        {"NUL is a character", Bytes({0x00, 0x00}), std::string(1, '\0')},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextEncoding::DecodeDocument("\xFF\xFE" + c.bytes), c.text) << c.what;
    }
}

TEST(TextEncodingTest, MalformedUtf8BecomesReplacementCharacters) {
    const std::string fffdLe = Bytes({0xFD, 0xFF});
    struct Case {
        const char* what;
        std::string utf8;
        std::string sanitized;
    };
    const Case cases[] = {
        {"stray continuation", "a\x80" "b", "a" + kReplacement + "b"},
        {"invalid lead", "\xFF", kReplacement},
        {"truncated at end", "a\xE2\x82", "a" + kReplacement},
        {"truncated before letter", "\xF0\x9F\x98" "a", kReplacement + "a"},
        {"overlong", "\xC0\xAF", kReplacement + kReplacement},
        {"encoded surrogate", "\xED\xA0\x80", kReplacement + kReplacement + kReplacement},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", kReplacement + kReplacement + kReplacement + kReplacement},
        {"real U+FFFD stays", kReplacement, kReplacement},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextEncoding::SanitizeUtf8(c.utf8), c.sanitized) << c.what;
        EXPECT_EQ(TextEncoding::DecodeDocument("\xEF\xBB\xBF" + c.utf8), c.sanitized) << c.what;
        // The encoder applies the same rule, so encoding then decoding gives the sanitized text.
        EXPECT_EQ(TextEncoding::DecodeDocument(TextEncoding::EncodeUtf16LeWithBom(c.utf8)), c.sanitized) << c.what;
    }
    EXPECT_EQ(TextEncoding::EncodeUtf16Le("\xFF"), fffdLe);
}

TEST(TextEncodingTest, WorstCaseGrowthStaysInBounds) {
    // Each shape maximises output per input byte for one direction; the sanitizers catch overruns.
    const std::string allBad(4096, '\xFF');
    std::string expected;
    for (int i = 0; i < 4096; ++i) expected += kReplacement;
    EXPECT_EQ(TextEncoding::SanitizeUtf8(allBad), expected);
    EXPECT_EQ(TextEncoding::DecodeDocument(TextEncoding::EncodeUtf16LeWithBom(allBad)), expected);

    std::string wideBmp;
    for (int i = 0; i < 4096; ++i) wideBmp += "\xE2\x82\xAC";
    EXPECT_EQ(TextEncoding::DecodeDocument(TextEncoding::EncodeUtf16LeWithBom(wideBmp)), wideBmp);

    const std::string loneSurrogates = [] {
        std::string s = "\xFF\xFE";
        for (int i = 0; i < 4096; ++i) s += Bytes({0x00, 0xDC});
        return s + "\x01";
    }();
    EXPECT_EQ(TextEncoding::DecodeDocument(loneSurrogates), expected + kReplacement);
}

}  // namespace
}  // namespace engine::platform
