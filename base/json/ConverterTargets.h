#pragma once

#include <array>
#include <cstddef>
#include <type_traits>
#include <vector>

namespace campfire {

// What a list converter's CanConvert accepts: a list or a fixed array of exactly E.
template <class T, class E>
struct IsListOf : std::false_type {};
template <class E>
struct IsListOf<std::vector<E>, E> : std::true_type {};
template <class E, std::size_t N>
struct IsListOf<std::array<E, N>, E> : std::true_type {};
template <class E, std::size_t N>
struct IsListOf<E[N], E> : std::true_type {};
template <class E>
struct IsListOf<E[], E> : std::true_type {};

}  // namespace campfire
