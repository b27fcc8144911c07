#pragma once

#include <string>
#include <typeinfo>

namespace engine::di {

// A process-unique key per type, without RTTI lookups on the hot path.
using TypeKey = const void*;

template <class T>
TypeKey KeyOf() {
    static const char key = 0;
    return &key;
}

// The class name of T without namespaces ("GameUpdateProviderService").
std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return ShortTypeName(typeid(T));
}

}  // namespace engine::di
