#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/saves/SaveTraits.h"

namespace campfire {

// Writes a record's members as one compact JSON object straight into a string: members in
// Visit order, no white space; floating point in its shortest round-trip form that always shows
// a point or an exponent ("1.0", "0.1", "1E+20"); integers and enums plainly; absent optionals
// and null pointers as null; maps as objects (integer and enum keys as decimal texts); sequences and sets
// as arrays; nested records (anything with a Visit) as objects; SaveDateTime as ISO-8601 text.
class SaveWriter {
public:
    explicit SaveWriter(std::string& out) : _out(out) {}

    // One member: the visitor call of a record's Visit.
    template <class M>
    void operator()(std::string_view key, M& member) {
        if (!_first) _out += ',';
        _first = false;
        WriteString(_out, key);
        _out += ':';
        Write(_out, member);
    }

    // The whole record as an object.
    template <class R>
    static void WriteRecord(std::string& out, R& record) {
        out += '{';
        SaveWriter members(out);
        record.Visit(members);
        out += '}';
    }

    template <class T>
    static void Write(std::string& out, T& value);

    static void WriteBool(std::string& out, bool value) { out += value ? "true" : "false"; }
    static void WriteInt(std::string& out, std::int64_t value);
    static void WriteUInt(std::string& out, std::uint64_t value);
    // NaN and the infinities have no JSON number: they are written as the texts "NaN",
    // "Infinity" and "-Infinity", which the reader takes back.
    static void WriteDouble(std::string& out, double value);
    static void WriteFloat(std::string& out, float value);
    // Quoted, with '"', '\\', control characters, U+0085, U+2028 and U+2029 escaped.
    static void WriteString(std::string& out, std::string_view value);
    static void WriteDateTime(std::string& out, SaveDateTime value);

private:
    template <class K>
    static void WriteKey(std::string& out, const K& key);

    std::string& _out;
    bool _first = true;
};

template <class K>
void SaveWriter::WriteKey(std::string& out, const K& key) {
    if constexpr (save_traits::Text<K>) {
        WriteString(out, key);
    } else {
        out += '"';
        if constexpr (save_traits::Enum<K>) {
            Write(out, key);
        } else if constexpr (std::is_signed_v<K>) {
            WriteInt(out, static_cast<std::int64_t>(key));
        } else {
            WriteUInt(out, static_cast<std::uint64_t>(key));
        }
        out += '"';
    }
}

template <class T>
void SaveWriter::Write(std::string& out, T& value) {
    using V = std::remove_cv_t<T>;
    namespace st = save_traits;
    if constexpr (st::Boolean<V>) {
        WriteBool(out, value);
    } else if constexpr (st::Enum<V>) {
        using U = std::underlying_type_t<V>;
        if constexpr (std::is_signed_v<U>) {
            WriteInt(out, static_cast<std::int64_t>(value));
        } else {
            WriteUInt(out, static_cast<std::uint64_t>(value));
        }
    } else if constexpr (st::Integer<V>) {
        if constexpr (std::is_signed_v<V>) {
            WriteInt(out, static_cast<std::int64_t>(value));
        } else {
            WriteUInt(out, static_cast<std::uint64_t>(value));
        }
    } else if constexpr (std::is_same_v<V, float>) {
        WriteFloat(out, value);
    } else if constexpr (std::is_same_v<V, double>) {
        WriteDouble(out, value);
    } else if constexpr (st::Text<V>) {
        WriteString(out, value);
    } else if constexpr (st::DateTime<V>) {
        WriteDateTime(out, value);
    } else if constexpr (st::Optional<V> || st::Pointer<V>) {
        if (value) {
            Write(out, *value);
        } else {
            out += "null";
        }
    } else if constexpr (requires(V& r, SaveWriter& w) { r.Visit(w); }) {
        WriteRecord(out, value);
    } else if constexpr (st::MapLike<V>) {
        out += '{';
        bool first = true;
        for (auto& [key, item] : value) {
            if (!first) out += ',';
            first = false;
            WriteKey(out, key);
            out += ':';
            Write(out, item);
        }
        out += '}';
    } else if constexpr (st::SequenceLike<V> || st::SetLike<V>) {
        out += '[';
        bool first = true;
        for (auto&& item : value) {
            if (!first) out += ',';
            first = false;
            if constexpr (std::is_same_v<typename V::value_type, bool>) {
                WriteBool(out, static_cast<bool>(item));  // std::vector<bool> hands out proxies
            } else {
                Write(out, item);
            }
        }
        out += ']';
    } else {
        static_assert(sizeof(V) == 0, "this member type has no save form");
    }
}

}  // namespace campfire
