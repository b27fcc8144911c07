#include "engine/platform/TextEncoding.h"

#include <cstdint>

namespace engine::platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kMalformed = 0x110000;  // beyond Unicode, so no real code point matches

// Decodes one code point at `i` and advances past it. A malformed sequence yields kMalformed and
// consumes only its longest valid prefix (at least one byte), the usual "maximal subpart" rule,
// so a stray byte never swallows the well-formed text after it.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int need;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    char32_t cp;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2;
        cp = b0 & 0x0F;
        if (b0 == 0xE0) lo = 0xA0;       // overlong
        if (b0 == 0xED) hi = 0x9F;       // surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3;
        cp = b0 & 0x07;
        if (b0 == 0xF0) lo = 0x90;       // overlong
        if (b0 == 0xF4) hi = 0x8F;       // beyond U+10FFFF
    } else {
        ++i;
        return kMalformed;
    }
    std::size_t j = i + 1;
    for (int k = 0; k < need; ++k, ++j) {
        if (j >= s.size()) {
            i = j;
            return kMalformed;
        }
        const auto b = static_cast<unsigned char>(s[j]);
        if (b < lo || b > hi) {
            i = j;
            return kMalformed;
        }
        cp = (cp << 6) | (b & 0x3F);
        lo = 0x80;
        hi = 0xBF;
    }
    i = j;
    return cp;
}

// Writes the code point's UTF-8 form at `out` and returns the position after it.
char* PutUtf8(char* out, char32_t cp) {
    if (cp < 0x80) {
        *out++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *out++ = static_cast<char>(0xC0 | (cp >> 6));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (cp >> 12));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (cp >> 18));
        *out++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

void EncodeInto(std::string& out, std::string_view utf8) {
    // Every UTF-8 byte yields at most two UTF-16 bytes, so one sizing up front is enough.
    const std::size_t start = out.size();
    out.resize(start + utf8.size() * 2);
    char* p = out.data() + start;
    auto put = [&p](std::uint16_t unit) {
        *p++ = static_cast<char>(unit & 0xFF);
        *p++ = static_cast<char>(unit >> 8);
    };
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {  // the common case in JSON documents
            put(b);
            ++i;
            continue;
        }
        char32_t cp = NextCodePoint(utf8, i);
        if (cp == kMalformed) cp = kReplacement;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            put(static_cast<std::uint16_t>(0xD800 | (cp >> 10)));
            put(static_cast<std::uint16_t>(0xDC00 | (cp & 0x3FF)));
        } else {
            put(static_cast<std::uint16_t>(cp));
        }
    }
    out.resize(static_cast<std::size_t>(p - out.data()));
}

template <bool BigEndian>
std::string DecodeUtf16(std::string_view bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t units = bytes.size() / 2;
    const bool oddTail = (bytes.size() % 2) != 0;
    auto unitAt = [data](std::size_t k) -> char32_t {
        const unsigned char a = data[2 * k], b = data[2 * k + 1];
        return BigEndian ? (char32_t(a) << 8 | b) : (char32_t(b) << 8 | a);
    };

    // A unit becomes at most three UTF-8 bytes (a surrogate pair: two units, four bytes).
    std::string out;
    out.resize(units * 3 + (oddTail ? 3 : 0));
    char* p = out.data();
    for (std::size_t k = 0; k < units; ++k) {
        const char32_t u = unitAt(k);
        if (u < 0x80) {
            *p++ = static_cast<char>(u);
        } else if (u < 0xD800 || u > 0xDFFF) {
            p = PutUtf8(p, u);
        } else if (u <= 0xDBFF && k + 1 < units) {
            const char32_t low = unitAt(k + 1);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                p = PutUtf8(p, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                ++k;
            } else {
                p = PutUtf8(p, kReplacement);
            }
        } else {
            p = PutUtf8(p, kReplacement);
        }
    }
    if (oddTail) p = PutUtf8(p, kReplacement);
    out.resize(static_cast<std::size_t>(p - out.data()));
    return out;
}

}  // namespace

std::string TextEncoding::EncodeUtf16LeWithBom(std::string_view utf8) {
    std::string out("\xFF\xFE", 2);
    EncodeInto(out, utf8);
    return out;
}

std::string TextEncoding::EncodeUtf16Le(std::string_view utf8) {
    std::string out;
    EncodeInto(out, utf8);
    return out;
}

std::string TextEncoding::DecodeDocument(std::string_view bytes) {
    if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE') return DecodeUtf16<false>(bytes.substr(2));
    if (bytes.size() >= 2 && bytes[0] == '\xFE' && bytes[1] == '\xFF') return DecodeUtf16<true>(bytes.substr(2));
    if (bytes.size() >= 3 && bytes[0] == '\xEF' && bytes[1] == '\xBB' && bytes[2] == '\xBF') return SanitizeUtf8(bytes.substr(3));
    return DecodeUtf16<false>(bytes);
}

std::string TextEncoding::DecodeUtf16Le(std::string_view bytes) { return DecodeUtf16<false>(bytes); }

std::string TextEncoding::SanitizeUtf8(std::string_view utf8) {
    // Fast path: scan; most documents are valid and are returned as one copy.
    bool valid = true;
    std::size_t i = 0;
    while (valid && i < utf8.size()) {
        if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            ++i;
            continue;
        }
        valid = NextCodePoint(utf8, i) != kMalformed;
    }
    if (valid) return std::string(utf8);

    // A replacement (3 bytes) may stand for a single bad byte, so allow for growth.
    std::string out;
    out.resize(utf8.size() * 3);
    char* p = out.data();
    i = 0;
    while (i < utf8.size()) {
        const std::size_t before = i;
        const char32_t cp = NextCodePoint(utf8, i);
        if (cp == kMalformed) {
            p = PutUtf8(p, kReplacement);
        } else {
            for (std::size_t k = before; k < i; ++k) *p++ = utf8[k];
        }
    }
    out.resize(static_cast<std::size_t>(p - out.data()));
    return out;
}

}  // namespace engine::platform
