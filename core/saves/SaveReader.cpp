/*
 * Typed access to one borrowed node of a parsed tree, which must outlive its readers. Having no
 * node is a normal state: every read then returns false, and a lookup that finds nothing returns a
 * default reader, so calls can be chained without checks. The value reads return false on a wrong
 * type and write their target only on success, so a default set beforehand survives. Readers for
 * children carry the same issue record along, and it keeps the first mismatch reported.
 */
#include "core/saves/SaveReader.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace campfire {

using json = nlohmann::ordered_json;

bool SaveReader::IsNull() const { return _node && _node->is_null(); }
bool SaveReader::IsObject() const { return _node && _node->is_object(); }
bool SaveReader::IsArray() const { return _node && _node->is_array(); }

// Without the array test, an object would answer with its member count.
std::size_t SaveReader::Size() const { return IsArray() ? _node->size() : 0; }

SaveReader SaveReader::Element(std::size_t index) const {
    if (!IsArray()) return SaveReader();
    const auto& array = _node->get_ref<const json::array_t&>();
    return index < array.size() ? SaveReader(&array[index], _issues) : SaveReader();
}

SaveReader SaveReader::Member(std::string_view key) const {
    if (!IsObject()) return SaveReader();
    // Documents keep their member order, and records have few members: a scan compares views
    // and builds no key string. The last of duplicate keys wins, as the parser keeps it.
    for (const auto& [name, value] : _node->get_ref<const json::object_t&>())
        if (name == key) return SaveReader(&value, _issues);
    return SaveReader();
}

void SaveReader::Report(std::string_view key, const SaveReader& value) const {
    // Only the first issue is kept; later ones would overwrite the member that made the record
    // fail.
    if (!_issues || _issues->Failed()) return;
    _issues->member = key.empty() ? std::string("?") : std::string(key);
    _issues->kind = value.KindName();
}

std::string_view SaveReader::KindName() const { return _node ? std::string_view(_node->type_name()) : "nothing"; }

// Calls `fn` once per member in document order and hands `context` through unchanged, so the
// callback can reach its own state. A value that is not an object gives no calls.
void SaveReader::ForEachMemberImpl(MemberFn fn, void* context) const {
    if (!IsObject()) return;
    for (const auto& [key, value] : _node->get_ref<const json::object_t&>()) fn(context, key, SaveReader(&value, _issues));
}

bool SaveReader::ReadBool(bool& value) const {
    if (!_node || !_node->is_boolean()) return false;
    value = _node->get_ref<const json::boolean_t&>();
    return true;
}

// Accepts any JSON number that is whole and fits: 5 and 5.0 both give 5, while 5.5 is refused.
bool SaveReader::ReadInt(std::int64_t& value) const {
    if (!_node) return false;
    switch (_node->type()) {
        case json::value_t::number_integer:
            value = _node->get_ref<const json::number_integer_t&>();
            return true;
        case json::value_t::number_unsigned: {
            const auto v = _node->get_ref<const json::number_unsigned_t&>();
            // The parser stores non-negative integers as unsigned, so values above 2^63 - 1 can
            // turn up here and would not survive the cast.
            if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return false;
            value = static_cast<std::int64_t>(v);
            return true;
        }
        // The range is tested before the cast because converting a double outside it is undefined.
        // NaN fails the comparison with itself, and the infinities, which equal their own
        // truncation, fail the range test.
        case json::value_t::number_float: {
            const double v = _node->get_ref<const json::number_float_t&>();
            // 2^63 is the first double beyond the range
            if (!(std::trunc(v) == v) || v < -9223372036854775808.0 || v >= 9223372036854775808.0) return false;
            value = static_cast<std::int64_t>(v);
            return true;
        }
        default:
            return false;
    }
}

bool SaveReader::ReadUInt(std::uint64_t& value) const {
    if (!_node) return false;
    switch (_node->type()) {
        case json::value_t::number_unsigned:
            value = _node->get_ref<const json::number_unsigned_t&>();
            return true;
        case json::value_t::number_integer: {
            const auto v = _node->get_ref<const json::number_integer_t&>();
            if (v < 0) return false;
            value = static_cast<std::uint64_t>(v);
            return true;
        }
        case json::value_t::number_float: {
            const double v = _node->get_ref<const json::number_float_t&>();
            // 2^64 is the first double beyond the range; as in ReadInt, NaN falls to the negated
            // comparison and infinity to the limit.
            if (!(std::trunc(v) == v) || v < 0 || v >= 18446744073709551616.0) return false;
            value = static_cast<std::uint64_t>(v);
            return true;
        }
        default:
            return false;
    }
}

