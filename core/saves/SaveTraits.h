/*
 * Sorts member types into kinds at compile time, so that the reader and the writer can each pick a
 * branch with `if constexpr`. The exact-type concepts don't look through const, so callers strip
 * it first. Both test for a Visit method before the container concepts, so a record that also
 * looks like a container is treated as a record.
 */
#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/saves/SaveDateTime.h"

// How the save writer and reader recognise the kinds of members a record may hold.
namespace campfire::save_traits {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct IsUniquePtr : std::false_type {};
// Matches whatever the deleter; the reader also needs to construct the pointer from a plain `new
// Item()`.
template <class T, class D>
struct IsUniquePtr<std::unique_ptr<T, D>> : std::true_type {};

template <class T>
concept Boolean = std::same_as<T, bool>;

// The character types are shut out, but std::int8_t and std::uint8_t, usually signed and unsigned
// char, pass and are stored as numbers.
template <class T>
concept Integer = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                  !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t> &&
                  !std::same_as<T, wchar_t>;

template <class T>
concept Enum = std::is_enum_v<T>;

template <class T>
concept Floating = std::same_as<T, float> || std::same_as<T, double>;

template <class T>
concept Text = std::same_as<T, std::string>;

template <class T>
concept DateTime = std::same_as<T, SaveDateTime>;

template <class T>
concept Optional = IsOptional<T>::value;

template <class T>
concept Pointer = IsSharedPtr<T>::value || IsUniquePtr<T>::value;

// The integer type an integer or enum is stored as.
template <class T, bool = std::is_enum_v<T>>
struct StoredInteger {
    using type = T;
};
// A separate specialisation, because std::underlying_type_t may only be named for an enum.
template <class T>
struct StoredInteger<T, true> {
    using type = std::underlying_type_t<T>;
};

// An integer or enum key is written as its decimal text, a text key as itself.
template <class T>
concept MapKey = Integer<T> || Enum<T> || Text<T>;

// A map keyed by, say, a struct fails here and is no set either, so it ends at the static_assert.
template <class T>
concept MapLike = requires(T& m) {
    typename T::key_type;
    typename T::mapped_type;
    m.begin();
    m.end();
} && MapKey<std::remove_cv_t<typename T::key_type>>;

template <class T>
concept SetLike = requires(T& s, typename T::key_type k) {
    typename T::key_type;
    s.insert(k);
    s.begin();
    s.end();
} && !requires { typename T::mapped_type; };

// std::string also has push_back, hence the exclusion.
template <class T>
concept SequenceLike = requires(T& c, typename T::value_type v) {
    typename T::value_type;
    c.push_back(v);
    c.begin();
    c.end();
} && !Text<T>;

}  // namespace campfire::save_traits
