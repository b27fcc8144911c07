/*
 * Turns amounts, durations and identifiers into short display texts. Amounts go through
 * exFormatCoinsForUi, which scales by powers of 1000, cuts decimals with exDotFormat and appends a
 * suffix from a table built on first use. Durations are split by TimeSpan and joined by small
 * digit helpers. Overloads for float, double and TimeSpan can differ in layout or unit, not just
 * precision, so changing an argument's type can change the text. Spacing of words works on ASCII
 * alone in one method, and on decoded UTF-8 with a shared C locale in the other.
 */
#include "base/format/TextFormatterExtensions.h"

#include <locale.h>
#include <wctype.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/log/Log.h"

namespace campfire {

namespace {

// One unset entry, four single letters and the 4 x 26 pairs Aa to Dz: 1 + 4 + 104.
constexpr int kSuffixCount = 109;

const std::array<std::string, kSuffixCount>& Suffixes() {
    static const std::array<std::string, kSuffixCount> table = [] {
        std::array<std::string, kSuffixCount> t;
        t[1] = "K";
        t[2] = "M";
        t[3] = "B";
        t[4] = "T";
        int i = 5;
        for (char first = 'A'; first <= 'D'; ++first)
            for (char second = 'a'; second <= 'z'; ++second) t[i++] = std::string{first, second};
        return t;
    }();
    return table;
}

// The general numeric form: `precision` significant digits, no trailing zeros, exponent form
// only below 1e-4 or from 10^precision up. "." whatever the locale (printf's own decimal point
// could differ).
std::string General(double value, int precision) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*G", precision, value);
    std::string text(buffer);
    for (char& c : text)
        if (c == ',') c = '.';
    return text;
}

// Drops the sign and pads to at least two places: -7 gives "07", 125 stays "125".
std::string TwoDigits(std::int64_t v) {
    if (v < 0) v = -v;
    std::string s = std::to_string(v);
    return s.size() < 2 ? "0" + s : s;
}

std::string Plain(std::int64_t v) { return std::to_string(v < 0 ? -v : v); }

// Ties go to the even neighbour under the default rounding mode: 2.5 gives 2, 3.5 gives 4.
float RoundHalfEven(float v) { return std::nearbyint(v); }

TimeSpan FromFloatSeconds(float seconds) { return TimeSpan::FromSeconds(static_cast<double>(seconds)); }

}  // namespace

// The index is the power of 1000: 3 gives "B", 5 gives "Aa". Any index outside the table falls
// back to entry 0, and the reference stays valid because the table is static.
const std::string& TextFormatterExtensions::Suffix(int index) {
    const auto& table = Suffixes();
    return index >= 0 && index < kSuffixCount ? table[static_cast<std::size_t>(index)] : table[0];
}

std::string TextFormatterExtensions::exFormatCoinsForUi(double amount, int digits, int skipThousand) {
    // NaN, infinity and zero must be handled before the logarithm, since its result for them has
    // no int value. Infinity becomes the largest finite double, which lands in group 102.
    if (std::isnan(amount)) return "0";
    if (std::isinf(amount)) amount = amount > 0 ? std::numeric_limits<double>::max() : -std::numeric_limits<double>::max();
    if (amount == 0.0) return "0";
    // Finite and non-zero: the logarithm lies within about -324 .. 309, so the cast is safe.
    const int group = static_cast<int>(std::log10(std::fabs(amount)) / 3.0);
    // Groups below skipThousand lose their decimals: with skipThousand 1, 950.7 shows as "950".
    if (group < skipThousand) digits = 0;
    // For 1234567 the group is 2 and the mantissa 1.234567, so two digits give "1.23M".
    const double mantissa = amount / std::pow(10.0, 3.0 * group);
    const int index = group < 0 ? 0 : (group > kSuffixCount - 1 ? kSuffixCount - 1 : group);
    return exDotFormat(mantissa, digits) + Suffix(index);
}

std::string TextFormatterExtensions::exToIdleFormat(std::int32_t value, int digits, int skipThousand) {
    return exFormatCoinsForUi(static_cast<double>(value), digits, skipThousand);
}
std::string TextFormatterExtensions::exToIdleFormat(std::int64_t value, int digits, int skipThousand) {
    return exFormatCoinsForUi(static_cast<double>(value), digits, skipThousand);
}
std::string TextFormatterExtensions::exToIdleFormat(float value, int digits, int skipThousand) {
    return exFormatCoinsForUi(static_cast<double>(value), digits, skipThousand);
}
std::string TextFormatterExtensions::exToIdleFormat(double value, int digits, int skipThousand) {
    return exFormatCoinsForUi(value, digits, skipThousand);
}

