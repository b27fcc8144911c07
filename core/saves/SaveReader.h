#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/saves/SaveTraits.h"

namespace campfire {

// What went wrong while reading a document into a record: the first member whose value could
// not be read as its type.
struct SaveReadIssues {
    std::string member;  // empty while nothing went wrong
    std::string kind;    // the JSON kind the document had there

    bool Failed() const { return !member.empty(); }
};

// A view of one value of a parsed save document: a member the document lacks keeps the value the
// record's constructor gave it, unknown keys are ignored, and containers the constructor made
// are added to. A member whose value has the wrong type is left as it was and reported to the
// issues the reader carries (the document is then not the player's record and is not used);
// an entry of the wrong type inside a container is left out. Nothing here throws.
class SaveReader {
public:
    SaveReader() = default;
    explicit SaveReader(const nlohmann::ordered_json* node, SaveReadIssues* issues = nullptr)
        : _node(node), _issues(issues) {}

    // One member: the visitor call of a record's Visit.
    template <class M>
    void operator()(std::string_view key, M& member) const {
        const SaveReader value = Member(key);
        if (value.Exists() && !value.Read(member)) Report(key, value);
    }

    // Reads this value into `value`; false (and `value` untouched) when it has the wrong type.
    template <class T>
    bool Read(T& value) const;

    bool Exists() const { return _node != nullptr; }
    bool IsNull() const;
    bool IsObject() const;
    bool IsArray() const;
    std::size_t Size() const;
    SaveReader Element(std::size_t index) const;
    // The member of an object with this key; an absent view when there is none.
    SaveReader Member(std::string_view key) const;

    bool ReadBool(bool& value) const;
    // Integral numbers only (also 3.0); false when out of the type's range.
    bool ReadInt(std::int64_t& value) const;
    bool ReadUInt(std::uint64_t& value) const;
    // Any number, and the texts "NaN", "Infinity", "-Infinity".
    bool ReadDouble(double& value) const;
    bool ReadString(std::string& value) const;
    // ISO-8601 text, "2024-03-05T10:30:00.1234567Z"; a missing zone is taken as UTC.
    bool ReadDateTime(SaveDateTime& value) const;

    // Calls f(key, value) for each member of an object, in document order.
    template <class F>
    void ForEachMember(F&& f) const {
        ForEachMemberImpl(
            [](void* context, std::string_view key, SaveReader value) { (*static_cast<std::remove_reference_t<F>*>(context))(key, value); },
            &f);
    }

    // Decimal integer keys of maps; false for anything else.
    static bool ParseIntegerKey(std::string_view key, std::int64_t& value);
    static bool ParseUnsignedKey(std::string_view key, std::uint64_t& value);

private:
    using MemberFn = void (*)(void*, std::string_view, SaveReader);
    void ForEachMemberImpl(MemberFn fn, void* context) const;

    template <class I>
    bool ReadInteger(I& value) const;
    template <class K>
    static bool ParseKey(std::string_view text, K& key);

    // Keeps the first wrong member only: it is what the log line names.
    void Report(std::string_view key, const SaveReader& value) const;
    std::string_view KindName() const;

    const nlohmann::ordered_json* _node = nullptr;
    SaveReadIssues* _issues = nullptr;
};

template <class I>
bool SaveReader::ReadInteger(I& value) const {
    if constexpr (std::is_signed_v<I>) {
        std::int64_t v = 0;
        if (!ReadInt(v) || v < std::numeric_limits<I>::min() || v > std::numeric_limits<I>::max()) return false;
        value = static_cast<I>(v);
    } else {
        std::uint64_t v = 0;
        if (!ReadUInt(v) || v > std::numeric_limits<I>::max()) return false;
        value = static_cast<I>(v);
    }
    return true;
}

template <class K>
bool SaveReader::ParseKey(std::string_view text, K& key) {
    if constexpr (save_traits::Text<K>) {
        key.assign(text);
        return true;
    } else {
        using I = typename save_traits::StoredInteger<K>::type;
        if constexpr (std::is_signed_v<I>) {
            std::int64_t v = 0;
            if (!ParseIntegerKey(text, v) || v < std::numeric_limits<I>::min() || v > std::numeric_limits<I>::max())
                return false;
            key = static_cast<K>(v);
        } else {
            std::uint64_t v = 0;
            if (!ParseUnsignedKey(text, v) || v > std::numeric_limits<I>::max()) return false;
            key = static_cast<K>(v);
        }
        return true;
    }
}

template <class T>
bool SaveReader::Read(T& value) const {
    namespace st = save_traits;
    if (!_node) return false;
    if constexpr (st::Boolean<T>) {
        return ReadBool(value);
    } else if constexpr (st::Enum<T>) {
        std::underlying_type_t<T> raw{};
        if (!ReadInteger(raw)) return false;
        value = static_cast<T>(raw);
        return true;
    } else if constexpr (st::Integer<T>) {
        return ReadInteger(value);
    } else if constexpr (st::Floating<T>) {
        double v = 0;
        if (!ReadDouble(v)) return false;
        // A finite number beyond the type's range is its nearest value, not an infinity.
        constexpr double kLargest = static_cast<double>(std::numeric_limits<T>::max());
        if (std::isfinite(v)) v = v > kLargest ? kLargest : (v < -kLargest ? -kLargest : v);
        value = static_cast<T>(v);
        return true;
    } else if constexpr (st::Text<T>) {
        return ReadString(value);
    } else if constexpr (st::DateTime<T>) {
        return ReadDateTime(value);
    } else if constexpr (st::Optional<T>) {
        if (IsNull()) {
            value.reset();
            return true;
        }
        typename T::value_type item = value ? *value : typename T::value_type{};
        if (!Read(item)) return false;
        value = std::move(item);
        return true;
    } else if constexpr (st::Pointer<T>) {
        if (IsNull()) {
            value.reset();
            return true;
        }
        using Item = typename T::element_type;
        if (value) return Read(*value);  // an existing object is filled, as containers are
        T made(new Item());
        if (!Read(*made)) return false;
        value = std::move(made);
        return true;
    } else if constexpr (requires(T& r, SaveReader& v) { r.Visit(v); }) {
        if (!IsObject()) return false;
        SaveReader members = *this;
        value.Visit(members);
        return true;
    } else if constexpr (st::MapLike<T>) {
        if (!IsObject()) return false;
        ForEachMember([&value](std::string_view text, SaveReader item) {
            std::remove_cv_t<typename T::key_type> key{};
            if (!ParseKey(text, key)) return;
            typename T::mapped_type v{};
            if (item.Read(v)) value.insert_or_assign(std::move(key), std::move(v));
        });
        return true;
    } else if constexpr (st::SequenceLike<T> || st::SetLike<T>) {
        if (!IsArray()) return false;
        const std::size_t count = Size();
        for (std::size_t i = 0; i < count; ++i) {
            std::remove_cv_t<typename T::value_type> item{};
            if (!Element(i).Read(item)) continue;  // a wrong-typed entry is left out
            if constexpr (st::SequenceLike<T>) {
                value.push_back(std::move(item));
            } else {
                value.insert(std::move(item));
            }
        }
        return true;
    } else {
        static_assert(sizeof(T) == 0, "this member type has no save form");
    }
}

}  // namespace campfire