// Integers are accepted as well, since a whole amount may be written without a fraction; beyond
// 2^53 the conversion may round.
bool SaveReader::ReadDouble(double& value) const {
    if (!_node) return false;
    switch (_node->type()) {
        case json::value_t::number_float: value = _node->get_ref<const json::number_float_t&>(); return true;
        case json::value_t::number_integer:
            value = static_cast<double>(_node->get_ref<const json::number_integer_t&>());
            return true;
        case json::value_t::number_unsigned:
            value = static_cast<double>(_node->get_ref<const json::number_unsigned_t&>());
            return true;
        // JSON has no number for these three values, so they are read from strings, matched
        // exactly and with regard to case.
        case json::value_t::string: {
            const auto& text = _node->get_ref<const json::string_t&>();
            if (text == "NaN") {
                value = std::numeric_limits<double>::quiet_NaN();
            } else if (text == "Infinity") {
                value = std::numeric_limits<double>::infinity();
            } else if (text == "-Infinity") {
                value = -std::numeric_limits<double>::infinity();
            } else {
                return false;
            }
            return true;
        }
        default:
            return false;
    }
}

bool SaveReader::ReadString(std::string& value) const {
    if (!_node || !_node->is_string()) return false;
    value = _node->get_ref<const json::string_t&>();
    return true;
}

namespace {

// Reads exactly `count` digits at `pos`.
bool Digits(std::string_view s, std::size_t& pos, std::size_t count, int& out) {
    // Checked up front so that the loop stays inside the text. On failure neither `pos` nor `out`
    // has changed.
    if (pos + count > s.size()) return false;
    int v = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = s[pos + i];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    out = v;
    pos += count;
    return true;
}

bool Expect(std::string_view s, std::size_t& pos, char c) {
    if (pos >= s.size() || s[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

// Reads date and time from left to right with one shared position, then an optional fraction and
// an optional zone; without a zone the time counts as UTC. Fields have fixed widths, so
// "2024-3-05" is refused.
bool SaveReader::ReadDateTime(SaveDateTime& value) const {
    using namespace std::chrono;
    if (!_node || !_node->is_string()) return false;
    const std::string_view s = _node->get_ref<const json::string_t&>();
    std::size_t pos = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0;
    if (!Digits(s, pos, 4, y) || !Expect(s, pos, '-') || !Digits(s, pos, 2, mo) || !Expect(s, pos, '-') ||
        !Digits(s, pos, 2, d) || !Expect(s, pos, 'T') || !Digits(s, pos, 2, h) || !Expect(s, pos, ':') ||
        !Digits(s, pos, 2, mi) || !Expect(s, pos, ':') || !Digits(s, pos, 2, sec))
        return false;
    std::int64_t micros = 0;
    if (pos < s.size() && s[pos] == '.') {
        ++pos;
        int digits = 0;
        while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
            // Digits past the sixth are consumed but dropped: ".1234560" gives 123456. This also
            // keeps a very long fraction from overflowing.
            if (digits < 6) micros = micros * 10 + (s[pos] - '0');
            ++digits;
            ++pos;
        }
        if (digits == 0) return false;
        // Scales a short fraction up to microseconds: ".5" gives 5 and then five more factors of
        // ten, 500000.
        for (int i = digits; i < 6; ++i) micros *= 10;
    }
    int offsetMinutes = 0;
    if (pos < s.size()) {
        if (s[pos] == 'Z') {
            ++pos;
        } else if (s[pos] == '+' || s[pos] == '-') {
            const int sign = s[pos] == '-' ? -1 : 1;
            ++pos;
            int oh = 0, om = 0;
            if (!Digits(s, pos, 2, oh) || !Expect(s, pos, ':') || !Digits(s, pos, 2, om) || oh > 23 || om > 59) return false;
            offsetMinutes = sign * (oh * 60 + om);
        } else {
            return false;
        }
    }
    // Anything left after the zone makes the whole text invalid.
    if (pos != s.size()) return false;
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // The date must be valid before it becomes a day count: "2023-02-29" has the right shape but
    // is refused here. A leap second written as 60 is refused too.
    if (!date.ok() || h > 23 || mi > 59 || sec > 59) return false;
    // An offset says how far local time is ahead of UTC, so it is subtracted: "10:30:00+02:00"
    // gives 08:30 UTC. Working on the time point lets the result cross into another day.
    value = SaveDateTime(sys_days(date)) + hours(h) + minutes(mi) + seconds(sec) + microseconds(micros) -
            minutes(offsetMinutes);
    return true;
}

// The whole key must be the number: "12a" stops early and fails, as do an empty key, a leading '+'
// and leading spaces. `value` may have been written even then, so use it only when the result is
// true.
bool SaveReader::ParseIntegerKey(std::string_view key, std::int64_t& value) {
    const char* end = key.data() + key.size();
    auto r = std::from_chars(key.data(), end, value);
    return r.ec == std::errc() && r.ptr == end && !key.empty();
}

// For an unsigned target from_chars accepts no minus sign, so "-1" fails instead of wrapping
// around to a huge key.
bool SaveReader::ParseUnsignedKey(std::string_view key, std::uint64_t& value) {
    const char* end = key.data() + key.size();
    auto r = std::from_chars(key.data(), end, value);
    return r.ec == std::errc() && r.ptr == end && !key.empty();
}

}  // namespace campfire
