#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

// Name <-> value reflection for the game's enumerations.
//
// Declare an enumeration (at namespace scope) with its name table in one line:
//
//     CAMPFIRE_ENUM(eStorageItem, std::int32_t, Undefined = 0, Soft = 1, Hard = 2);
//
// and read it through EnumInfo<eStorageItem>. Member values must be plain integer literals
// (decimal or 0x hex, optionally negative) or left out (previous + 1, the first one 0);
// anything else stops the build, so the table can never disagree with the enum.

namespace campfire {

struct EnumEntry {
    std::string_view name;
    std::int64_t value = 0;
};

template <std::size_t N>
struct EnumTable {
    std::string_view typeName;
    std::array<EnumEntry, N> entries;
};

namespace enum_detail {

constexpr bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

constexpr std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Calls visit(piece) for every non-empty comma-separated piece of the member list.
template <class Visit>
constexpr void ForEachPiece(std::string_view list, Visit&& visit) {
    while (true) {
        const std::size_t comma = list.find(',');
        const std::string_view piece = Trim(list.substr(0, comma));
        if (!piece.empty()) visit(piece);
        if (comma == std::string_view::npos) return;
        list.remove_prefix(comma + 1);
    }
}

constexpr std::size_t CountMembers(std::string_view list) {
    std::size_t count = 0;
    ForEachPiece(list, [&](std::string_view) { ++count; });
    return count;
}

constexpr int DigitValue(char c, int base) {
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    return d < base ? d : -1;
}

// Throwing inside a constant evaluation is a compile error: that is the point.
constexpr std::int64_t ParseLiteral(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text = Trim(text.substr(1));
    }
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty()) throw "CAMPFIRE_ENUM: a member value must be an integer literal";
    std::uint64_t magnitude = 0;
    for (char c : text) {
        const int d = DigitValue(c, base);
        if (d < 0) throw "CAMPFIRE_ENUM: a member value must be an integer literal";
        magnitude = magnitude * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d);
    }
    return negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
}

template <std::size_t N>
constexpr std::array<EnumEntry, N> ParseEntries(std::string_view list) {
    std::array<EnumEntry, N> entries{};
    std::size_t index = 0;
    std::int64_t next = 0;
    ForEachPiece(list, [&](std::string_view piece) {
        const std::size_t eq = piece.find('=');
        EnumEntry entry;
        entry.name = Trim(piece.substr(0, eq));
        entry.value = eq == std::string_view::npos ? next : ParseLiteral(Trim(piece.substr(eq + 1)));
        next = entry.value + 1;
        entries[index++] = entry;
    });
    return entries;
}

}  // namespace enum_detail

// Found by argument-dependent lookup: CAMPFIRE_ENUM defines CampfireEnumTableOf(E) next to E.
template <class E>
concept ReflectedEnum = std::is_enum_v<E> && requires { CampfireEnumTableOf(E{}); };

template <ReflectedEnum E>
class EnumInfo {
    static constexpr auto kTable = CampfireEnumTableOf(E{});

public:
    using Underlying = std::underlying_type_t<E>;
    static constexpr std::size_t kCount = kTable.entries.size();

    static constexpr std::string_view TypeName() { return kTable.typeName; }

    // Members in declaration order.
    static constexpr std::span<const EnumEntry> Entries() { return kTable.entries; }

    static constexpr std::array<E, kCount> Values() {
        std::array<E, kCount> values{};
        for (std::size_t i = 0; i < kCount; ++i) values[i] = static_cast<E>(kTable.entries[i].value);
        return values;
    }

    // The first member with this value; empty when the value has no name.
    static constexpr std::string_view NameOf(E value) {
        const auto raw = static_cast<std::int64_t>(value);
        for (const EnumEntry& e : kTable.entries)
            if (e.value == raw) return e.name;
        return {};
    }

    static constexpr bool IsMember(E value) {
        const auto raw = static_cast<std::int64_t>(value);
        for (const EnumEntry& e : kTable.entries)
            if (e.value == raw) return true;
        return false;
    }

    // Exact-case lookup of a member name.
    static constexpr std::optional<E> FromName(std::string_view name) {
        for (const EnumEntry& e : kTable.entries)
            if (e.name == name) return static_cast<E>(e.value);
        return std::nullopt;
    }
};

}  // namespace campfire

#define CAMPFIRE_ENUM(Name, Underlying, ...)                                                         \
    enum class Name : Underlying { __VA_ARGS__ };                                                    \
    constexpr auto CampfireEnumTableOf(Name) {                                                       \
        constexpr std::string_view campfireMemberList = #__VA_ARGS__;                                \
        constexpr std::size_t campfireMemberCount =                                                  \
            ::campfire::enum_detail::CountMembers(campfireMemberList);                               \
        return ::campfire::EnumTable<campfireMemberCount>{                                           \
            #Name, ::campfire::enum_detail::ParseEntries<campfireMemberCount>(campfireMemberList)}; \
    }                                                                                                \
    static_assert(CampfireEnumTableOf(Name{}).entries.size() > 0, "CAMPFIRE_ENUM needs a member")
