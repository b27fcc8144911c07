#pragma once

#include <string>
#include <typeinfo>

namespace campfire {

// The unqualified name of a type ("AudioManager" for campfire::AudioManager), for naming the
// objects singletons make.
class TypeName {
public:
    TypeName() = delete;
    static std::string Of(const std::type_info& type);
    template <class T>
    static std::string Of() {
        return Of(typeid(T));
    }
};

}  // namespace campfire
