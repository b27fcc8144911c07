/*
 * Formats single values as JSON text appended to the caller's string, which is never cleared here.
 * Numbers go through std::to_chars, which ignores the locale, so the decimal point can't turn into
 * a comma.
 */
#include "core/saves/SaveWriter.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace campfire {

namespace {

// Kept generic so that a float gets its own shortest digits: 0.1f gives 0.1, where widening it to
// double first would give 0.10000000149011612.
template <class F>
void WriteFloating(std::string& out, F value) {
    if (std::isnan(value)) {
        out += "\"NaN\"";
        return;
    }
    if (std::isinf(value)) {
        out += value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
        return;
    }
    char buffer[64];
    // The shortest digits that read back to the same value; plain notation for the usual
    // magnitudes, an exponent for very large and very small ones.
    auto sci = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    // A view into the buffer, so the exponent must be read from it before the fixed form
    // overwrites the same bytes.
    const std::string_view scientific(buffer, static_cast<std::size_t>(sci.ptr - buffer));
    const std::size_t e = scientific.find('e');
    int exponent = 0;
    // std::from_chars rejects a leading plus, so it is stepped over; a minus is read as part of
    // the number.
    std::from_chars(scientific.data() + e + 1 + (scientific[e + 1] == '+' ? 1 : 0), scientific.data() + scientific.size(),
                    exponent);
    // So 0.00001 (exponent -5) stays plain, while 1e15 is written as 1E+15.
    if (exponent >= -5 && exponent < 15) {
        auto fixed = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
        const std::string_view text(buffer, static_cast<std::size_t>(fixed.ptr - buffer));
        out += text;
        if (text.find('.') == std::string_view::npos) out += ".0";
        return;
    }
    for (char c : scientific) out += c == 'e' ? 'E' : c;
}

void AppendHex4(std::string& out, unsigned code) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(code >> shift) & 0xF];
}

}  // namespace

void SaveWriter::WriteInt(std::string& out, std::int64_t value) {
    char buffer[24];
    auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, r.ptr);
}

void SaveWriter::WriteUInt(std::string& out, std::uint64_t value) {
    char buffer[24];
    auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, r.ptr);
}

void SaveWriter::WriteDouble(std::string& out, double value) { WriteFloating(out, value); }

void SaveWriter::WriteFloat(std::string& out, float value) { WriteFloating(out, value); }

// Copies unescaped stretches in one go: plainFrom marks where the current stretch starts, and it
// is flushed before each escape and at the end. Other bytes pass through unchanged, so UTF-8 text
// stays UTF-8.
void SaveWriter::WriteString(std::string& out, std::string_view value) {
    out += '"';
    std::size_t plainFrom = 0;
    auto flush = [&](std::size_t to) { out.append(value.data() + plainFrom, to - plainFrom); };
    for (std::size_t i = 0; i < value.size(); ++i) {
        // Where char is signed, a byte such as 0xC2 would be negative and pass the
        // control-character test below.
        const auto c = static_cast<unsigned char>(value[i]);
        const char* escape = nullptr;
        std::size_t skip = 1;
        unsigned unicode = 0;
        switch (c) {
            case '"': escape = "\\\""; break;
            case '\\': escape = "\\\\"; break;
            case '\b': escape = "\\b"; break;
            case '\f': escape = "\\f"; break;
            case '\n': escape = "\\n"; break;
            case '\r': escape = "\\r"; break;
            case '\t': escape = "\\t"; break;
            default:
                if (c < 0x20) {
                    unicode = c;
                } else if (c == 0xC2 && i + 1 < value.size() && static_cast<unsigned char>(value[i + 1]) == 0x85) {
                    // U+0085 is the two bytes C2 85 in UTF-8, and one escape replaces both.
                    unicode = 0x85;
                    skip = 2;
                } else if (c == 0xE2 && i + 2 < value.size() && static_cast<unsigned char>(value[i + 1]) == 0x80 &&
                           (static_cast<unsigned char>(value[i + 2]) == 0xA8 ||
                            static_cast<unsigned char>(value[i + 2]) == 0xA9)) {
                    unicode = static_cast<unsigned char>(value[i + 2]) == 0xA8 ? 0x2028 : 0x2029;
                    skip = 3;
                } else {
                    // Moves on to the next byte of the loop, past the flush below.
                    continue;
                }
        }
        flush(i);
        if (escape) {
            out += escape;
        } else {
            AppendHex4(out, unicode);
        }
        // The loop adds the last step itself: a three-byte sequence at index 4 leaves i at 6 and
        // the next stretch starting at 7.
        i += skip - 1;
        plainFrom = i + 1;
    }
    flush(value.size());
    out += '"';
}

void SaveWriter::WriteDateTime(std::string& out, SaveDateTime value) {
    using namespace std::chrono;
    // Rounds down, not towards zero, so a time before 1970 keeps a positive time of day: one hour
    // before the epoch is 1969-12-31 at 23:00.
    const auto day = floor<days>(value);
    const year_month_day date{day};
    const hh_mm_ss<microseconds> time{value - day};
    char buffer[48];
    // Microseconds times ten fill the seven decimals: 123456 becomes 1234560.
    const int n = std::snprintf(buffer, sizeof buffer, "\"%04d-%02u-%02uT%02d:%02d:%02d.%07lldZ\"", int(date.year()),
                                unsigned(date.month()), unsigned(date.day()), int(time.hours().count()),
                                int(time.minutes().count()), int(time.seconds().count()),
                                static_cast<long long>(time.subseconds().count()) * 10);
    // snprintf returns the length it wanted, which may exceed the buffer, so the count is capped.
    if (n > 0) out.append(buffer, static_cast<std::size_t>(n) < sizeof buffer ? static_cast<std::size_t>(n) : sizeof buffer - 1);
}

}  // namespace campfire
