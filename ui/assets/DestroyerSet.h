#pragma once

#include <string>

#include "base/json/JsonFieldReader.h"
#include "base/json/TryEnum.h"

namespace campfire {

// One entry of a visual-effect table: a member and the template of an object that destroys
// itself after playing.
template <class E>
struct DestroyerSet {
    E Type{};
    std::string Obj;

    void ReadFields(JsonFieldReader& reader) {
        reader.ReadWith<TryEnum<E>>("Type", Type);
        reader.Read("Obj", Obj);
    }
};

}  // namespace campfire