// The float overload takes a rate per second and shows it per minute, while the double one below
// keeps seconds: 2.0f gives "120/m", 2.0 gives "2/s".
std::string TextFormatterExtensions::exToIdleIncome(float value, int digits, int skipThousand) {
    const float perMinute = value * 60.f;
    return exToIdleFormat(perMinute, digits, skipThousand) + "/m";
}

std::string TextFormatterExtensions::exToIdleIncome(double value, int digits, int skipThousand) {
    return exToIdleFormat(value, digits, skipThousand) + "/s";
}

std::string TextFormatterExtensions::exFormatCoinsSpeed(float speed) { return exToIdleFormat(speed, 1, 1) + "/ SEC"; }

// Fifteen significant digits hide binary noise, so 0.1 + 0.2 reads "0.3"; the float overload uses
// seven for the same reason.
std::string TextFormatterExtensions::exDotFormat(double value, int digits) {
    return exDotFormat(std::string_view(General(value, 15)), digits);
}

std::string TextFormatterExtensions::exDotFormat(float value, int digits) {
    return exDotFormat(std::string_view(General(static_cast<double>(value), 7)), digits);
}

std::string TextFormatterExtensions::exDotFormat(std::string_view value, int digits) {
    return exDotFormat(value, value.find(',') != std::string_view::npos ? "," : ".", digits);
}

std::string TextFormatterExtensions::exDotFormat(std::string_view value, std::string_view separator, int digits) {
    if (separator.empty()) return std::string(value);
    const std::size_t at = value.find(separator);
    // Leaving early keeps the zeros of whole numbers: "100" must not reach the stripping below.
    if (at == std::string_view::npos) return std::string(value);
    if (digits < 0) digits = 0;
    // Decimals are cut, not rounded: "1.999" with two digits gives "1.99". With zero digits the
    // separator is kept here and stripped afterwards.
    const std::size_t keep = std::min(value.size(), at + 1 + static_cast<std::size_t>(digits));
    std::string text(value.substr(0, keep));
    while (!text.empty() && text.back() == '0') text.pop_back();
    while (!text.empty() && text.back() == separator.front()) text.pop_back();
    return text;
}

std::string TextFormatterExtensions::exToHumanTimeFormat(float seconds) {
    // Rounding comes before the split so that it carries over: 59.6 becomes 60 and shows "01:00".
    const float whole = std::isfinite(seconds) ? RoundHalfEven(seconds) : seconds;
    const TimeSpan t = FromFloatSeconds(whole);
    if (t.TotalDays() >= 1.0) {
        // Days fold into the hours here, so 90000 seconds give "25:00:00"; the double overload
        // gives "01 01:00:00".
        const std::int64_t totalHours = t.Days() * 24 + t.Hours();
        return TwoDigits(totalHours) + ":" + TwoDigits(t.Minutes()) + ":" + TwoDigits(t.Seconds());
    }
    if (t.TotalHours() >= 1.0) return TwoDigits(t.Hours()) + ":" + TwoDigits(t.Minutes()) + ":" + TwoDigits(t.Seconds());
    return TwoDigits(t.Minutes()) + ":" + TwoDigits(t.Seconds());
}

std::string TextFormatterExtensions::exToHumanTimeFormat(double seconds) {
    const TimeSpan t = TimeSpan::FromSeconds(seconds);
    if (t.TotalDays() >= 1.0)
        return TwoDigits(t.Days()) + " " + TwoDigits(t.Hours()) + ":" + TwoDigits(t.Minutes()) + ":" +
               TwoDigits(t.Seconds());
    if (t.TotalHours() >= 1.0) return TwoDigits(t.Hours()) + ":" + TwoDigits(t.Minutes()) + ":" + TwoDigits(t.Seconds());
    if (t.TotalSeconds() >= 60.0) return TwoDigits(t.Minutes()) + ":" + TwoDigits(t.Seconds());
    return TwoDigits(t.Seconds());
}

std::string TextFormatterExtensions::exToHumanTimeFormat(const TimeSpan& time) {
    return TwoDigits(time.Hours()) + ":" + TwoDigits(time.Minutes());
}

std::string TextFormatterExtensions::exToShortTimeFormat(float seconds) {
    return exToShortTimeFormat(FromFloatSeconds(seconds));
}

