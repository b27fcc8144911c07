#pragma once

#include <array>

namespace campfire {

// One annotation of kind Attr hung on one member of E.
template <class E, class Attr>
struct EnumAnnotation {
    E member;
    Attr attribute;
};

// The annotations of kind Attr on the members of E, in declaration order. Enumerations
// without annotations of a kind use this empty default; an owner hangs data on its members
// by specialising it next to the enumeration, in namespace campfire:
//
//     template <> struct EnumAttributeTable<eGameMaps, MapLinkAttribute> {
//         static constexpr auto kEntries = std::to_array<EnumAnnotation<eGameMaps, MapLinkAttribute>>({
//             {eGameMaps::CrashSite, {Constants::Scenes::Maps::Map_1}}, ...});
//     };
//
// A member may carry several annotations of one kind; readers take the first.
template <class E, class Attr>
struct EnumAttributeTable {
    static constexpr std::array<EnumAnnotation<E, Attr>, 0> kEntries{};
};

}  // namespace campfire