// Shows two neighbouring units and drops the smaller ones: 90061 seconds give "1D 1H", 45 seconds
// give "0M 45S".
std::string TextFormatterExtensions::exToShortTimeFormat(const TimeSpan& time) {
    if (time.TotalDays() >= 1.0) return Plain(time.Days()) + "D " + Plain(time.Hours()) + "H";
    if (time.TotalHours() >= 1.0) return Plain(time.Hours()) + "H " + Plain(time.Minutes()) + "M";
    return Plain(time.Minutes()) + "M " + Plain(time.Seconds()) + "S";
}

std::string TextFormatterExtensions::exToFullTimeFormat(float seconds) {
    return exToFullTimeFormat(FromFloatSeconds(seconds));
}

std::string TextFormatterExtensions::exToFullTimeFormat(const TimeSpan& time) {
    const TimeSpan t = time.Duration();
    // Total hours absorb the days, so 90061 seconds give "25h 1m 1s". Parts that are zero are left
    // out, and a span under one second gives an empty text.
    const auto hours = static_cast<std::int64_t>(t.TotalHours());
    std::string text;
    if (hours > 0) text += std::to_string(hours) + "h ";
    if (t.Minutes() > 0) text += std::to_string(t.Minutes()) + "m ";
    if (t.Seconds() > 0) text += std::to_string(t.Seconds()) + "s";
    return text;
}

std::string TextFormatterExtensions::exSplitCamelCase(std::string_view input) {
    std::string spaced;
    spaced.reserve(input.size() * 2);
    for (char c : input) {
        if (c >= 'A' && c <= 'Z') spaced.push_back(' ');
        spaced.push_back(c);
    }
    // A leading capital also got a space, which this trim removes: "LootBox" becomes " Loot Box",
    // then "Loot Box".
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    std::size_t begin = 0, end = spaced.size();
    while (begin < end && blank(spaced[begin])) ++begin;
    while (end > begin && blank(spaced[end - 1])) --end;
    return spaced.substr(begin, end - begin);
}

namespace {

// Decodes one UTF-8 sequence at `i`; a broken byte counts as one character of its own, never
// a letter.
char32_t Decode(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    const std::size_t extra = b >= 0xF8 ? 0 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    constexpr char32_t kBroken = 0xFFFD;
    // The last continuation byte would sit at i + extra, so a sequence cut off by the end of the
    // text stops here and uses up one byte.
    if (extra == 0 || i + extra >= s.size()) {
        ++i;
        return b < 0x80 ? b : kBroken;
    }
    char32_t cp = extra == 3 ? b & 0x07u : extra == 2 ? b & 0x0Fu : b & 0x1Fu;
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0u) != 0x80u) {
            // Skips only the lead byte, so decoding resumes at the byte that did not fit.
            ++i;
            return kBroken;
        }
        // Each continuation byte adds six bits: C3 89 gives 3, then (3 << 6) | 9 = 0xC9.
        cp = (cp << 6) | (c & 0x3Fu);
    }
    i += 1 + extra;
    return cp;
}

// The C library's classification under a UTF-8 character type, opened once: every alphabet's
// capitals, as the library knows them. Without such a locale only A to Z count (logged once).
locale_t Utf8Ctype() {
    // The first name that opens wins. The handle is kept for the program's life, and the global
    // locale is not touched.
    static const locale_t ctype = [] {
        for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"})
            if (locale_t l = newlocale(LC_CTYPE_MASK, name, static_cast<locale_t>(nullptr))) return l;
        engine::log::Warning("FORMAT :: no UTF-8 character classification on this system; only A to Z count as capitals");
        return static_cast<locale_t>(nullptr);
    }();
    return ctype;
}

bool IsUpper(char32_t c) {
    if (c == 0xFFFD) return false;  // a broken byte
    if (const locale_t ctype = Utf8Ctype()) return iswupper_l(static_cast<wint_t>(c), ctype) != 0;
    return c >= U'A' && c <= U'Z';
}

}  // namespace

// Only a to z change; the bytes of multi-byte UTF-8 characters are all 0x80 or above and pass
// through intact.
std::string TextFormatterExtensions::exToUpper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string TextFormatterExtensions::exAddSpaceBetweenCapitalLetters(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    std::size_t i = 0;
    bool first = true;
    while (i < text.size()) {
        const std::size_t start = i;
        const char32_t cp = Decode(text, i);
        if (!first && IsUpper(cp)) out.push_back(' ');
        // Copies the source bytes, not the decoded value, so broken input comes out unchanged.
        out.append(text.substr(start, i - start));
        first = false;
    }
    return out;
}

}  // namespace campfire
